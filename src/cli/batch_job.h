// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: the Quorvel developers

#pragma once

#include <iosfwd>

#include "cli/batch_options.h"
#include "cli/descriptor_output.h"
#include "core/startup.h"

namespace qv::batch {

// Runs the whole job the options describe and returns the exit status:
// 0 done, 1 an input, computation or write failure, 2 a usage error, 3 an
// enabled control point closing by more than --max-closure or a likely
// blunder left with --fail-on-suspect.
int RunBatchJob(const Surroundings& inputs, const BatchOptions& options, std::ostream& out, std::ostream& errors);

// Flushes standard output (out, writing through buffer): the status, or 1
// with a message and the system's reason when what was written could not be.
int FinishStandardOutput(std::ostream& out, const DescriptorOutput& buffer, std::ostream& errors, int status);

}  // namespace qv::batch
