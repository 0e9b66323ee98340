// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: the Quorvel developers

#include "report/compute_report.h"

#include "core/source_positions.h"
#include "core/text.h"
#include "report/multi_shot_report.h"
#include "report/report_file.h"
#include "report/report_header.h"
#include "transform/solver.h"

namespace qv {

// The multi-shot reports of the systems that have points read more than
// once; true when there were any.
static bool WriteMultiShotReports(AppState& state) {
    if (!state.SourceHasMultiShot && !state.TargetHasMultiShot) return false;
    if (state.SourceHasMultiShot) {
        state.CurrentUnits = state.SrcUnits;
        WriteMultiShotReport(state, state.SourcePoints, "SOURCE");
    }
    if (state.TargetHasMultiShot) {
        state.CurrentUnits = state.TgtUnits;
        WriteMultiShotReport(state, state.TargetPoints, "TARGET");
    }
    return true;
}

ComputeStart BeginCompute(AppState& state) {
    state.Window.Mode = WindowMode::Computed;
    if (state.ReportComputed) return ComputeStart::ReportBuilt;
    BuildReportHeader(state);
    state.ReportText.clear();
    state.Report.PageNumber = 0;
    const bool multiShot = WriteMultiShotReports(state);
    SolveTransformation(state);
    return multiShot ? ComputeStart::MultiShotReportsWritten : ComputeStart::Solved;
}

std::string FinishCompute(AppState& state, const std::string& reportFileBox) {
    state.ReportComputed = true;
    const std::string_view named = TrimBlanks(reportFileBox);
    if (!named.empty()) state.ReportFileName = named;
    if (state.ReportFileName.empty() || !state.PointsTransformed) return {};
    return WriteReportFile(state);
}

void TransformationAgain::Begin(AppState& state) {
    before_ = state;
    RestoreSourcePositionsAsRead(state);
    state.ReportComputed = false;
    BeginCompute(state);
}

std::optional<std::string> TransformationAgain::Finish(AppState& state, const std::string& reportFileBox) {
    if (!state.PointsTransformed && before_) {
        state = std::move(*before_);
        before_.reset();
        return std::nullopt;
    }
    before_.reset();
    return FinishCompute(state, reportFileBox);
}

}  // namespace qv
