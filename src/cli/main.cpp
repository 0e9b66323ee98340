#include <cstdlib>
#include <ctime>
#include <iostream>

#include "cli/batch_job.h"
#include "cli/batch_options.h"
#include "core/startup.h"
#include "core/today.h"

int main(int argc, char** argv) {
    const qv::batch::ParsedCommandLine parsed = qv::batch::ParseCommandLine(argc, argv);
    if (parsed.ExitStatus) return *parsed.ExitStatus;
    const qv::StartupInputs inputs{qv::DateOfRun(std::getenv("SOURCE_DATE_EPOCH"), std::time(nullptr)),
                                   qv::UserDecimalSeparator()};
    std::ios::sync_with_stdio(false);
    const int status = qv::batch::RunBatchJob(inputs, parsed.Options, std::cout, std::cerr);
    std::cout.flush();
    return std::cout ? status : 1;
}
