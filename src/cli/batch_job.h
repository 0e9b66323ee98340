#pragma once

#include <iosfwd>

#include "cli/batch_options.h"
#include "core/startup.h"

namespace qv::batch {

// Runs the whole job the options describe and returns the exit status:
// 0 done, 1 an input, computation or write failure, 2 a usage error.
int RunBatchJob(const StartupInputs& inputs, const BatchOptions& options, std::ostream& out, std::ostream& errors);

}  // namespace qv::batch
