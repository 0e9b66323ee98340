#include "transform/fit_analysis.h"

#include <cmath>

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

}  // namespace

FitAnalysis AnalyseFit(const std::vector<ControlPoint>& controlPoints, const PointList& sourcePoints,
                       const PointList& targetPoints, bool useWeights, const TransformParameters& solution) {
    FitAnalysis fit;
    fit.Parameters = solution;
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
    return fit;
}

}  // namespace qv
