// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: the Quorvel developers

#include "transform/residual_tests.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "transform/distribution_tails.h"

namespace qv {
namespace {

// rest = W - q is known only to the rounding of its terms, about
// epsilon (n W + q / r): epsilon n W from the sum of n terms and epsilon q / r
// from the redundancy number r that q is divided by. A rest within this many
// times that rounding is none: the other points fit exactly and the point's T
// has no finite value.
constexpr double ExactFitRoundings = 16.0;

// Every q = p |e|^2 / r of a tested point is at most W / RedundancyFloor,
// and every test statistic at most that over k sigma^2 (the global test's
// W / sigma^2 too): when this bound is finite, so is every statistic.
bool SumsWithinRange(double W, const TestedFit& fit) {
    double bound = W / RedundancyFloor;
    if (fit.sigma) bound = bound / (fit.components * *fit.sigma * *fit.sigma);
    return std::isfinite(bound);
}

bool OthersFitExactly(double rest, double q, double r, const FitStatistics& statistics) {
    const double rounding = std::numeric_limits<double>::epsilon() *
                            (statistics.pointCount * statistics.weightedSquareSum + q / r);
    return rest <= ExactFitRoundings * rounding;
}

// The distribution of the point tests at the Bonferroni level alpha / n:
// F(k, f - k) without sigma, F(k, infinity) with it. F(2, .) has closed
// forms, F(1, infinity) is chi-square(1).
struct PointTestDistribution {
    int components = 2;
    std::optional<double> denominatorFreedom;  // empty: infinity
    double alpha = 0.0;
    double criticalValue = 0.0;

