// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: the Quorvel developers

#pragma once

#include <cstddef>
#include <optional>
#include <vector>

namespace qv {

// Whether the statistics could be computed at all. They test the residuals
// of a plane fit (2 components a point, 4 or 6 parameters) or of a height fit
// (1 component, 1 or 3 parameters) alike.
enum class StatisticsStatus {
    Computed,
    TooFewPoints,      // fewer points than a fit needs: 2 for 4 parameters, 3 for 6
    NoGeometry,        // all points at one place (4-parameter) or on one line (6-parameter, inclined plane)
    InvalidPoints,     // a weight that is not positive, or a value that is not finite
    InvalidOptions,    // parameters not 4 or 6, alpha not in (0, 1), sigma not positive
    OutOfRange,        // a sum of squares or a test beyond the range of the numbers (huge closures or weights, tiny sigma)
};

// A closure error vector and its length.
struct ClosureVector {
    double dx = 0.0;
    double dy = 0.0;
    double length = 0.0;
};

// One point's test. Values that do not exist are empty: all of them while
// the statistics are not computed; all but the redundancy when the fit
// reproduces the point whatever its target (redundancy below
// RedundancyFloor); the test when the degrees of freedom do not allow it.
struct PointStatistics {
    // r, the share of an error in this point that shows in its own closure,
    // between 0 and 1; the same for X and Y of a plane position.
    std::optional<double> redundancy;
    // e / r: the check closure the point would show if it were disabled and
    // the fit solved again. A plane fit's; a height fit keeps its own.
    std::optional<ClosureVector> closureIfDisabled;
    // s0 of the fit without this point: sqrt((W - p |e|^2 / r) / (f - k)),
    // k the components of a point.
    std::optional<double> sigma0Without;
    // T = p |e|^2 / (k r s^2), s = sigma when given, else sigma0Without.
    // Empty also when the other points fit exactly, to the rounding of the
    // sums, or T lies beyond the range of the numbers (no finite T): the
    // point is then significant with a p-value of 0.
    std::optional<double> testStatistic;
    std::optional<double> pValue;  // of the single test, before the division of alpha over the points
    bool significant = false;      // T above the critical value
    // The smallest error in this point that its test would reveal with the
    // power BlunderTestPower: s sqrt(lambda / r), s = (sigma or s0) /
    // sqrt(p), lambda the fit's blunderNoncentrality.
    std::optional<double> minimalDetectableBlunder;
    bool weaklyChecked = false;  // redundancy below WeakRedundancy
};

// W / sigma^2 against the upper alpha quantile of chi-square(f).
struct GlobalTest {
    double statistic = 0.0;
    double criticalValue = 0.0;
    double pValue = 0.0;
    bool passed = false;  // statistic not above the critical value
};

// The statistics of one fit over the enabled control points, of k
// components each (2 in a plane fit, 1 in a height fit).
struct FitStatistics {
    StatisticsStatus status = StatisticsStatus::Computed;
    int parameters = 4;        // u
    int pointCount = 0;        // n
    int degreesOfFreedom = 0;  // f = k n - u
    double weightedSquareSum = 0.0;  // W = sum of p |e|^2
    std::optional<double> sigma0;    // sqrt(W / f), for f > 0
    double alpha = 0.05;
    // alpha / n, and the upper quantile of the point tests' distribution at
    // it: F(k, f - k) without sigma, F(k, infinity) with sigma. Empty when
    // no point can be tested.
    std::optional<double> pointAlpha;
    std::optional<double> criticalValue;
    // The non-centrality lambda of chi-square(k) that exceeds its upper
    // alpha / n quantile with the probability BlunderTestPower: a blunder of
    // the minimal detectable size gives k T this non-centrality.
    std::optional<double> blunderNoncentrality;
    std::optional<GlobalTest> globalTest;  // with sigma and f > 0
    std::vector<PointStatistics> points;   // in the order given
    // Whether one point's blunder can be told from the others' (f > k): with
    // f = k every point has the same test statistic.
    bool locatable = false;
    // The fewest points with which a blunder can be located: 4, or 5 for 6
    // parameters; 3 for a height shift, 5 for an inclined plane.
    int pointsToLocate = 4;
    // The index of the point with the largest test statistic above the
    // critical value, when a blunder can be located.
    std::optional<std::size_t> suspect;
};

// Below this redundancy a point is weakly checked.
inline constexpr double WeakRedundancy = 0.3;

// Below this redundancy the fit follows the point wherever its target lies:
// its closure tells nothing, and it has no test.
inline constexpr double RedundancyFloor = 1e-6;

// The chance with which the point test finds a blunder of the minimal detectable size.
inline constexpr double BlunderTestPower = 0.80;

}  // namespace qv
