#pragma once

#include "core/app_state.h"

namespace qv {

// Pairs every target point (in list order) with the first source point, by
// index, that carries exactly the same point number; every pair starts
// enabled with weight 1 and both records are flagged as control points.
void BuildControlPoints(AppState& state);

// Compute is available with three or more common control points.
bool ComputeAvailable(const AppState& state);

}  // namespace qv
