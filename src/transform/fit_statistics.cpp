// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: the Quorvel developers

#include "transform/fit_statistics.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "transform/distribution_tails.h"
#include "transform/redundancy_numbers.h"

namespace qv {
namespace {

// rest = W - q is known only to the rounding of its terms, about
// epsilon (n W + q / r): epsilon n W from the sum of n terms and epsilon q / r
// from the redundancy number r that q is divided by. A rest within this many
// times that rounding is none: the other points fit exactly and the point's T
// has no finite value.
constexpr double ExactFitRoundings = 16.0;

bool ValidOptions(const StatisticsOptions& options) {
    if (options.parameters != 4 && options.parameters != 6) return false;
    if (!(options.alpha > 0.0 && options.alpha < 1.0)) return false;
    return !options.sigma || (std::isfinite(*options.sigma) && *options.sigma > 0.0);
}

bool ValidPoints(const std::vector<StatisticsPoint>& points) {
    return std::all_of(points.begin(), points.end(), [](const StatisticsPoint& p) {
        return std::isfinite(p.xSource) && std::isfinite(p.ySource) && std::isfinite(p.dx) &&
               std::isfinite(p.dy) && std::isfinite(p.weight) && p.weight > 0.0;
    });
}

// p |e|^2.
double WeightedSquare(const StatisticsPoint& p) {
    return p.weight * (p.dx * p.dx + p.dy * p.dy);
}

// The weighted moments of the source points, the squares of the points
// reduced to their centroid (at most 4 (x^2 + y^2)) and the products of two
// of these (the determinant and the leverages of the 6-parameter geometry)
// stay finite while sum p (x^2 + y^2) and every 4 (x^2 + y^2) stay below the
// square root of the largest number.
bool GeometryWithinRange(const std::vector<StatisticsPoint>& points) {
    const double limit = std::sqrt(std::numeric_limits<double>::max());
    double moment = 0.0;
    for (const StatisticsPoint& p : points) {
        const double square = p.xSource * p.xSource + p.ySource * p.ySource;
        if (!(4.0 * square < limit)) return false;
        moment += p.weight * square;
    }
    return moment < limit;
}

// Every q = p |e|^2 / r of a tested point is at most W / RedundancyFloor,
// and every test statistic at most that over 2 sigma^2 (the global test's
// W / sigma^2 too): when this bound is finite, so is every statistic.
bool SumsWithinRange(double W, const StatisticsOptions& options) {
    double bound = W / RedundancyFloor;
    if (options.sigma) bound = bound / (2.0 * *options.sigma * *options.sigma);
    return std::isfinite(bound);
}

bool OthersFitExactly(double rest, double q, double r, const FitStatistics& fit) {
    const double rounding =
        std::numeric_limits<double>::epsilon() * (fit.pointCount * fit.weightedSquareSum + q / r);
    return rest <= ExactFitRoundings * rounding;
}

// The distribution of the point tests at the Bonferroni level alpha / n:
// F(2, f - 2) without sigma, F(2, infinity) with it.
struct PointTestDistribution {
    std::optional<double> denominatorFreedom;  // empty: infinity
    double alpha = 0.0;
    double criticalValue = 0.0;

