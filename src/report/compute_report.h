// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: the Quorvel developers

#pragma once

#include <string>

#include "core/app_state.h"

namespace qv {

// What the start of a Compute leaves to show.
enum class ComputeStart {
    ReportBuilt,             // the report is built since the last load or Clear All: show it, nothing else
    MultiShotReportsWritten,  // show the multi-shot reports now, then the transformation dialog
    Solved,                   // show the transformation dialog
};

// The Compute command's first step: Computed mode and, the first time after a
// load or Clear All, the report header, the multi-shot reports and the solve.
ComputeStart BeginCompute(AppState& state);

// The Compute command's last step, after the transformation dialog (whether
// Transform was pressed or not): the report counts as computed and is written
// to the report file, the one named in reportFileBox (the main window's box)
// or else the one kept. The failure message, or "" when written or unnamed.
std::string FinishCompute(AppState& state, const std::string& reportFileBox);

}  // namespace qv
