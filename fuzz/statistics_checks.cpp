// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: the Quorvel developers

#include "statistics_checks.h"

#include <cmath>

namespace qv::fuzz {
namespace {

// An absent value passes and both bounds are allowed. NaN fails both comparisons, so it counts as
// outside.
bool Probability(const std::optional<double>& value) {
    return !value || (*value >= 0.0 && *value <= 1.0);
}

}  // namespace

bool Finite(const std::optional<double>& value) {
    return !value || std::isfinite(*value);
}

// Finiteness is tested before the ranges, so an infinite p-value is reported as not finite rather
// than as outside 0 to 1. The first fault found is the one returned.
std::string PointStatisticsFault(const PointStatistics& p) {
    if (!Finite(p.redundancy)) return "a redundancy that is not finite";
    if (!Finite(p.sigma0Without)) return "an s0 without the point that is not finite";
    if (!Finite(p.testStatistic) || !Finite(p.pValue)) return "a point test that is not finite";
    if (!Finite(p.minimalDetectableBlunder)) return "a minimal detectable blunder that is not finite";
    if (p.closureIfDisabled && !(std::isfinite(p.closureIfDisabled->dx) && std::isfinite(p.closureIfDisabled->dy) &&
                                 std::isfinite(p.closureIfDisabled->length)))
        return "a closure if disabled that is not finite";
    if (!Probability(p.redundancy) || !Probability(p.pValue)) return "a redundancy or p-value outside 0 to 1";
    if (p.testStatistic && *p.testStatistic < 0.0) return "a negative test statistic";
    // Significance is judged from a p-value, so a point marked significant must carry one.
    if (p.significant && !p.pValue) return "a significant point without a test";
    return {};
}

std::string FitStatisticsFault(const FitStatistics& fit) {
    if (!std::isfinite(fit.weightedSquareSum) || !Finite(fit.sigma0) || !Finite(fit.pointAlpha) ||
        !Finite(fit.criticalValue) || !Finite(fit.blunderNoncentrality))
        return "a statistic of the fit that is not finite";
    if (fit.globalTest && !(std::isfinite(fit.globalTest->statistic) &&
                            std::isfinite(fit.globalTest->criticalValue) && std::isfinite(fit.globalTest->pValue)))
        return "a global test that is not finite";
    // The text returned is the point's own fault, without the point's index.
    for (const PointStatistics& p : fit.points)
        if (std::string fault = PointStatisticsFault(p); !fault.empty()) return fault;
    // The suspect is an index into points. The size test comes first so that the lookup never runs
    // past the end: with 3 points, a suspect of 3 is refused before points[3] is read. No suspect
    // at all passes, even when some points are significant.
    if (fit.suspect && (*fit.suspect >= fit.points.size() || !fit.points[*fit.suspect].significant))
        return "a suspect that is not a significant point";
    return {};
}

}  // namespace qv::fuzz
