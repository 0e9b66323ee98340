// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: the Quorvel developers

#include "transform/fit_analysis.h"

#include <cmath>
#include <optional>
#include <string>

#include "transform/control_geometry.h"
#include "transform/fit_statistics.h"
#include "transform/fit_warnings.h"
#include "transform/solver.h"

namespace qv {
namespace {

PointClosure Closure(double dX, double dY) {
    return {dX, dY, ClosureLength(dX, dY)};
}

// The degrees of freedom of a method and, when there are any, the standard
// error of unit weight from the enabled points' weighted closures.
MethodFit FitOfMethod(const std::vector<ControlPointFit>& points, TransformKind method, int enabledCount) {
    MethodFit fit;
    fit.DegreesOfFreedom = 2 * enabledCount - static_cast<int>(method);
    if (fit.DegreesOfFreedom <= 0) return fit;
    double sum = 0.0;
    for (const ControlPointFit& point : points) {
        if (!point.Enabled) continue;
        const PointClosure& c = point.Under(method);
        sum = sum + point.Weight * (c.dX * c.dX + c.dY * c.dY);
    }
    fit.StandardErrorOfUnitWeight = std::sqrt(sum / fit.DegreesOfFreedom);
    return fit;
}

// The point tests of a method over the enabled points; each point's figures
// go to its ControlPointFit and the suspect is named by its position.
void TestPoints(FitAnalysis& fit, TransformKind method, const std::vector<ControlPoint>& controlPoints,
                const PointList& sourcePoints) {
    std::vector<StatisticsPoint> enabled;
    std::vector<std::size_t> positions;
    for (std::size_t n = 0; n < fit.Points.size(); ++n) {
        const ControlPointFit& point = fit.Points[n];
        if (!point.Enabled) continue;
        const PointRecord& source = sourcePoints[controlPoints[n].SourceIndex];
        const PointClosure& c = point.Under(method);
        enabled.push_back({source.X[0], source.Y[0], point.Weight, c.dX, c.dY});
        positions.push_back(n);
    }
    MethodFit& methodFit = fit.Of(method);
    methodFit.Statistics = AnalyseStatistics(enabled, {static_cast<int>(method), fit.Tests.Sigma, fit.Tests.Alpha});
    std::vector<PointStatistics>& tested = methodFit.Statistics.points;
    for (std::size_t i = 0; i < tested.size(); ++i) {
        ControlPointFit& point = fit.Points[positions[i]];
        (method == TransformKind::Six ? point.SixTest : point.FourTest) = std::move(tested[i]);
    }
    tested.clear();
    if (methodFit.Statistics.suspect) methodFit.Suspect = positions[*methodFit.Statistics.suspect];
}

// The source positions and weights of the enabled points.
std::vector<WeightedPosition> EnabledPositions(const FitAnalysis& fit, const std::vector<ControlPoint>& controlPoints,
                                               const PointList& sourcePoints) {
    std::vector<WeightedPosition> positions;
    for (std::size_t n = 0; n < fit.Points.size(); ++n) {
        if (!fit.Points[n].Enabled) continue;
        const PointRecord& source = sourcePoints[controlPoints[n].SourceIndex];
        positions.push_back({source.X[0], source.Y[0], fit.Points[n].Weight});
    }
    return positions;
}

// The enabled point, by its position, whose weight leaves the others less
// than RedundancyFloor of the weight sum. Its redundancy is at most the
// others' share, whatever the geometry: below the floor it has no test, and
// the fit follows it wherever its target lies, so a blunder in it shows, if
// at all, spread over the other points.
std::optional<std::size_t> DominantWeight(const std::vector<ControlPointFit>& points) {
    double W = 0.0;
    for (const ControlPointFit& point : points)
        if (point.Enabled) W += point.Weight;
    // W - weight is the others' sum to within a rounding of W, far below the floor.
    for (std::size_t n = 0; n < points.size(); ++n)
        if (points[n].Enabled && W - points[n].Weight < RedundancyFloor * W) return n;
    return std::nullopt;
}

// The warnings of each available method and its doubts: the 6-parameter
// fit's mirror image and poor determination and a dominant weight are told
// under both methods; the determination makes the 6-parameter result
// doubtful, a dominant weight either.
void WarnOfFit(FitAnalysis& fit, const std::vector<ControlPoint>& controlPoints, const PointList& sourcePoints) {
    const FourParameterSolution& four = fit.Parameters.FourParameter;
    const SixParameterSolution& six = fit.Parameters.SixParameter;
    const bool fourAvailable = fit.Available(TransformKind::Four);
    const bool sixAvailable = fit.Available(TransformKind::Six);
    std::vector<std::string> determination;
    if (fourAvailable && sixAvailable) {
        const bool almostOnOneLine = AlmostOnOneLine(EnabledPositions(fit, controlPoints, sourcePoints));
        determination = DeterminationWarnings(four, six, almostOnOneLine);
    }
    std::string weight;
    if (const std::optional<std::size_t> n = DominantWeight(fit.Points))
        weight = DominantWeightWarning(sourcePoints[controlPoints[*n].SourceIndex].PointNumber.str());

    if (fourAvailable) {
        fit.Four.Warnings = FitWarnings(four);
        std::string mirror = sixAvailable ? MirrorWarning(six) : std::string();
        if (!mirror.empty()) fit.Four.Warnings.push_back(std::move(mirror));
        fit.Four.Warnings.insert(fit.Four.Warnings.end(), determination.begin(), determination.end());
    }
    if (sixAvailable) {
        fit.Six.Warnings = FitWarnings(six);
        fit.Six.Warnings.insert(fit.Six.Warnings.end(), determination.begin(), determination.end());
        fit.Six.Doubts = determination;
    }
    if (weight.empty()) return;
    for (const TransformKind method : {TransformKind::Four, TransformKind::Six}) {
        if (!fit.Available(method)) continue;
        fit.Of(method).Warnings.push_back(weight);
        fit.Of(method).Doubts.push_back(weight);
    }
}

}  // namespace

FitAnalysis AnalyseFit(const std::vector<ControlPoint>& controlPoints, const PointList& sourcePoints,
                       const PointList& targetPoints, bool useWeights, const TransformParameters& solution,
                       const FitTestSettings& tests) {
    FitAnalysis fit;
    fit.Parameters = solution;
    fit.Tests = tests;
    fit.Points.reserve(controlPoints.size());
    int enabledCount = 0;
    for (const ControlPoint& pair : controlPoints) {
        const PointRecord& source = sourcePoints[pair.SourceIndex];
        const PointRecord& target = targetPoints[pair.TargetIndex];
        const ClosureErrors e = ClosureErrorsOf(solution, source.X[0], source.Y[0], target.X[0], target.Y[0]);
        ControlPointFit& point = fit.Points.emplace_back();
        point.Enabled = pair.Enabled;
        point.Weight = useWeights ? pair.Weight : 1.0;
        point.Four = Closure(e.dX4, e.dY4);
        point.Six = Closure(e.dX6, e.dY6);
        if (pair.Enabled) ++enabledCount;
    }
    fit.Four = FitOfMethod(fit.Points, TransformKind::Four, enabledCount);
    fit.Six = FitOfMethod(fit.Points, TransformKind::Six, enabledCount);
    for (const TransformKind method : {TransformKind::Four, TransformKind::Six}) {
        if (!fit.Available(method)) continue;
        TestPoints(fit, method, controlPoints, sourcePoints);
    }
    WarnOfFit(fit, controlPoints, sourcePoints);
    return fit;
}

}  // namespace qv
