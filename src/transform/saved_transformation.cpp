// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: the Quorvel developers

#include "transform/saved_transformation.h"

#include "core/source_positions.h"

namespace qv {
namespace {

std::vector<SavedControlPoint> EnabledControlPoints(const AppState& state) {
    std::vector<SavedControlPoint> points;
    for (std::size_t n = 0; n < state.ControlPoints.size(); ++n) {
        const ControlPoint& pair = state.ControlPoints[n];
        if (!pair.Enabled) continue;
        const ControlPointFit& fit = state.Fit.Points[n];
        points.push_back({std::string(state.SourcePoints[pair.SourceIndex].PointNumber.view()), fit.Weight,
                          fit.Under(state.TransformMethod), SourcePositionAsRead(state, pair.SourceIndex)});
    }
    return points;
}

}  // namespace

std::optional<SavedTransformation> SavedTransformationOf(const AppState& state) {
    const TransformKind method = state.TransformMethod;
    if (!state.PointsTransformed || state.SavedTransformationApplied) return std::nullopt;
    if (method == TransformKind::None || !MethodAvailable(state, method)) return std::nullopt;
    SavedTransformation saved;
    saved.Method = method;
    const TransformParameters& solved = state.Fit.Parameters;
    saved.Parameters.EnabledCount = solved.EnabledCount;
    if (method == TransformKind::Four) {
        saved.Parameters.FourParameter = solved.FourParameter;
        saved.MeanClosureError = solved.FourParameter.MeanClosureError;
    } else {
        saved.Parameters.SixParameter = solved.SixParameter;
        saved.MeanClosureError = solved.SixParameter.MeanClosureError;
    }
    saved.Source = {state.SrcUnits, state.SrcHzDat, state.SrcVtDat, state.SrcCoord};
    saved.Target = {state.TgtUnits, state.TgtHzDat, state.TgtVtDat, state.TgtCoord};
    saved.Created = state.Today;
    saved.THNumber = state.THNumber;
    saved.SPNumber = state.SPNumber;
    saved.Comments = state.Comments;
    saved.ControlPoints = EnabledControlPoints(state);
    const MethodFit& fit = state.Fit.Of(method);
    saved.StandardErrorOfUnitWeight = fit.StandardErrorOfUnitWeight;
    saved.DegreesOfFreedom = fit.DegreesOfFreedom;
    return saved;
}

AffineParameters AffineOf(const SavedTransformation& saved) {
    if (saved.Method == TransformKind::Four) {
        const FourParameterSolution& p = saved.Parameters.FourParameter;
        return {p.a0, p.a1, -p.b1, p.b0, p.b1, p.a1};
    }
    const SixParameterSolution& p = saved.Parameters.SixParameter;
    return {p.a0, p.a1, p.a2, p.b0, p.b1, p.b2};
}

PlanePoint ApplyForward(const SavedTransformation& saved, double x, double y) {
    if (saved.Method == TransformKind::Four) return ApplyFourParameter(saved.Parameters.FourParameter, x, y);
    return ApplySixParameter(saved.Parameters.SixParameter, x, y);
}

std::string SavedTransformationRefusal(const AppState& state) {
    if (state.SourcePoints.Count() == 0) return "No Source Points To Transform.";
    if (state.TargetPoints.Count() > 0)
        return "A saved transformation carries the source points alone:\nClear All, then load only the points to "
               "transform.";
    if (state.PointsTransformed)
        return "The points are transformed already:\nClear All, then load the points to transform.";
    return {};
}

bool TakesEnglishUnits(const SavedTransformation& saved, ApplyDirection direction) {
    return direction == ApplyDirection::Forward ? saved.Source.English : saved.Target.English;
}

bool GivesEnglishUnits(const SavedTransformation& saved, ApplyDirection direction) {
    return direction == ApplyDirection::Forward ? saved.Target.English : saved.Source.English;
}

}  // namespace qv
