// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: the Quorvel developers

#include <cstdlib>
#include <ctime>
#include <iostream>
#include <unistd.h>

#include "cli/batch_job.h"
#include "cli/batch_options.h"
#include "core/startup.h"
#include "core/today.h"

int main(int argc, char** argv) {
    const qv::batch::ParsedCommandLine parsed = qv::batch::ParseCommandLine(argc, argv);
    if (parsed.ExitStatus) return *parsed.ExitStatus;
    const qv::StartupInputs inputs{qv::DateOfRun(std::getenv("SOURCE_DATE_EPOCH"), std::time(nullptr)),
                                   qv::UserDecimalSeparator()};
    qv::batch::DescriptorOutput standardOutput(STDOUT_FILENO);
    std::ostream out(&standardOutput);
    const int status = qv::batch::RunBatchJob(inputs, parsed.Options, out, std::cerr);
    return qv::batch::FinishStandardOutput(out, standardOutput, std::cerr, status);
}
