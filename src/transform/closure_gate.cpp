// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: the Quorvel developers

#include "transform/closure_gate.h"

#include "core/number_format.h"

namespace qv {

std::optional<WorstClosure> WorstEnabledClosure(const AppState& state) {
    std::optional<WorstClosure> worst;
    for (std::size_t n = 0; n < state.ControlPoints.size(); ++n) {
        const ControlPointFit& fit = state.Fit.Points[n];
        if (!fit.Enabled) continue;
        const double length = fit.Under(state.TransformMethod).Length;
        if (!worst || length > worst->Length)
            worst = WorstClosure{state.SourcePoints[state.ControlPoints[n].SourceIndex].PointNumber.str(), length};
    }
    return worst;
}

std::string ClosureGateMessage(const AppState& state, double maxClosure) {
    const std::optional<WorstClosure> worst = WorstEnabledClosure(state);
    if (!worst || !(worst->Length > maxClosure)) return {};
    return "Control point " + worst->PointNumber + " closes by " + FormatCoordinate(worst->Length, 4, false) +
           ", more than --max-closure " + FormatCoordinate(maxClosure, FreeDecimals, false) + ".";
}

}  // namespace qv
