// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: the Quorvel developers

#pragma once

#include <optional>
#include <vector>

#include "core/plane_point.h"
#include "core/transform_state.h"

namespace qv {

// The covariance of one method's parameters, s^2 times the inverse of the
// weighted normal equations, s the a-priori standard deviation of a target
// coordinate at weight 1 when given, else the standard error of unit weight.
// Both coordinates share one cofactor matrix. It is held for the source
// coordinates reduced to the weighted centroid (xc, yc), where the constant
// terms are uncorrelated with the others: cofactor 1/W for the constant
// term and the 2x2 block Q for the linear terms,
//   four  X' = a0 + a1 x - b1 y:  Q = I / Srr (a1 and b1 alike)
//   six   X' = a0 + a1 x + a2 y:  Q = [Syy -Sxy; -Sxy Sxx] / (Sxx Syy - Sxy^2)
// with S the weighted sums of products of the reduced coordinates.
struct ParameterCovariance {
    TransformKind Method = TransformKind::Four;
    double Scale = 0.0;  // s
    double Xc = 0.0;
    double Yc = 0.0;
    double InverseWeightSum = 0.0;  // 1 / W
    double Q11 = 0.0;
    double Q12 = 0.0;
    double Q22 = 0.0;
};

// The standard errors of the parameters as reported; a2 and b2 are 0 for four parameters.
struct ParameterErrors {
    double a0 = 0.0;
    double a1 = 0.0;
    double a2 = 0.0;
    double b0 = 0.0;
    double b1 = 0.0;
    double b2 = 0.0;
};

// The covariance of the method's solution from the enabled points of the
// last solve (SolverPoints); none when the solution is unavailable, when
// there is neither a given standard deviation nor degrees of freedom, or
// when the normal equations are singular.
std::optional<ParameterCovariance> CovarianceOf(const FitAnalysis& analysis, TransformKind method);

// The standard errors of a0 ... b2. The constant terms are the point (0, 0)
// transformed, so theirs are that point's standard errors.
ParameterErrors ParameterStandardErrors(const ParameterCovariance& covariance);

// The standard errors of X and Y of the source point (x, y) transformed: the
// parameters' covariance carried through X' and Y' as linear functions of
// them, s sqrt(1/W + d' Q d), d = (x - xc, y - yc). Taken about the centroid,
// where the terms do not cancel for coordinates of millions of units.
PlanePoint PointStandardError(const ParameterCovariance& covariance, double x, double y);

}  // namespace qv
