/*
 * Finds the enabled control point with the largest closure and turns it into a message when that
 * closure exceeds a limit. An empty message means the limit holds or no pair is enabled.
 */
#include "cli/closure_gate.h"

#include "core/number_format.h"
#include "transform/solver.h"

namespace qv::batch {

std::optional<WorstClosure> WorstEnabledClosure(const AppState& state) {
    std::optional<WorstClosure> worst;
    int j = 0;  // the solver point of each enabled pair, in the same order
    for (const ControlPoint& pair : state.ControlPoints) {
        // Disabled pairs must be skipped before j advances, since solver points are numbered from
        // 1 over enabled pairs alone: with the second of three pairs disabled, the third is j = 2.
        if (!pair.Enabled) continue;
        const ClosureErrors e = ComputeClosureErrors(state, ++j);
        const bool four = state.TransformMethod == TransformKind::Four;
        const double length = four ? ClosureLength(e.dX4, e.dY4) : ClosureLength(e.dX6, e.dY6);
        // The strict comparison keeps the earliest pair on a tie.
        if (!worst || length > worst->Length) worst = WorstClosure{state.SourcePoints[pair.SourceIndex].PointNumber.str(), length};
    }
    return worst;
}

std::string ClosureGateMessage(const AppState& state, double maxClosure) {
    const std::optional<WorstClosure> worst = WorstEnabledClosure(state);
    // A closure equal to the limit passes.
    if (!worst || !(worst->Length > maxClosure)) return {};
    return "Control point " + worst->PointNumber + " closes by " + FormatCoordinate(worst->Length, 4, false) +
           ", more than --max-closure " + FormatCoordinate(maxClosure, FreeDecimals, false) + ".";
}

}  // namespace qv::batch
