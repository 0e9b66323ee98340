// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: the Quorvel developers

#include "transform/transform_points.h"

#include "core/source_positions.h"
#include "transform/solver.h"

namespace qv {
namespace {

// Each point is transformed on its own, so the records are taken in memory
// order rather than list order: the same result, read in sequence. A point
// without a position keeps X and Y of 0: it has no place to carry.
template <class Transform>
void TransformSourcePoints(AppState& state, Transform transform) {
    PointList& list = state.SourcePoints;
    for (int i = 1; i <= list.Count(); ++i) {
        PointRecord& point = list[i];
        if (!CarriedByTransformation(state, point)) continue;
        const PlanePoint t = transform(point.X[0], point.Y[0]);
        point.X[0] = t.X;
        point.Y[0] = t.Y;
    }
}

// Enabled control points take the coordinates of their target points.
void TakeTargetCoordinates(AppState& state) {
    for (const ControlPoint& pair : state.ControlPoints) {
        if (!pair.Enabled) continue;
        const PointRecord& target = state.TargetPoints[pair.TargetIndex];
        PointRecord& source = state.SourcePoints[pair.SourceIndex];
        source.X[0] = target.X[0];
        source.Y[0] = target.Y[0];
    }
}

}  // namespace

bool CarriedByTransformation(const AppState& state, const PointRecord& point) {
    return HasPosition(point) && (state.TransformControlPoints || !point.IsControl);
}

bool TransformPoints(AppState& state) {
    const TransformKind method = state.TransformMethod;
    if (!MethodAvailable(state, method)) return false;
    RestoreSourcePositionsAsRead(state);
    KeepSourcePositionsAsRead(state);
    if (method == TransformKind::Four) {
        const FourParameterSolution& four = state.Fit.Parameters.FourParameter;
        TransformSourcePoints(
            state, [&four](double x, double y) { return ApplyFourParameter(four, x, y); });
    } else {
        const SixParameterSolution& six = state.Fit.Parameters.SixParameter;
        TransformSourcePoints(
            state, [&six](double x, double y) { return ApplySixParameter(six, x, y); });
    }
    if (!state.TransformControlPoints) TakeTargetCoordinates(state);
    state.PointsTransformed = true;
    return true;
}

}  // namespace qv
