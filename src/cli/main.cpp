#include <iostream>

#include "cli/batch_job.h"
#include "cli/batch_options.h"

int main(int argc, char** argv) {
    const qv::batch::ParsedCommandLine parsed = qv::batch::ParseCommandLine(argc, argv);
    if (parsed.ExitStatus) return *parsed.ExitStatus;
    std::ios::sync_with_stdio(false);
    const int status = qv::batch::RunBatchJob(parsed.Options, std::cout, std::cerr);
    std::cout.flush();
    return std::cout ? status : 1;
}
