// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: the Quorvel developers

#include "report/apply_transformation.h"

#include "report/coordinate_lists.h"
#include "report/point_errors_table.h"
#include "report/quality_appendix.h"
#include "report/transform_summary.h"
#include "transform/solver.h"
#include "transform/transform_dialog.h"
#include "transform/transform_points.h"

namespace qv {

std::string ApplyTransformation(AppState& state) {
    if (state.TransformMethod != TransformKind::None) SolveTransformation(state);
    std::string refusal = TransformRefusal(state);
    if (!refusal.empty()) return refusal;
    if (state.Report.Wanted) {
        WriteCoordinateLists(state);
        TransformPoints(state);
        WriteTransformationSummary(state);
        if (state.QualityAppendix) {
            WriteQualityAppendix(state);
        } else {
            WriteSearchLog(state);
        }
        if (state.PointErrors) WritePointErrors(state);
        WriteTransformedList(state);
    } else {
        TransformPoints(state);
    }
    state.ReportComputed = true;
    state.SavedTransformationApplied = false;
    return {};
}

}  // namespace qv
