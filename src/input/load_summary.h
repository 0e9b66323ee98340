// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: the Quorvel developers

#pragma once

#include <string>

#include "core/app_state.h"
#include "core/file_format.h"

namespace qv {

// The line that tells what a file gave its system: its name, its format (with
// the order of the coordinates of a comma-delimited file), the points it
// added, the readings merged into points already read, and its readings that
// hold no valid point. Both programs tell it after each load.
std::string LoadSummary(const std::string& fileName, InputFormat format, bool commaNorthingFirst,
                        const LoadCounts& counts);

}  // namespace qv
