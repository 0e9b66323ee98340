// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: the Quorvel developers

#include "transform/fit_sentence.h"

#include "transform/fit_statistics_texts.h"

namespace qv {

// Gathers what the statistics texts need from the session and the last solve. The copied
// statistics have their point list emptied first, so that it holds just the enabled points' tests
// under this method.
FitStatistics TestedStatistics(const FitAnalysis& fit, TransformKind method) {
    FitStatistics statistics = fit.Of(method).Statistics;
    statistics.points.clear();
    for (const ControlPointFit& point : fit.Points)
        if (point.Enabled) statistics.points.push_back(point.TestUnder(method));
    return statistics;
}

std::string FitSentence(const Session& session, const FitAnalysis& analysis, TransformKind method) {
    if (!analysis.Available(method)) return {};
    const MethodFit& fit = analysis.Of(method);
    std::string suspectNumber;
    // This suspect counts all control points, disabled ones too; the one inside the statistics
    // indexes enabled points. With the second of three disabled, the third is 2 here and 1 there.
    if (fit.Suspect)
        suspectNumber = session.SourcePoints[session.ControlPoints[*fit.Suspect].SourceIndex].PointNumber.str();
    return StatisticsSentence(TestedStatistics(analysis, method), suspectNumber, fit.MeanClosureWithoutSuspect,
                              SentenceClosureDecimals);
}

}  // namespace qv
