// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: the Quorvel developers

#include "transform/solver.h"

#include <cmath>
#include <cstdio>
#include <initializer_list>
#include <optional>
#include <vector>

#include "core/constants.h"
#include "transform/control_geometry.h"
#include "transform/fit_analysis.h"
#include "transform/vertical_solve.h"

namespace qv {
namespace {

// The weighted centroids of both systems, or while gathering their weighted sums.
struct Centroid {
    double xs = 0.0;
    double ys = 0.0;
    double xt = 0.0;
    double yt = 0.0;
};

// Rebuilds points from the enabled pairs in order; returns the weight sum W
// and adds the weighted coordinate sums to weightedSums.
double GatherSolverPoints(const std::vector<ControlPoint>& pairs, const PointList& sourcePoints,
                          const PointList& targetPoints, bool useWeights, std::vector<SolverPoint>& points,
                          Centroid& weightedSums) {
    points.clear();
    points.reserve(pairs.size());
    double W = 0.0;
    for (const ControlPoint& pair : pairs) {
        if (!pair.Enabled) continue;
        const PointRecord& source = sourcePoints[pair.SourceIndex];
        const PointRecord& target = targetPoints[pair.TargetIndex];
        SolverPoint p;
        p.weight = useWeights ? pair.Weight : 1.0;
        p.xSource = source.X[0];
        p.ySource = source.Y[0];
        p.xTarget = target.X[0];
        p.yTarget = target.Y[0];
        W = W + p.weight;
        weightedSums.xs = weightedSums.xs + p.weight * p.xSource;
        weightedSums.ys = weightedSums.ys + p.weight * p.ySource;
        weightedSums.xt = weightedSums.xt + p.weight * p.xTarget;
        weightedSums.yt = weightedSums.yt + p.weight * p.yTarget;
        points.push_back(p);
    }
    return W;
}

void ReduceToCentroids(std::vector<SolverPoint>& points, const Centroid& c) {
    for (SolverPoint& p : points) {
        p.dxSource = p.xSource - c.xs;
        p.dySource = p.ySource - c.ys;
        p.dxTarget = p.xTarget - c.xt;
        p.dyTarget = p.yTarget - c.yt;
    }
}


// The mean of the closure lengths of the points under one solution and their
// sample standard deviation about it (divisor k - 1); weights do not enter.
template <class Transform>
void SetClosureStatistics(const std::vector<SolverPoint>& points, Transform transform,
                          double& mean, double& deviation) {
    const auto length = [&transform](const SolverPoint& p) {
        const PlanePoint t = transform(p.xSource, p.ySource);
        return ClosureLength(p.xTarget - t.X, p.yTarget - t.Y);
    };
    const int k = static_cast<int>(points.size());
    double R = 0.0;
    for (const SolverPoint& p : points) R = R + length(p);
    mean = R / k;
    double Q = 0.0;
    for (const SolverPoint& p : points) {
        const double deviationOfPoint = mean - length(p);
        Q = Q + deviationOfPoint * deviationOfPoint;
    }
    deviation = std::sqrt(Q / (k - 1));
}

bool AllFinite(std::initializer_list<double> values) {
    for (double v : values)
        if (!std::isfinite(v)) return false;
    return true;
}

// The four-parameter solution; false when Srr is 0 or a result is not finite.
bool SolveFourParameter(const std::vector<SolverPoint>& points, const ProductSums& s,
                        const Centroid& c, FourParameterSolution& four) {
    if (s.Srr == 0.0) return false;
    four.a1 = (s.SyY + s.SxX) / s.Srr;
    four.b1 = (s.SxY - s.SyX) / s.Srr;
    four.a0 = (c.xt - four.a1 * c.xs) + four.b1 * c.ys;
    four.b0 = (c.yt - four.b1 * c.xs) - four.a1 * c.ys;
    SetClosureStatistics(
        points, [&four](double x, double y) { return ApplyFourParameter(four, x, y); },
        four.MeanClosureError, four.StandardDeviation);
    four.ScaleFactor = std::sqrt(four.a1 * four.a1 + four.b1 * four.b1);
    if (!AllFinite({four.a0, four.a1, four.b0, four.b1, four.MeanClosureError,
                    four.StandardDeviation, four.ScaleFactor}))
        return false;
    four.RotationAngle = FormatDms(four.b1, four.a1);
    four.Available = true;
    return true;
}

// The six-parameter solution; false when the points lie on one line (D is 0
// to within its rounding) or a result is not finite.
bool SolveSixParameter(const std::vector<SolverPoint>& points, const ProductSums& s,
                       const Centroid& c, SixParameterSolution& six) {
    if (OnOneLine({s.Sxx, s.Syy, s.Sxy})) return false;
    const double D = s.Syy * s.Sxx - s.Sxy * s.Sxy;
    six.a1 = (s.Syy * s.SxX - s.Sxy * s.SyX) / D;
    six.a2 = (s.Sxx * s.SyX - s.Sxy * s.SxX) / D;
    six.b1 = (s.Syy * s.SxY - s.Sxy * s.SyY) / D;
    six.b2 = (s.Sxx * s.SyY - s.Sxy * s.SxY) / D;
    six.a0 = (c.xt - six.a1 * c.xs) - six.a2 * c.ys;
    six.b0 = (c.yt - six.b1 * c.xs) - six.b2 * c.ys;
    SetClosureStatistics(
        points, [&six](double x, double y) { return ApplySixParameter(six, x, y); },
        six.MeanClosureError, six.StandardDeviation);
    six.ScaleFactorX = std::sqrt(six.a1 * six.a1 + six.b1 * six.b1);
    six.ScaleFactorY = std::sqrt(six.a2 * six.a2 + six.b2 * six.b2);
    if (!AllFinite({six.a0, six.a1, six.a2, six.b0, six.b1, six.b2, six.MeanClosureError,
                    six.StandardDeviation, six.ScaleFactorX, six.ScaleFactorY}))
        return false;
    six.RotationAngleX = FormatDms(-six.b1, six.a1);
    six.RotationAngleY = FormatDms(six.a2, six.b2);
    six.Available = true;
    return true;
}

// t rounded to a whole number, a fraction of exactly .5 to the even neighbour
// (t >= 0 and far below 2^52, so t - floor(t) is exact).
double RoundHalfEven(double t) {
    const double whole = std::floor(t);
    const double fraction = t - whole;
    if (fraction > 0.5 || (fraction == 0.5 && std::fmod(whole, 2.0) != 0.0)) return whole + 1.0;
    return whole;
}

// The solutions from the enabled pairs gathered in SolverPoints; a solution
// that cannot be computed keeps the values of the earlier solve.
void SolveFromSolverPoints(std::vector<SolverPoint>& points, double W, const Centroid& weightedSums,
                           TransformParameters& result) {
    const int k = static_cast<int>(points.size());
    result.EnabledCount = k;
    result.FourParameter.Available = false;
    result.SixParameter.Available = false;
    if (k < 2 || W == 0.0) return;

    const Centroid c{weightedSums.xs / W, weightedSums.ys / W, weightedSums.xt / W,
                     weightedSums.yt / W};
    ReduceToCentroids(points, c);
    const ProductSums s = SumProducts(points);

    // Each solution is built apart and stored only when it could be computed,
    // so an unavailable one keeps the values of the earlier solve.
    FourParameterSolution four;
    if (SolveFourParameter(points, s, c, four)) result.FourParameter = four;
    SixParameterSolution six;
    if (k >= 3 && SolveSixParameter(points, s, c, six)) result.SixParameter = six;
}

// Both solutions from the enabled pairs, gathered into points.
void SolvePairs(const std::vector<ControlPoint>& pairs, const Session& session, const FitSetup& setup, std::vector<SolverPoint>& points,
                TransformParameters& result) {
    Centroid weightedSums;
    const double W =
        GatherSolverPoints(pairs, session.SourcePoints, session.TargetPoints, setup.UseWeights, points, weightedSums);
    SolveFromSolverPoints(points, W, weightedSums, result);
}

// The mean closure error of the method's solution with pair n disabled too.
std::optional<double> MeanClosureWithout(const Session& session, const FitSetup& setup, std::size_t n, TransformKind method) {
    std::vector<ControlPoint> pairs = session.ControlPoints;
    pairs[n].Enabled = false;
    std::vector<SolverPoint> points;
    TransformParameters without;
    SolvePairs(pairs, session, setup, points, without);
    if (method == TransformKind::Six)
        return without.SixParameter.Available ? std::optional(without.SixParameter.MeanClosureError) : std::nullopt;
    return without.FourParameter.Available ? std::optional(without.FourParameter.MeanClosureError) : std::nullopt;
}

}  // namespace

ProductSums SumProducts(const std::vector<SolverPoint>& points) {
    ProductSums s;
    for (const SolverPoint& p : points) {
        const double w = p.weight;
        const double dx = p.dxSource;
        const double dy = p.dySource;
        const double dX = p.dxTarget;
        const double dY = p.dyTarget;
        s.SxX = s.SxX + (dx * w) * dX;
        s.SyY = s.SyY + (dy * w) * dY;
        s.SxY = s.SxY + (dx * w) * dY;
        s.SyX = s.SyX + (dy * w) * dX;
        s.Srr = s.Srr + (dx * dx + dy * dy) * w;
        s.Sxx = s.Sxx + dx * dx * w;
        s.Syy = s.Syy + dy * dy * w;
        s.Sxy = s.Sxy + (dy * w) * dx;
    }
    return s;
}

void SolveTransformation(const Session& session, const FitSetup& setup, FitAnalysis& analysis) {
    TransformParameters result = analysis.Parameters;
    std::vector<SolverPoint> solverPoints;
    SolvePairs(session.ControlPoints, session, setup, solverPoints, result);
    analysis = AnalyseFit(session.ControlPoints, session.SourcePoints, session.TargetPoints, setup.UseWeights, result,
                          setup.FitTests);
    analysis.SolverPoints = std::move(solverPoints);
    SolveVertical(session, setup, analysis);
    for (const TransformKind method : {TransformKind::Four, TransformKind::Six}) {
        MethodFit& fit = analysis.Of(method);
        if (fit.Suspect) fit.MeanClosureWithoutSuspect = MeanClosureWithout(session, setup, *fit.Suspect, method);
    }
}

ClosureErrors ClosureErrorsOf(const TransformParameters& parameters, double xs, double ys, double xt, double yt) {
    const PlanePoint t4 = ApplyFourParameter(parameters.FourParameter, xs, ys);
    const PlanePoint t6 = ApplySixParameter(parameters.SixParameter, xs, ys);
    ClosureErrors e;
    e.X4 = t4.X;
    e.Y4 = t4.Y;
    e.X6 = t6.X;
    e.Y6 = t6.Y;
    e.dX4 = xt - t4.X;
    e.dY4 = yt - t4.Y;
    e.dX6 = xt - t6.X;
    e.dY6 = yt - t6.Y;
    return e;
}

double ClosureLength(double dX, double dY) {
    return std::sqrt(dY * dY + dX * dX);
}

ClosureErrors ComputeClosureErrors(const FitAnalysis& analysis, int j) {
    if (j < 1 || j > static_cast<int>(analysis.SolverPoints.size())) return {};
    const SolverPoint& p = analysis.SolverPoints[static_cast<std::size_t>(j - 1)];
    return ClosureErrorsOf(analysis.Parameters, p.xSource, p.ySource, p.xTarget, p.yTarget);
}

bool MethodAvailable(const FitAnalysis& analysis, TransformKind method) {
    return analysis.Available(method);
}

std::string FormatDms(double num, double den) {
    if (std::isnan(num) || std::isnan(den)) return {};
    // The tangent of +-90 degrees: no quotient to take.
    if (den == 0.0) {
        if (num == 0.0) return "0^00'00.00\"";
        return num < 0.0 ? "-90^00'00.00\"" : "90^00'00.00\"";
    }

    double ang = std::atan(num / den) * DegreesPerRadian;
    if (std::isnan(ang)) return {};
    std::string text;
    if (ang < 0.0) {
        text = "-";
        ang = std::fabs(ang);
    }
    int d = static_cast<int>(ang);
    const double minutes = (ang - d) * 60;
    int m = static_cast<int>(minutes);
    const double s = (minutes - m) * 60;

    // Seconds to two decimals, counted in hundredths. A halfway case is one
    // whose s * 100, rounded once to the nearest double, ends in exactly .5:
    // so seconds such as 26.255, held as a double a hair below, count as
    // halfway as their decimal text says and go to the even neighbour.
    int hundredths = static_cast<int>(RoundHalfEven(s * 100));
    if (hundredths >= 6000) {
        hundredths -= 6000;
        m = m + 1;
    }
    if (m >= 60) {
        m = m - 60;
        d = d + 1;
    }

    char digits[32];
    std::snprintf(digits, sizeof digits, "%d^%02d'%02d.%02d\"", d, m, hundredths / 100,
                  hundredths % 100);
    return text + digits;
}

}  // namespace qv
