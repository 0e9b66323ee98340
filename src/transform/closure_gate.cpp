// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: the Quorvel developers

#include "transform/closure_gate.h"

#include "core/number_format.h"

namespace qv {

// Finds the enabled control point with the longest closure under the chosen method and turns it
// into a failure message when it exceeds the limit. The analysis must hold one entry per control
// point, in the same order, since both are read with one index. Of equal closures the first is
// kept.
std::optional<WorstClosure> WorstEnabledClosure(const Session& session, const FitSetup& setup, const FitAnalysis& analysis) {
    std::optional<WorstClosure> worst;
    for (std::size_t n = 0; n < session.ControlPoints.size(); ++n) {
        const ControlPointFit& fit = analysis.Points[n];
        if (!fit.Enabled) continue;
        const double length = fit.Under(setup.TransformMethod).Length;
        if (!worst || length > worst->Length)
            worst = WorstClosure{session.SourcePoints[session.ControlPoints[n].SourceIndex].PointNumber.str(), length};
    }
    return worst;
}

std::string ClosureGateMessage(const Session& session, const FitSetup& setup, const FitAnalysis& analysis, double maxClosure) {
    const std::optional<WorstClosure> worst = WorstEnabledClosure(session, setup, analysis);
    // A closure equal to the limit passes: with 0.5 allowed, 0.5 gives no message.
    if (!worst || !(worst->Length > maxClosure)) return {};
    return "Control point " + worst->PointNumber + " closes by " + FormatCoordinate(worst->Length, 4, false) +
           ", more than --max-closure " + FormatCoordinate(maxClosure, FreeDecimals, false) + ".";
}

}  // namespace qv
