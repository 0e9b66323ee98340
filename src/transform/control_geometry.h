// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: the Quorvel developers

#pragma once

#include <vector>

namespace qv {

// The spread of the enabled control points' source positions about their
// weighted centroid: the sums of w dx dx, w dy dy and w dx dy of the reduced
// coordinates, the matrix of the 6-parameter fit's normal equations.
struct SpreadMoments {
    double xx = 0.0;
    double yy = 0.0;
    double xy = 0.0;
};

// How far the points spread across the line that fits them best, against how
// far they spread along it: the square root of the smaller principal moment
// over the larger. 0 on one line (or at one place), 1 alike in every
// direction; unchanged by scale, rotation and shift.
double SpreadRatio(const SpreadMoments& m);

// The points lie on one line to within the rounding of the moments: the
// spread across is less than a millionth of the spread along, beyond which
// the determinant of the moments keeps less than a thousandth of its digits.
// The 6-parameter fit has then no solution, and its statistics none.
inline constexpr double CollinearSpreadRatio = 1e-6;
bool OnOneLine(const SpreadMoments& m);

// The points lie almost on one line: across it they spread less than a
// hundredth of their spread along it. The 6-parameter fit then takes its
// scale and shear across the line from offsets that are mostly measuring
// error.
inline constexpr double WeakSpreadRatio = 0.01;

// A control point's source position and the weight it has in the fit.
struct WeightedPosition {
    double x = 0.0;
    double y = 0.0;
    double weight = 1.0;
};

// Whether the 6-parameter fit of the points is poorly determined across
// their line: they lie almost on one line, or (four points or more) all but
// one of them do, so that the fit across the line rests on that one point,
// whose error nothing else can show. Weights must be positive.
bool AlmostOnOneLine(const std::vector<WeightedPosition>& points);

}  // namespace qv
