/*
 * Runs the steps of the Transform button in order: it solves first, because the refusal depends on
 * the result, and unless refused it transforms the points, with or without the report texts, then
 * sets the same flags and shows the report window.
 */
#include "report/transform_button.h"

#include <string>

#include "report/coordinate_lists.h"
#include "report/transform_summary.h"
#include "transform/solver.h"
#include "transform/transform_dialog.h"
#include "transform/transform_points.h"

namespace qv {

bool PressTransform(AppState& state, Interaction& ui) {
    if (state.TransformMethod != TransformKind::None) SolveTransformation(state);
    const std::string refusal = TransformRefusal(state);
    if (!refusal.empty()) {
        ui.ShowError(refusal);
        return false;
    }
    if (state.Report.Wanted) {
        WriteCoordinateLists(state);
        TransformPoints(state);
        WriteTransformationSummary(state);
        WriteTransformedList(state);
    } else {
        TransformPoints(state);
    }
    state.ReportComputed = true;
    state.PointsTransformed = true;
    ui.ShowReport(state.ReportText);
    return true;
}

}  // namespace qv
