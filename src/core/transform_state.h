// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: the Quorvel developers

#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "core/fit_statistics_state.h"
#include "core/fit_test_settings.h"
#include "core/vertical_state.h"

namespace qv {

// A transformation method; the value is also its number of parameters.
enum class TransformKind : std::uint8_t { None = 0, Four = 4, Six = 6 };

// One enabled control point as the solver sees it: coordinates, the weight
// used, and the coordinates reduced to the weighted centroids.
struct SolverPoint {
    double xSource = 0.0;
    double ySource = 0.0;
    double xTarget = 0.0;
    double yTarget = 0.0;
    double weight = 1.0;
    double dxSource = 0.0;
    double dySource = 0.0;
    double dxTarget = 0.0;
    double dyTarget = 0.0;
};

// X' = a0 + a1 x - b1 y, Y' = b0 + b1 x + a1 y.
struct FourParameterSolution {
    double a0 = 0.0;
    double a1 = 0.0;
    double b0 = 0.0;
    double b1 = 0.0;
    double MeanClosureError = 0.0;
    double StandardDeviation = 0.0;
    double ScaleFactor = 0.0;
    std::string RotationAngle;
    // False while the last solve could not compute this solution (too few
    // enabled pairs, a zero divisor or a result that is not finite); the
    // values above are then those of an earlier solve.
    bool Available = false;
};

// X' = a0 + a1 x + a2 y, Y' = b0 + b1 x + b2 y.
struct SixParameterSolution {
    double a0 = 0.0;
    double a1 = 0.0;
    double a2 = 0.0;
    double b0 = 0.0;
    double b1 = 0.0;
    double b2 = 0.0;
    double MeanClosureError = 0.0;
    double StandardDeviation = 0.0;
    double ScaleFactorX = 0.0;
    double ScaleFactorY = 0.0;
    std::string RotationAngleX;
    std::string RotationAngleY;
    bool Available = false;  // as for the four-parameter solution
};

// The result of the last solve.
struct TransformParameters {
    int EnabledCount = 0;
    FourParameterSolution FourParameter;
    SixParameterSolution SixParameter;
};

// A closure error, target minus transformed, and its length.
struct PointClosure {
    double dX = 0.0;
    double dY = 0.0;
    double Length = 0.0;
};

// One common control point in the fit: whether the solve used it, the weight
// in use and its closures under both methods. A disabled point is a check
// point: its closures are against the solution made without it.
struct ControlPointFit {
    bool Enabled = true;
    double Weight = 1.0;  // the pair's own weight while weights are on, else 1
    PointClosure Four;
    PointClosure Six;
    // The point's statistics under each method; all empty for a disabled point.
    PointStatistics FourTest;
    PointStatistics SixTest;

    const PointClosure& Under(TransformKind method) const { return method == TransformKind::Six ? Six : Four; }
    const PointStatistics& TestUnder(TransformKind method) const {
        return method == TransformKind::Six ? SixTest : FourTest;
    }
};


// What one method's fit adds to its solution.
struct MethodFit {
    int DegreesOfFreedom = 0;  // 2k - n: k enabled control points, n parameters
    // sqrt(sum of w |closure|^2 / (2k - n)) over the enabled points; none
    // without degrees of freedom.
    std::optional<double> StandardErrorOfUnitWeight;
    // The point tests over the enabled points; the points' own figures are
    // in their ControlPointFit, so Statistics.points is empty.
    FitStatistics Statistics;
    std::optional<std::size_t> Suspect;              // position in ControlPoints of the likely blunder
    std::optional<double> MeanClosureWithoutSuspect;  // of the solution made with the suspect disabled
    // Plausibility warnings, told whichever method is applied: on this
    // solution, on the 6-parameter fit's mirror image and determination, and
    // on a point that carries nearly all the weight.
    std::vector<std::string> Warnings;
    // Those of the warnings that make this method's result doubtful (a poorly
    // determined 6-parameter fit, a point that cannot be checked): a job that
    // must not pass a suspect result fails on them.
    std::vector<std::string> Doubts;
};

// The one analysis of the last solve that every view of a fit reads: the
// solutions with their statistics, and every common control point's closures.
struct FitAnalysis {
    TransformParameters Parameters;
    FitTestSettings Tests;
    MethodFit Four;
    MethodFit Six;
    std::vector<ControlPointFit> Points;  // in the order of ControlPoints
    std::vector<SolverPoint> SolverPoints;  // the enabled pairs of the solve
    VerticalFit Vertical;  // the vertical model fitted to the heights, under the method in use

    bool Available(TransformKind method) const {
        if (method == TransformKind::Four) return Parameters.FourParameter.Available;
        if (method == TransformKind::Six) return Parameters.SixParameter.Available;
        return false;
    }
    const MethodFit& Of(TransformKind method) const { return method == TransformKind::Six ? Six : Four; }
    MethodFit& Of(TransformKind method) { return method == TransformKind::Six ? Six : Four; }
};

// One control point transformed by both solutions, and target minus transformed.
struct ClosureErrors {
    double X4 = 0.0;
    double Y4 = 0.0;
    double X6 = 0.0;
    double Y6 = 0.0;
    double dX4 = 0.0;
    double dY4 = 0.0;
    double dX6 = 0.0;
    double dY6 = 0.0;
};

}  // namespace qv
