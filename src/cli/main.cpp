// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: the Quorvel developers

#include <cstdlib>
#include <ctime>
#include <iostream>
#include <string>
#include <unistd.h>
#include <vector>

#include "cli/batch_job.h"
#include "cli/batch_options.h"
#include "core/program_surroundings.h"
#include "core/startup.h"
#include "core/today.h"
#include "core/write_steps.h"

int main(int argc, char** argv) {
    qv::UseBinaryStandardStreams();
    qv::SystemWriteSteps();  // reads the file mask while this is the only thread
    const std::vector<std::string> arguments = qv::CommandLineArguments(argc, argv);
    // These pointers refer into the strings of arguments, which must therefore outlive them and
    // stay unchanged. No null pointer closes the array, so the count passed along marks its end.
    std::vector<const char*> argumentTexts;
    for (const std::string& argument : arguments) argumentTexts.push_back(argument.c_str());
    const qv::batch::ParsedCommandLine parsed =
        qv::batch::ParseCommandLine(static_cast<int>(argumentTexts.size()), argumentTexts.data());
    // A run that ends at parsing, such as help or a usage error, leaves before the job's output
    // buffer exists.
    if (parsed.ExitStatus) return *parsed.ExitStatus;
    const qv::Surroundings inputs{qv::DateOfRun(std::getenv("SOURCE_DATE_EPOCH"), std::time(nullptr)),
                                   qv::UserDecimalSeparator()};
    // Declared before out, so it is destroyed after the stream that points to it.
    qv::batch::DescriptorOutput standardOutput(STDOUT_FILENO);
    std::ostream out(&standardOutput);
    const int status = qv::batch::RunBatchJob(inputs, parsed.Options, out, std::cerr);
    // The job's status is not returned directly: it goes through this call together with the
    // stream and its buffer, which holds the reason of a failed write.
    return qv::batch::FinishStandardOutput(out, standardOutput, std::cerr, status);
}
