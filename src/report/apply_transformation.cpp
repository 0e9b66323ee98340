// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: the Quorvel developers

#include "report/apply_transformation.h"

#include "report/coordinate_lists.h"
#include "report/point_errors_table.h"
#include "report/quality_appendix.h"
#include "report/transform_summary.h"
#include "report/vertical_page.h"
#include "transform/solver.h"
#include "transform/transform_dialog.h"
#include "transform/transform_points.h"

namespace qv {

std::string ApplyTransformation(const Options& options, Session& session, const FitSetup& setup, FitAnalysis& analysis, const std::optional<BlunderSearch>& search, ReportBuild& report) {
    // BeginCompute has solved already, but the pairs, weights or method may have changed in the
    // dialog since, so the fit is solved again. With no method there is nothing to solve, and
    // TransformRefusal gives the reason.
    if (setup.TransformMethod != TransformKind::None) SolveTransformation(session, setup, analysis);
    std::string refusal = TransformRefusal(setup, analysis);
    if (!refusal.empty()) return refusal;
    if (report.Pages.Wanted) {
        // The source list must show the points as read, so it is written before TransformPoints
        // changes them in place; the transformed list comes after.
        WriteCoordinateLists(options, session, setup, report);
        TransformPoints(session, setup, analysis);
        WriteTransformationSummary(options, session, setup, analysis, report);
        WriteVerticalPage(setup, analysis, options.TgtUnits, report);
        if (setup.QualityAppendix) {
            WriteQualityAppendix(options, session, setup, analysis, search, report);
        } else {
            // Without the appendix, which is given the search itself, the search log is written on
            // its own.
            WriteSearchLog(setup, search, report);
        }
        if (setup.PointErrors) WritePointErrors(options, session, setup, analysis, report);
        WriteTransformedList(options, session, setup, report);
    } else {
        TransformPoints(session, setup, analysis);
    }
    report.Computed = true;
    // This clears the mark that an earlier ApplySavedTransformation may have left, as the points
    // now come from a solved fit.
    session.SavedTransformationApplied = false;
    return {};
}

}  // namespace qv
