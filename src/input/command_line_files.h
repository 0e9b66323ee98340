// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: the Quorvel developers

#pragma once

#include <string>
#include <vector>

#include "core/app_state.h"
#include "core/interaction.h"

namespace qv {

// Loads the files named on the command line, in order, each into the system
// the user picks in the file type dialog. The shell has already split the
// arguments, so every argument is one file name. Files that cannot be opened
// or recognised are skipped without a message; a unit discrepancy in the
// first file switches its system to Metric instead of asking.
void LoadCommandLineFiles(AppState& state, Interaction& ui, const std::vector<std::string>& names);

}  // namespace qv
