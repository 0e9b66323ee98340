// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: the Quorvel developers

#include "report/compute_report.h"

#include "core/source_positions.h"
#include "core/text.h"
#include "report/multi_shot_report.h"
#include "report/report_file.h"
#include "report/report_header.h"
#include "transform/control_points.h"
#include "transform/solver.h"

namespace qv {

// The multi-shot reports of the systems that have points read more than
// once; true when there were any.
static bool WriteMultiShotReports(const Options& options, const Session& session, const FitSetup& setup, ReportBuild& report) {
    if (!session.SourceHasMultiShot && !session.TargetHasMultiShot) return false;
    if (session.SourceHasMultiShot) {
        // The units are set for each report in turn, as the source and target systems may differ.
        report.Pages.SectionUnits = options.SrcUnits;
        WriteMultiShotReport(setup, report, session.SourcePoints, "SOURCE");
    }
    if (session.TargetHasMultiShot) {
        report.Pages.SectionUnits = options.TgtUnits;
        WriteMultiShotReport(setup, report, session.TargetPoints, "TARGET");
    }
    return true;
}

ComputeStart BeginCompute(const Surroundings& surroundings, const Options& options, Session& session, const FitSetup& setup,
                          FitAnalysis& analysis, ReportBuild& report) {
    // A report already built is left untouched: no header, no solve, no change to the analysis.
    // TransformationAgain::Begin clears Computed to get past this line.
    if (report.Computed) return ComputeStart::ReportBuilt;
    BuildReportHeader(surroundings, options, session, report);
    // The text and page number start over after the header is built, so nothing of an earlier
    // report remains before the multi-shot reports.
    report.Text.clear();
    report.Pages.PageNumber = 0;
    // The result is held until after the solve, which is needed in both cases; it only decides
    // what is shown first.
    const bool multiShot = WriteMultiShotReports(options, session, setup, report);
    SolveTransformation(session, setup, analysis);
    return multiShot ? ComputeStart::MultiShotReportsWritten : ComputeStart::Solved;
}

std::string FinishCompute(const Options& options, const Session& session, ReportBuild& report, Outputs& outputs, const std::string& reportFileBox) {
    report.Computed = true;
    const std::string_view named = TrimBlanks(reportFileBox);
    // A name in the box replaces the kept one even after a Cancel, because this comes before the
    // check for a Transform. A box of blanks keeps the old name.
    if (!named.empty()) outputs.ReportFileName = named;
    if (outputs.ReportFileName.empty() || !session.PointsTransformed) return {};
    return WriteReportFile(options, session, report, outputs);
}

void TransformationAgain::Begin(const ComputeRoom& room) {
    Session& session = room.session;
    // The copies are taken before the lines below overwrite their originals. The values must
    // follow the member order of Before: transformed and asRead have the same type, as have the
    // two elevation lists and the two flags, so a swap would compile unnoticed.
    before_ = Before{room.setup,
                     room.analysis,
                     room.report,
                     session.ControlPoints,
                     session.VerticalPairs,
                     PositionsOf(session.SourcePoints),
                     ElevationsOf(session.SourcePoints),
                     session.SourcePositionsAsRead,
                     session.SourceElevationsAsRead,
                     session.PointsTransformed,
                     session.SavedTransformationApplied};
    RestoreSourcePositionsAsRead(session);
    // Without this BeginCompute would return ReportBuilt and leave the old report and fit in
    // place.
    room.report.Computed = false;
    BeginCompute(room.surroundings, room.options, session, room.setup, room.analysis, room.report);
}

std::optional<std::string> TransformationAgain::Finish(const ComputeRoom& room, const std::string& reportFileBox) {
    Session& session = room.session;
    // Points not transformed after the dialog mean a Cancel. Without a Begin before it there is
    // nothing to put back, and the call finishes like a first Compute.
    if (!session.PointsTransformed && before_) {
        room.setup = std::move(before_->setup);
        room.analysis = std::move(before_->analysis);
        room.report = std::move(before_->report);
        // Control points are numbered from 1 while the vector starts at 0, so point 1 takes its
        // switch from pairs[0]. The switches go through the session's functions first; the whole
        // list is put back after the loop, which still reads it.
        for (std::size_t n = 1; n <= before_->pairs.size(); ++n) {
            const ControlPoint& pair = before_->pairs[n - 1];
            if (pair.Enabled) EnableControlPoint(session, static_cast<int>(n));
            else DisableControlPoint(session, static_cast<int>(n));
        }
        session.ControlPoints = std::move(before_->pairs);
        session.VerticalPairs = std::move(before_->verticalPairs);
        PutPositions(session.SourcePoints, before_->transformed, before_->transformedElevations);
        session.SourcePositionsAsRead = std::move(before_->asRead);
        session.SourceElevationsAsRead = std::move(before_->elevationsAsRead);
        session.PointsTransformed = before_->pointsTransformed;
        session.SavedTransformationApplied = before_->savedTransformationApplied;
        // The members have been moved from, so the copy is dropped and a second Finish cannot put
        // back emptied lists.
        before_.reset();
        // Nothing, unlike the empty text of FinishCompute, tells the front end that the earlier
        // state is back.
        return std::nullopt;
    }
    // After a Transform the new state stands and the copy is no longer needed.
    before_.reset();
    return FinishCompute(room.options, session, room.report, room.outputs, reportFileBox);
}

}  // namespace qv
