// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: the Quorvel developers

#pragma once

#include <vector>

#include "core/control_point.h"
#include "core/point_list.h"
#include "core/transform_state.h"

namespace qv {

// The analysis of a solve: the solutions, each method's degrees of freedom,
// standard error of unit weight, point tests, plausibility warnings and
// doubts (told whichever method is applied, MethodFit::Warnings), and
// every common control point's weight in use, closures under both methods
// (target minus transformed, taken from slot 0 of its points) and test
// figures. A method whose solution is unavailable is not tested. The point
// lists must hold the coordinates the solve read, before the source points
// are transformed. MeanClosureWithoutSuspect is left to the solve, which can
// solve again.
FitAnalysis AnalyseFit(const std::vector<ControlPoint>& controlPoints, const PointList& sourcePoints,
                       const PointList& targetPoints, bool useWeights, const TransformParameters& solution,
                       const FitTestSettings& tests = {});

}  // namespace qv
