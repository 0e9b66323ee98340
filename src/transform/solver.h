// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: the Quorvel developers

#pragma once

#include <string>
#include <vector>

#include "core/fit_setup.h"
#include "core/plane_point.h"
#include "core/session.h"
#include "core/transform_state.h"

namespace qv {

// The weighted sums of products of the reduced coordinates of the points
// (each reduced to its system's weighted centroid), from which both
// solutions and their covariances are formed.
struct ProductSums {
    double SxX = 0.0;
    double SyY = 0.0;
    double SxY = 0.0;
    double SyX = 0.0;
    double Srr = 0.0;
    double Sxx = 0.0;
    double Syy = 0.0;
    double Sxy = 0.0;
};

ProductSums SumProducts(const std::vector<SolverPoint>& points);

// Solves the weighted least-squares four- and six-parameter transformations
// from the enabled control points: rebuilds SolverPoints and sets
// EnabledCount, then each solution with its closure statistics, scale
// factors and rotation angles. A solution that cannot be computed (too few
// enabled pairs, a zero weight sum or Srr, points on one line for 6
// parameters (OnOneLine), or results that are not finite) keeps the values
// of the earlier solve and is marked unavailable.
// The result, with every control point's closures, is the state's Fit.
void SolveTransformation(const Session& session, const FitSetup& setup, FitAnalysis& analysis);

// Solver point j (1-based) transformed by both solutions of the last solve,
// and target minus transformed. All zeros for a j out of range.
ClosureErrors ComputeClosureErrors(const FitAnalysis& analysis, int j);

// (xs, ys) carried by both solutions of parameters, and (xt, yt) minus the
// results: the closure errors of a solver point, or of a pair left out of the solve.
ClosureErrors ClosureErrorsOf(const TransformParameters& parameters, double xs, double ys, double xt, double yt);

// The length of a closure error of components dX, dY.
double ClosureLength(double dX, double dY);

// Whether the last solve computed the solution of this method.
bool MethodAvailable(const FitAnalysis& analysis, TransformKind method);

// The angle whose tangent is num / den, between -90 and +90 degrees, as
// degrees^minutes'seconds" with seconds to two decimals. A den of 0 gives
// 90 degrees ("-" in front for a negative num), or 0 when num is 0 too; a
// num or den that is not a number gives the empty text.
std::string FormatDms(double num, double den);

// The point (x, y) carried by a solution; the one formula for the closure
// errors and the transformation of the points.
inline PlanePoint ApplyFourParameter(const FourParameterSolution& p, double x, double y) {
    return {(p.a1 * x + p.a0) - p.b1 * y, (p.b1 * x + p.b0) + p.a1 * y};
}

inline PlanePoint ApplySixParameter(const SixParameterSolution& p, double x, double y) {
    return {(p.a1 * x + p.a0) + p.a2 * y, (p.b1 * x + p.b0) + p.b2 * y};
}

}  // namespace qv
