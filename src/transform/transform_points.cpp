// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: the Quorvel developers

#include "transform/transform_points.h"

#include "core/source_positions.h"
#include "transform/solver.h"
#include "transform/vertical_solve.h"

namespace qv {
namespace {

// Each point is transformed on its own, so the records are taken in memory
// order rather than list order: the same result, read in sequence. A point
// without a position keeps X and Y of 0: it has no place to carry.
template <class Transform>
void TransformSourcePoints(Session& session, const FitSetup& setup, Transform transform) {
    PointList& list = session.SourcePoints;
    for (int i = 1; i <= list.Count(); ++i) {
        PointRecord& point = list[i];
        if (!CarriedByTransformation(setup, point)) continue;
        const PlanePoint t = transform(point.X[0], point.Y[0]);
        point.X[0] = t.X;
        point.Y[0] = t.Y;
    }
}

// Enabled control points take the coordinates of their target points.
void TakeTargetCoordinates(Session& session) {
    for (const ControlPoint& pair : session.ControlPoints) {
        if (!pair.Enabled) continue;
        const PointRecord& target = session.TargetPoints[pair.TargetIndex];
        PointRecord& source = session.SourcePoints[pair.SourceIndex];
        source.X[0] = target.X[0];
        source.Y[0] = target.Y[0];
    }
}

}  // namespace

bool CarriedByTransformation(const FitSetup& setup, const PointRecord& point) {
    return HasPosition(point) && (setup.TransformControlPoints || !point.IsControl);
}

bool TransformPoints(Session& session, const FitSetup& setup, FitAnalysis& analysis) {
    const TransformKind method = setup.TransformMethod;
    if (!MethodAvailable(analysis, method)) return false;
    RestoreSourcePositionsAsRead(session);
    KeepSourcePositionsAsRead(session);
    if (method == TransformKind::Four) {
        const FourParameterSolution& four = analysis.Parameters.FourParameter;
        TransformSourcePoints(session, setup, [&four](double x, double y) { return ApplyFourParameter(four, x, y); });
    } else {
        const SixParameterSolution& six = analysis.Parameters.SixParameter;
        TransformSourcePoints(session, setup, [&six](double x, double y) { return ApplySixParameter(six, x, y); });
    }
    if (!setup.TransformControlPoints) TakeTargetCoordinates(session);
    session.PointsTransformed = true;
    if (analysis.Vertical.available) AdjustElevations(session, analysis.Vertical.parameters);
    return true;
}

}  // namespace qv
