// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: the Quorvel developers

#include "transform/fit_statistics.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "transform/redundancy_numbers.h"
#include "transform/residual_tests.h"

namespace qv {
namespace {

// Two components a point: the closure in X and in Y.
TestedFit TestedFitOf(const StatisticsOptions& options) {
    return {2, options.parameters, options.sigma, options.alpha};
}

bool ValidOptions(const StatisticsOptions& options) {
    if (options.parameters != 4 && options.parameters != 6) return false;
    return ValidTestLevel(TestedFitOf(options));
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

// e / r, the check closure of the point when the fit is solved without it;
// none for a point the fit follows wherever its target lies, or one beyond
// the range of the numbers.
std::optional<ClosureVector> ClosureIfDisabled(const StatisticsPoint& p, double r) {
    if (r < RedundancyFloor) return std::nullopt;
    const double dx = p.dx / r;
    const double dy = p.dy / r;
    const ClosureVector closure{dx, dy, std::sqrt(dx * dx + dy * dy)};
    if (!std::isfinite(closure.length)) return std::nullopt;
    return closure;
}

}  // namespace

FitStatistics AnalyseStatistics(const std::vector<StatisticsPoint>& points, const StatisticsOptions& options) {
    const TestedFit tested = TestedFitOf(options);
    FitStatistics fit = UntestedStatistics(static_cast<int>(points.size()), tested);
    if (!ValidOptions(options)) {
        fit.status = StatisticsStatus::InvalidOptions;
        return fit;
    }
    if (!ValidPoints(points)) {
        fit.status = StatisticsStatus::InvalidPoints;
        return fit;
    }
    if (fit.degreesOfFreedom < 0) {
        fit.status = StatisticsStatus::TooFewPoints;
        return fit;
    }
    if (!GeometryWithinRange(points)) {
        fit.status = StatisticsStatus::OutOfRange;
        return fit;
    }
    const std::optional<std::vector<double>> r = RedundancyNumbers(points, options.parameters);
    if (!r) {
        fit.status = StatisticsStatus::NoGeometry;
        return fit;
    }

    std::vector<TestedPoint> tests;
    tests.reserve(points.size());
    for (std::size_t i = 0; i < points.size(); ++i)
        tests.push_back({points[i].weight, WeightedSquare(points[i]), (*r)[i]});
    TestResiduals(fit, tests, tested);
    if (fit.status != StatisticsStatus::Computed) return fit;
    for (std::size_t i = 0; i < points.size(); ++i) fit.points[i].closureIfDisabled = ClosureIfDisabled(points[i], (*r)[i]);
    return fit;
}

}  // namespace qv