    double PValue(double t) const {
        return denominatorFreedom ? FTwoPValue(t, *denominatorFreedom) : FTwoInfinitePValue(t);
    }
};

// Empty when f leaves nothing to test (f < 2 with sigma, f <= 2 without), or
// when alpha / n is so small that the critical value lies beyond the range
// of the numbers.
std::optional<PointTestDistribution> PointTestOf(int n, int f, const StatisticsOptions& options) {
    PointTestDistribution test;
    test.alpha = options.alpha / n;
    if (options.sigma) {
        if (f < 2) return std::nullopt;
        test.criticalValue = FTwoInfiniteUpperQuantile(test.alpha);
    } else {
        if (f <= 2) return std::nullopt;
        test.denominatorFreedom = f - 2;
        test.criticalValue = FTwoUpperQuantile(test.alpha, f - 2);
    }
    if (!std::isfinite(test.criticalValue)) return std::nullopt;
    return test;
}

// lambda for the point tests at alpha / n: empty when it cannot be found.
std::optional<double> BlunderNoncentralityAt(double pointAlpha) {
    const double critical = ChiSquareUpperQuantile(pointAlpha, 2);
    if (!std::isfinite(critical)) return std::nullopt;
    const double lambda = ChiSquareTwoNoncentrality(critical, BlunderTestPower);
    if (!std::isfinite(lambda) || lambda <= 0.0) return std::nullopt;
    return lambda;
}

// T, its p-value and significance from q = p |e|^2 / r; rest = W - q is the
// sum of squares of the fit without the point. A T beyond the range of the
// numbers (the others fit closer than that) is taken as infinite, as when
// they fit exactly.
void SetPointTest(PointStatistics& s, double q, double rest, const FitStatistics& fit,
                  const StatisticsOptions& options, const PointTestDistribution& test) {
    double t = 0.0;
    if (options.sigma) {
        t = q / (2.0 * *options.sigma * *options.sigma);
    } else if (q > 0.0) {
        const bool exact = OthersFitExactly(rest, q, *s.redundancy, fit);
        if (!exact) t = q * (fit.degreesOfFreedom - 2) / (2.0 * rest);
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

PointStatistics PointStatisticsOf(const StatisticsPoint& p, double r, const FitStatistics& fit,
                                  const StatisticsOptions& options, const std::optional<PointTestDistribution>& test) {
    PointStatistics s;
    s.redundancy = r;
    s.weaklyChecked = r < WeakRedundancy;
    if (r < RedundancyFloor) return s;

    const double dx = p.dx / r;
    const double dy = p.dy / r;
    s.closureIfDisabled = ClosureVector{dx, dy, std::sqrt(dx * dx + dy * dy)};
    const double q = WeightedSquare(p) / r;
    const double rest = fit.weightedSquareSum - q;
    const int f = fit.degreesOfFreedom;
    if (f > 2) s.sigma0Without = std::sqrt(std::max(rest, 0.0) / (f - 2));
    if (!std::isfinite(s.closureIfDisabled->length)) s.closureIfDisabled.reset();
    const std::optional<double> unitDeviation = options.sigma ? options.sigma : fit.sigma0;
    if (unitDeviation && fit.blunderNoncentrality) {
        const double blunder = *unitDeviation / std::sqrt(p.weight) * std::sqrt(*fit.blunderNoncentrality / r);
        if (std::isfinite(blunder)) s.minimalDetectableBlunder = blunder;
    }
    if (test) SetPointTest(s, q, rest, fit, options, *test);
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

FitStatistics AnalyseStatistics(const std::vector<StatisticsPoint>& points, const StatisticsOptions& options) {
    FitStatistics fit;
    const int n = static_cast<int>(points.size());
    const int u = options.parameters;
    fit.parameters = u;
    fit.pointCount = n;
    fit.degreesOfFreedom = 2 * n - u;
    fit.alpha = options.alpha;
    fit.pointsToLocate = (u + 4) / 2;
    fit.points.resize(points.size());
    if (!ValidOptions(options)) {
        fit.status = StatisticsStatus::InvalidOptions;
        return fit;
    }
    if (!ValidPoints(points)) {
        fit.status = StatisticsStatus::InvalidPoints;
        return fit;
    }
    const int f = fit.degreesOfFreedom;
    if (f < 0) {
        fit.status = StatisticsStatus::TooFewPoints;
        return fit;
    }
    if (!GeometryWithinRange(points)) {
        fit.status = StatisticsStatus::OutOfRange;
        return fit;
    }
    const std::optional<std::vector<double>> r = RedundancyNumbers(points, u);
    if (!r) {
        fit.status = StatisticsStatus::NoGeometry;
        return fit;
    }

    double W = 0.0;
    for (const StatisticsPoint& p : points) W += WeightedSquare(p);
    if (!SumsWithinRange(W, options)) {
        fit.status = StatisticsStatus::OutOfRange;
        return fit;
    }
    fit.weightedSquareSum = W;
    if (f > 0) fit.sigma0 = std::sqrt(fit.weightedSquareSum / f);
    fit.locatable = f > 2;
    fit.blunderNoncentrality = BlunderNoncentralityAt(options.alpha / n);
    const std::optional<PointTestDistribution> test = PointTestOf(n, f, options);
    if (test) {
        fit.pointAlpha = test->alpha;
        fit.criticalValue = test->criticalValue;
    }
    for (std::size_t i = 0; i < points.size(); ++i)
        fit.points[i] = PointStatisticsOf(points[i], (*r)[i], fit, options, test);
    if (options.sigma && f > 0)
        fit.globalTest = GlobalTestOf(fit.weightedSquareSum, f, *options.sigma, options.alpha);
    if (fit.locatable) fit.suspect = SuspectOf(fit.points);
    return fit;
}

}  // namespace qv
