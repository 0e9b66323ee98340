// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: the Quorvel developers

#include "transform/redundancy_numbers.h"

#include <algorithm>

#include "transform/control_geometry.h"

namespace qv {
namespace {

// Computes how much of each point's error shows in its own closure, as 1 - p (1/W + leverage), W
// being the sum of weights. One pass finds the weighted centroid, a second the moments about it, a
// third the numbers. The weights must be finite and above 0, since W is a divisor.
struct WeightedCentroid {
    double weightSum = 0.0;
    double x = 0.0;
    double y = 0.0;
};

WeightedCentroid CentroidOf(const std::vector<StatisticsPoint>& points) {
    WeightedCentroid c;
    for (const StatisticsPoint& p : points) {
        c.weightSum += p.weight;
        c.x += p.weight * p.xSource;
        c.y += p.weight * p.ySource;
    }
    c.x /= c.weightSum;
    c.y /= c.weightSum;
    return c;
}

// M = sum of p D D^T.
struct SecondMoments {
    double xx = 0.0;
    double yy = 0.0;
    double xy = 0.0;
};

// Reducing to the centroid first keeps large coordinates from swamping the small differences
// between points.
SecondMoments MomentsAbout(const std::vector<StatisticsPoint>& points, const WeightedCentroid& c) {
    SecondMoments m;
    for (const StatisticsPoint& p : points) {
        const double dx = p.xSource - c.x;
        const double dy = p.ySource - c.y;
        m.xx += p.weight * dx * dx;
        m.yy += p.weight * dy * dy;
        m.xy += p.weight * dx * dy;
    }
    return m;
}

// Rounding can carry a number just past 0 or 1.
double HeldToUnit(double r) {
    return std::clamp(r, 0.0, 1.0);
}

}  // namespace

std::optional<std::vector<double>> RedundancyNumbers(const std::vector<StatisticsPoint>& points, int parameters) {
    if (points.empty()) return std::nullopt;
    const WeightedCentroid c = CentroidOf(points);
    const SecondMoments m = MomentsAbout(points, c);
    const double polar = m.xx + m.yy;
    const double determinant = m.xx * m.yy - m.xy * m.xy;
    if (parameters == 4 ? polar <= 0.0 : OnOneLine({m.xx, m.yy, m.xy})) return std::nullopt;

    std::vector<double> r;
    r.reserve(points.size());
    for (const StatisticsPoint& p : points) {
        const double dx = p.xSource - c.x;
        const double dy = p.ySource - c.y;
        // For the corners of a unit square at weight 1, four parameters give 0.5 / 2 = 0.25 and r
        // = 1 - (0.25 + 0.25) = 0.5; six give 0.5 and r = 0.25.
        const double leverage = parameters == 4
                                    ? (dx * dx + dy * dy) / polar
                                    : (m.yy * dx * dx - 2.0 * m.xy * dx * dy + m.xx * dy * dy) / determinant;
        r.push_back(HeldToUnit(1.0 - p.weight * (1.0 / c.weightSum + leverage)));
    }
    return r;
}

}  // namespace qv
