// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: the Quorvel developers

#include "transform/fit_sentence.h"

#include "transform/fit_statistics_texts.h"

namespace qv {

FitStatistics TestedStatistics(const FitAnalysis& fit, TransformKind method) {
    FitStatistics statistics = fit.Of(method).Statistics;
    statistics.points.clear();
    for (const ControlPointFit& point : fit.Points)
        if (point.Enabled) statistics.points.push_back(point.TestUnder(method));
    return statistics;
}

std::string FitSentence(const AppState& state, TransformKind method) {
    if (!state.Fit.Available(method)) return {};
    const MethodFit& fit = state.Fit.Of(method);
    std::string suspectNumber;
    if (fit.Suspect)
        suspectNumber = state.SourcePoints[state.ControlPoints[*fit.Suspect].SourceIndex].PointNumber.str();
    return StatisticsSentence(TestedStatistics(state.Fit, method), suspectNumber, fit.MeanClosureWithoutSuspect,
                              SentenceClosureDecimals);
}

}  // namespace qv
