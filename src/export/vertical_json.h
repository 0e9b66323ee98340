// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: the Quorvel developers

#pragma once

#include <cstddef>

#include "export/json_figures.h"
#include "transform/vertical_fit.h"

namespace qv {

// The results document's "vertical" object, keys in this order:
//   "model"                "shift" or "plane"
//   "shift"                c at the origin, in the units of the heights
//   "slope_north_ppm"      sN and sE in parts per million
//   "slope_east_ppm"
//   "origin"               {"x": E0, "y": N0}, x the easting as everywhere in
//                          the document
//   "rms"                  sqrt(sum r^2 / n) over the points in use
//   "max_residual"         {"number", "value"}: the point in use of the
//                          largest residual in size, its residual
//   "degrees_of_freedom"   n - 1 or n - 3
//   "sigma0_a_posteriori"  null without degrees of freedom
//   "suspect"              the likely blunder's point number
//   "unavailable_reason"   why the model could not be fitted
//   "warnings"             the plausibility warnings
// An unavailable model has its "model" and "unavailable_reason", every
// other value null and no warnings. Numbers as in the rest of the document
// (json_figures.h). Null under model None, whose document has no vertical key.
OrderedJson VerticalJson(const VerticalFit& fit);

// The "vertical" object of vertical control point i of the fit:
//   "used", "residual" (calculated minus control; a point out of use its
//   check residual), "redundancy", "residual_if_disabled",
//   "test_statistic", "p_value", "significant", then
//   "minimal_detectable_blunder" and "weakly_checked" as the horizontal
//   tests write them.
// A value that does not exist is null: every figure but "used" while the
// model is unavailable, the test figures of a point out of use.
OrderedJson VerticalPointJson(const VerticalFit& fit, std::size_t i);

}  // namespace qv
