// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: the Quorvel developers

#pragma once

#include "core/fit_setup.h"
#include "core/point_list.h"
#include "core/session.h"
#include "core/transform_state.h"

namespace qv {

// Carries the source points in place into the target system with the
// solution of TransformMethod (slot 0 of X and Y only), each from its
// position as read: points already transformed are first put back as read
// (source_positions.h), so that no point is transformed twice. Unless
// TransformControlPoints is set, flagged control points are not transformed
// but take the X and Y of their target points. The points then count as
// transformed (PointsTransformed). False, and nothing changed, when no
// method is chosen or the last solve left its solution unavailable.
bool TransformPoints(Session& session, const FitSetup& setup, FitAnalysis& analysis);

// Whether the transformation carries the source point: it has a position and
// is no control point that takes its target's coordinates.
bool CarriedByTransformation(const FitSetup& setup, const PointRecord& point);

}  // namespace qv
