// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: the Quorvel developers

#include "transform/parameter_covariance.h"

#include <cmath>

#include "transform/solver.h"

namespace qv {
namespace {

// The scale s of the covariance: the given standard deviation, else s0.
std::optional<double> ScaleOf(const FitAnalysis& analysis, TransformKind method) {
    if (analysis.Tests.Sigma) return analysis.Tests.Sigma;
    return analysis.Of(method).StandardErrorOfUnitWeight;
}

}  // namespace

std::optional<ParameterCovariance> CovarianceOf(const FitAnalysis& analysis, TransformKind method) {
    if (!analysis.Available(method)) return std::nullopt;
    const std::optional<double> scale = ScaleOf(analysis, method);
    if (!scale) return std::nullopt;
    // The solver reduced each point to the weighted centroid: x - dx is xc.
    double W = 0.0;
    for (const SolverPoint& p : analysis.SolverPoints) W = W + p.weight;
    const ProductSums sums = SumProducts(analysis.SolverPoints);
    const double Sxx = sums.Sxx, Syy = sums.Syy, Sxy = sums.Sxy;
    if (analysis.SolverPoints.empty() || W <= 0.0) return std::nullopt;
    ParameterCovariance c;
    c.Method = method;
    c.Scale = *scale;
    c.Xc = analysis.SolverPoints.front().xSource - analysis.SolverPoints.front().dxSource;
    c.Yc = analysis.SolverPoints.front().ySource - analysis.SolverPoints.front().dySource;
    c.InverseWeightSum = 1.0 / W;
    if (method == TransformKind::Four) {
        const double Srr = sums.Srr;
        if (Srr <= 0.0) return std::nullopt;
        c.Q11 = 1.0 / Srr;
        c.Q22 = 1.0 / Srr;
    } else {
        const double D = Syy * Sxx - Sxy * Sxy;
        if (!(D > 0.0)) return std::nullopt;
        c.Q11 = Syy / D;
        c.Q12 = -Sxy / D;
        c.Q22 = Sxx / D;
    }
    if (!std::isfinite(c.Q11) || !std::isfinite(c.Q12) || !std::isfinite(c.Q22) || !std::isfinite(c.Scale))
        return std::nullopt;
    return c;
}

ParameterErrors ParameterStandardErrors(const ParameterCovariance& c) {
    const PlanePoint origin = PointStandardError(c, 0.0, 0.0);
    ParameterErrors e;
    e.a0 = origin.X;
    e.b0 = origin.Y;
    // Four: a1 and b1 each have the cofactor 1/Srr. Six: a1, b1 (of x) Q11; a2, b2 (of y) Q22.
    e.a1 = c.Scale * std::sqrt(c.Q11);
    e.b1 = c.Method == TransformKind::Four ? c.Scale * std::sqrt(c.Q22) : e.a1;
    if (c.Method == TransformKind::Six) {
        e.a2 = c.Scale * std::sqrt(c.Q22);
        e.b2 = e.a2;
    }
    return e;
}

PlanePoint PointStandardError(const ParameterCovariance& c, double x, double y) {
    const double dx = x - c.Xc;
    const double dy = y - c.Yc;
    const double cofactor = c.InverseWeightSum + (c.Q11 * dx * dx + 2.0 * c.Q12 * dx * dy) + c.Q22 * dy * dy;
    const double error = c.Scale * std::sqrt(cofactor);
    return {error, error};
}

}  // namespace qv
