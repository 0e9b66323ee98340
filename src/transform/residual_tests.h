// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: the Quorvel developers

#pragma once

#include <optional>
#include <vector>

#include "core/fit_statistics_state.h"

namespace qv {

// The tests of a weighted least-squares fit's residuals, the same for a fit
// of plane positions (2 components a point) and one of heights (1 component).

// One enabled point as its tests see it.
struct TestedPoint {
    double weight = 1.0;          // p
    double weightedSquare = 0.0;  // p |e|^2 over its components
    double redundancy = 0.0;      // r, in [0, 1]
};

// The fit whose points are tested.
struct TestedFit {
    int components = 2;           // k: 2 for a plane position, 1 for a height
    int parameters = 4;           // u, the unknowns of the fit
    std::optional<double> sigma;  // a-priori standard deviation of one component at weight 1
    double alpha = 0.05;          // overall significance level
};

// The test level can be used: alpha in (0, 1), sigma (when given) positive.
bool ValidTestLevel(const TestedFit& fit);

// The statistics of n points before any test: the counts, f = k n - u, the
// level and the fewest points with which a blunder can be located (f > k),
// with one empty PointStatistics a point.
FitStatistics UntestedStatistics(int n, const TestedFit& fit);

// Tests the points of `statistics`, made by UntestedStatistics for them:
// W, s0, the point tests against F(k, f - k), or F(k, infinity) with sigma,
// at the Bonferroni level alpha / n, the minimal detectable blunders, the
// global test and the suspect. Sets status OutOfRange, with no test, when W
// or a test lies beyond the range of the numbers. Leaves each point's
// closure if disabled to the caller, who knows its components.
void TestResiduals(FitStatistics& statistics, const std::vector<TestedPoint>& points, const TestedFit& fit);

}  // namespace qv
