// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: the Quorvel developers

#pragma once

#include <optional>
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
// Transform was pressed or not): the report counts as computed and, after a
// Transform, is written to the report file, the one named in reportFileBox
// (the main window's box) or else the one kept; a Cancel leaves the file as
// it was. The failure message, or "" when written, unnamed or cancelled.
std::string FinishCompute(AppState& state, const std::string& reportFileBox);

// The transformation dialog opened again in Computed mode, after Transform
// or Cancel, with the pairs enabled, their weights and the method as they
// are. A front end keeps one for the run.
class TransformationAgain {
public:
    // Before the dialog: the source points back as read, with the control
    // points as they are, and the report begun as a first Compute begins it
    // (header, multi-shot reports, solve).
    void Begin(AppState& state);

    // After the dialog: a Transform finishes as a first Compute does and
    // gives what FinishCompute gives; a Cancel puts back the state as it was
    // before Begin and gives nothing.
    std::optional<std::string> Finish(AppState& state, const std::string& reportFileBox);

private:
    std::optional<AppState> before_;
};

}  // namespace qv
