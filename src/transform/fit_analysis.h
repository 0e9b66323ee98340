#pragma once

#include <vector>

#include "core/control_point.h"
#include "core/point_list.h"
#include "core/transform_state.h"

namespace qv {

// The analysis of a solve: the solutions, each method's degrees of freedom
// and standard error of unit weight over the enabled points, and every
// common control point's weight in use and closures under both methods
// (target minus transformed, taken from slot 0 of its points). The point
// lists must hold the coordinates the solve read, before the source points
// are transformed.
FitAnalysis AnalyseFit(const std::vector<ControlPoint>& controlPoints, const PointList& sourcePoints,
                       const PointList& targetPoints, bool useWeights, const TransformParameters& solution);

}  // namespace qv
