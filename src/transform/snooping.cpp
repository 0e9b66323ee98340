// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: the Quorvel developers

#include "transform/snooping.h"

#include "transform/control_points.h"
#include "transform/fit_statistics_texts.h"
#include "transform/solver.h"

namespace qv {

std::vector<SnoopStep> SnoopBlunders(AppState& state, TransformKind method) {
    std::vector<SnoopStep> steps;
    SolveTransformation(state);
    while (const std::optional<std::size_t> suspect = state.Fit.Of(method).Suspect) {
        const ControlPoint& pair = state.ControlPoints[*suspect];
        steps.push_back({*suspect, state.SourcePoints[pair.SourceIndex].PointNumber.str(),
                         state.Fit.Points[*suspect].TestUnder(method).testStatistic,
                         state.Fit.Of(method).Statistics.criticalValue.value_or(0.0)});
        DisableControlPoint(state, static_cast<int>(*suspect + 1));
        SolveTransformation(state);
    }
    return steps;
}

std::string SnoopStepText(const SnoopStep& step) {
    return "Disabled point " + step.PointNumber + " (" + SuspectTestText(step.TestStatistic, step.CriticalValue) +
           ").";
}

}  // namespace qv
