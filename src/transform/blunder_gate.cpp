// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: the Quorvel developers

#include "transform/blunder_gate.h"

#include "transform/fit_statistics_texts.h"

namespace qv {

std::string BlunderGateMessage(const AppState& state) {
    const TransformKind method = state.TransformMethod;
    if (!state.Fit.Available(method)) return {};
    const MethodFit& fit = state.Fit.Of(method);
    if (!fit.Suspect && !fit.Doubts.empty())
        return fit.Doubts.front() + " The result is doubtful, and --fail-on-suspect is given.";
    if (!fit.Suspect) return {};
    const std::string number = state.SourcePoints[state.ControlPoints[*fit.Suspect].SourceIndex].PointNumber.str();
    const PointStatistics& test = state.Fit.Points[*fit.Suspect].TestUnder(method);
    return "Control point " + number + " is a likely blunder (" +
           SuspectTestText(test.testStatistic, fit.Statistics.criticalValue.value_or(0.0)) +
           "), and --fail-on-suspect is given.";
}

}  // namespace qv