    double UpperQuantile(double a) const {
        if (components == 2)
            return denominatorFreedom ? FTwoUpperQuantile(a, *denominatorFreedom) : FTwoInfiniteUpperQuantile(a);
        return denominatorFreedom ? FOneUpperQuantile(a, *denominatorFreedom) : ChiSquareUpperQuantile(a, 1);
    }
    double PValue(double t) const {
        if (components == 2) return denominatorFreedom ? FTwoPValue(t, *denominatorFreedom) : FTwoInfinitePValue(t);
        return denominatorFreedom ? FOnePValue(t, *denominatorFreedom) : ChiSquarePValue(t, 1);
    }
};

// Empty when f leaves nothing to test (f = 0 with sigma, f <= k without),
// or when alpha / n is so small that the critical value lies beyond the
// range of the numbers.
std::optional<PointTestDistribution> PointTestOf(int n, int f, const TestedFit& fit) {
    PointTestDistribution test;
    test.components = fit.components;
    test.alpha = fit.alpha / n;
    if (fit.sigma) {
        if (f <= 0) return std::nullopt;
    } else {
        if (f <= fit.components) return std::nullopt;
        test.denominatorFreedom = f - fit.components;
    }
    test.criticalValue = test.UpperQuantile(test.alpha);
    if (!std::isfinite(test.criticalValue)) return std::nullopt;
    return test;
}

// lambda of chi-square(k) for the point tests at alpha / n: empty when it
// cannot be found.
std::optional<double> BlunderNoncentralityAt(double pointAlpha, int components) {
    const double critical = ChiSquareUpperQuantile(pointAlpha, components);
    if (!std::isfinite(critical)) return std::nullopt;
    const double lambda = ChiSquareNoncentrality(critical, BlunderTestPower, components);
    if (!std::isfinite(lambda) || lambda <= 0.0) return std::nullopt;
    return lambda;
}

// T, its p-value and significance from q = p |e|^2 / r; rest = W - q is the
// sum of squares of the fit without the point. A T beyond the range of the
// numbers (the others fit closer than that) is taken as infinite, as when
// they fit exactly.
void SetPointTest(PointStatistics& s, double q, double rest, const FitStatistics& statistics, const TestedFit& fit,
                  const PointTestDistribution& test) {
    const int k = fit.components;
    double t = 0.0;
    if (fit.sigma) {
        t = q / (k * *fit.sigma * *fit.sigma);
    } else if (q > 0.0) {
        const bool exact = OthersFitExactly(rest, q, *s.redundancy, statistics);
        if (!exact) t = q * (statistics.degreesOfFreedom - k) / (k * rest);
        if (exact || !std::isfinite(t)) {
            s.pValue = 0.0;
            s.significant = true;
            return;
        }
    }
    s.testStatistic = t;
    s.pValue = test.PValue(t);
    s.significant = t > test.criticalValue;
}

PointStatistics PointStatisticsOf(const TestedPoint& p, const FitStatistics& statistics, const TestedFit& fit,
                                  const std::optional<PointTestDistribution>& test) {
    PointStatistics s;
    const double r = p.redundancy;
    s.redundancy = r;
    s.weaklyChecked = r < WeakRedundancy;
    if (r < RedundancyFloor) return s;

    const double q = p.weightedSquare / r;
    const double rest = statistics.weightedSquareSum - q;
    const int f = statistics.degreesOfFreedom;
    if (f > fit.components) s.sigma0Without = std::sqrt(std::max(rest, 0.0) / (f - fit.components));
    const std::optional<double> unitDeviation = fit.sigma ? fit.sigma : statistics.sigma0;
    if (unitDeviation && statistics.blunderNoncentrality) {
        const double blunder =
            *unitDeviation / std::sqrt(p.weight) * std::sqrt(*statistics.blunderNoncentrality / r);
        if (std::isfinite(blunder)) s.minimalDetectableBlunder = blunder;
    }
    if (test) SetPointTest(s, q, rest, statistics, fit, *test);
    return s;
}

// The significant point of the largest T; one whose T has no finite value
// (the others fit exactly) comes first.
std::optional<std::size_t> SuspectOf(const std::vector<PointStatistics>& points) {
    std::optional<std::size_t> suspect;
    double largest = 0.0;
    for (std::size_t i = 0; i < points.size(); ++i) {
        if (!points[i].significant) continue;
        const double t = points[i].testStatistic.value_or(std::numeric_limits<double>::infinity());
        if (!suspect || t > largest) {
            suspect = i;
            largest = t;
        }
    }
    return suspect;
}

// Empty when alpha is so small that the critical value lies beyond the
// range of the numbers.
std::optional<GlobalTest> GlobalTestOf(double W, int f, double sigma, double alpha) {
    GlobalTest test;
    test.statistic = W / (sigma * sigma);
    test.criticalValue = ChiSquareUpperQuantile(alpha, f);
    test.pValue = ChiSquarePValue(test.statistic, f);
    test.passed = test.statistic <= test.criticalValue;
    if (!std::isfinite(test.criticalValue) || !std::isfinite(test.pValue)) return std::nullopt;
    return test;
}

}  // namespace

bool ValidTestLevel(const TestedFit& fit) {
    if (!(fit.alpha > 0.0 && fit.alpha < 1.0)) return false;
    return !fit.sigma || (std::isfinite(*fit.sigma) && *fit.sigma > 0.0);
}

FitStatistics UntestedStatistics(int n, const TestedFit& fit) {
    FitStatistics statistics;
    const int k = fit.components;
    const int u = fit.parameters;
    statistics.parameters = u;
    statistics.pointCount = n;
    statistics.degreesOfFreedom = k * n - u;
    statistics.alpha = fit.alpha;
    // The fewest n with k n - u > k.
    statistics.pointsToLocate = (u + k) / k + 1;
    statistics.points.resize(static_cast<std::size_t>(n));
    return statistics;
}

void TestResiduals(FitStatistics& statistics, const std::vector<TestedPoint>& points, const TestedFit& fit) {
    double W = 0.0;
    for (const TestedPoint& p : points) W += p.weightedSquare;
    if (!SumsWithinRange(W, fit)) {
        statistics.status = StatisticsStatus::OutOfRange;
        return;
    }
    const int n = statistics.pointCount;
    const int f = statistics.degreesOfFreedom;
    statistics.weightedSquareSum = W;
    if (f > 0) statistics.sigma0 = std::sqrt(statistics.weightedSquareSum / f);
    statistics.locatable = f > fit.components;
    statistics.blunderNoncentrality = BlunderNoncentralityAt(fit.alpha / n, fit.components);
    const std::optional<PointTestDistribution> test = PointTestOf(n, f, fit);
    if (test) {
        statistics.pointAlpha = test->alpha;
        statistics.criticalValue = test->criticalValue;
    }
    for (std::size_t i = 0; i < points.size(); ++i)
        statistics.points[i] = PointStatisticsOf(points[i], statistics, fit, test);
    if (fit.sigma && f > 0)
        statistics.globalTest = GlobalTestOf(statistics.weightedSquareSum, f, *fit.sigma, fit.alpha);
    if (statistics.locatable) statistics.suspect = SuspectOf(statistics.points);
}

}  // namespace qv
