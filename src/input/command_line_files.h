// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: the Quorvel developers

#pragma once

#include <functional>
#include <string>
#include <vector>

#include "core/interaction.h"
#include "input/loader.h"

namespace qv {

// How one file is loaded once the request names it and its system:
// LoadCoordinateFile, or a front end's steps around it.
using LoadStep = std::function<LoadOutcome(const LoadRequest&, Interaction&)>;

// Loads the files named on the command line, in order, each into the system
// the user picks in the file type dialog, through load; a comma-delimited
// file in the order of its coordinates picked there too (the option's
// proposed). The shell has
// already split the arguments, so every argument is one file name. Files
// that cannot be opened or recognised are skipped without a message; a unit
// discrepancy in the first file switches its system to Metric instead of asking.
void LoadCommandLineFiles(const Options& options, const Session& session, LoadRequest& request, Interaction& ui,
                          const std::vector<std::string>& names, const LoadStep& load);

}  // namespace qv
