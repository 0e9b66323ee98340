// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: the Quorvel developers

#pragma once

#include <optional>
#include <string>

#include <vector>

#include "core/fit_setup.h"
#include "core/options.h"
#include "core/outputs.h"
#include "core/plane_point.h"
#include "core/report_build.h"
#include "core/session.h"
#include "core/surroundings.h"
#include "core/transform_state.h"

namespace qv {

// What the start of a Compute leaves to show.
enum class ComputeStart {
    ReportBuilt,             // the report is built since the last load or Clear All: show it, nothing else
    MultiShotReportsWritten,  // show the multi-shot reports now, then the transformation dialog
    Solved,                   // show the transformation dialog
};

// The Compute command's first step: the first time after a load or Clear All, the report header, the multi-shot reports and the solve.
ComputeStart BeginCompute(const Surroundings& surroundings, const Options& options, Session& session, const FitSetup& setup,
                          FitAnalysis& analysis, ReportBuild& report);

// The Compute command's last step, after the transformation dialog (whether
// Transform was pressed or not): the report counts as computed and, after a
// Transform, is written to the report file, the one named in reportFileBox
// (the main window's box) or else the one kept; a Cancel leaves the file as
// it was. The failure message, or "" when written, unnamed or cancelled.
std::string FinishCompute(const Options& options, const Session& session, ReportBuild& report, Outputs& outputs,
                          const std::string& reportFileBox);

// What the transformation dialog opened again reads and writes.
struct ComputeRoom {
    const Surroundings& surroundings;
    const Options& options;
    Session& session;
    FitSetup& setup;
    FitAnalysis& analysis;
    ReportBuild& report;
    Outputs& outputs;
};

// The transformation dialog opened again in Computed mode, after Transform
// or Cancel, with the pairs enabled, their weights and the method as they
// are. A front end keeps one for the run.
class TransformationAgain {
public:
    // Before the dialog: the source points back as read, with the control
    // points as they are, and the report begun as a first Compute begins it
    // (header, multi-shot reports, solve).
    void Begin(const ComputeRoom& room);

    // After the dialog: a Transform finishes as a first Compute does and
    // gives what FinishCompute gives; a Cancel puts back what Begin and the
    // dialog changed as it was before Begin and gives nothing.
    std::optional<std::string> Finish(const ComputeRoom& room, const std::string& reportFileBox);

private:
    // What Begin and the dialog may change, as it was before Begin: the fit,
    // the report, the pairs' switches and weights, and the transformed
    // positions of the source points with their positions as read.
    struct Before {
        FitSetup setup;
        FitAnalysis analysis;
        ReportBuild report;
        std::vector<ControlPoint> pairs;
        std::vector<VerticalPair> verticalPairs;
        std::vector<PlanePoint> transformed;
        std::vector<double> transformedElevations;
        std::vector<PlanePoint> asRead;
        std::vector<double> elevationsAsRead;
        bool pointsTransformed = false;
        bool savedTransformationApplied = false;
    };
    std::optional<Before> before_;
};

}  // namespace qv
