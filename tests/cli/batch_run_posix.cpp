// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: the Quorvel developers

#include "cli/batch_run.h"

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstring>

#include <gtest/gtest.h>

#include "support/temp_dir.h"

// Starts the program with posix_spawn, its three standard streams redirected to files, waits for
// it to end and then reads the files back into a BatchRun. The argument and environment strings
// live in local vectors, and the pointer arrays handed to the spawn only borrow from them.
extern char** environ;

namespace qv::test {
namespace {

// The caller's environment with SOURCE_DATE_EPOCH replaced by the fixed date.
std::vector<std::string> ChildEnvironment() {
    std::vector<std::string> variables;
    // The 18 characters compared include the equals sign, so a variable whose name merely begins
    // the same way is kept.
    for (char** v = environ; *v != nullptr; ++v)
        if (std::strncmp(*v, "SOURCE_DATE_EPOCH=", 18) != 0) variables.emplace_back(*v);
    variables.push_back(std::string("SOURCE_DATE_EPOCH=") + SourceDateEpoch);
    return variables;
}

// The result ends with the null that posix_spawn expects and points into the texts, which must
// outlive it and stay unmodified.
std::vector<char*> Pointers(std::vector<std::string>& texts) {
    std::vector<char*> pointers;
    for (std::string& text : texts) pointers.push_back(text.data());
    pointers.push_back(nullptr);
    return pointers;
}

}  // namespace

BatchRun RunBatch(const std::vector<std::string>& arguments, const BatchStreams& given) {
    // The streams go to files, so that neither can fill a pipe and stall the run.
    const TempDir streams;
    const std::string outName = given.Out.empty() ? streams.Path() + "/stdout" : given.Out;
    const std::string errName = streams.Path() + "/stderr";
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    const std::string inName = given.In.empty() ? "/dev/null" : given.In;
    posix_spawn_file_actions_addopen(&actions, STDIN_FILENO, inName.c_str(), O_RDONLY, 0);
    posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, outName.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, errName.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);

    std::vector<std::string> argv{QUORVEL_BATCH};
    argv.insert(argv.end(), arguments.begin(), arguments.end());
    std::vector<std::string> envp = ChildEnvironment();
    std::vector<char*> argvPointers = Pointers(argv);
    std::vector<char*> envpPointers = Pointers(envp);

    BatchRun run;
    pid_t child = 0;
    // An error comes back as the return value, not through errno.
    const int spawned = posix_spawn(&child, QUORVEL_BATCH, &actions, nullptr, argvPointers.data(), envpPointers.data());
    posix_spawn_file_actions_destroy(&actions);
    if (spawned != 0) {
        ADD_FAILURE() << "cannot start " << QUORVEL_BATCH << ": " << std::strerror(spawned);
        return run;
    }
    int status = 0;
    // A child ended by a signal fails WIFEXITED, so Status keeps its -1.
    if (waitpid(child, &status, 0) == child && WIFEXITED(status)) run.Status = WEXITSTATUS(status);
    // Output sent to a file of the caller's is not read back, and Out stays empty.
    if (given.Out.empty()) run.Out = FileBytes(outName);
    run.Err = FileBytes(errName);
    return run;
}

}  // namespace qv::test
