// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: the Quorvel developers

#pragma once

#include <optional>
#include <string>
#include <vector>

#include "core/blunder_search.h"
#include "core/fit_setup.h"
#include "core/session.h"
#include "core/transform_state.h"

namespace qv {

// The fit of the last solve as a JSON document for other programs:
// pretty-printed with an indent of two spaces, UTF-8 (texts are taken as
// Latin-1), ending with a newline. Keys in this order:
//
//   "method"          "four_parameter" or "six_parameter", the method
//                     applied (TransformMethod); null when none is chosen
//   "weights_used"    UseWeights
//   "enabled_count"   k, the enabled control points of the solve
//   "four_parameter"  "a0" "a1" "b0" "b1", "scale_factor",
//                     "rotation": {"text", "degrees"}, "mean_closure_error",
//                     "standard_deviation", "standard_error_of_unit_weight",
//                     then the point tests (below)
//   "six_parameter"   "a0" "a1" "a2" "b0" "b1" "b2", "scale_factor_x",
//                     "scale_factor_y", "rotation_x": {...}, "rotation_y":
//                     {...}, the three statistics and the point tests as above
//   "control_points"  one object per common control point, in the order
//                     of ControlPoints: "number", "enabled", "weight",
//                     "four_parameter": {"dx", "dy", "length", then the
//                     point's test (below)}, "six_parameter": {the same}
//   "snooping"        the points the search for blunders disabled, in
//                     order: {"point", "T", "critical_value"}; null when no
//                     search was made
//   "coverage"        the transformed points outside the area of the
//                     enabled control points (coverage.h):
//                     "transformed_count", "outside_count", "first_outside"
//                     (point numbers), "warning" (null when none lies
//                     outside); null while the points are not transformed
//                     by a solve
//   "transformed_points"  each point the method applied carried, in the
//                     order read: "number", "x", "y", "standard_error"
//                     ({"x", "y"}, null without a covariance),
//                     "inside_control_area"; null as "coverage"
//
// The point tests of a method (the state's Fit, made with its FitTests):
// "degrees_of_freedom", "sigma0_a_posteriori", "alpha", "critical_value"
// (of the point tests at alpha over the enabled points), "global_test"
// ({"statistic", "critical_value", "passed"}; null without an a-priori
// sigma), "suspect" (the likely blunder's point number), "locatable"
// (whether a blunder could be told apart) and "warnings" (plausibility
// texts), "parameter_standard_errors" ({"a0", "a1", ["a2",] "b0", "b1",
// ["b2",] "scaled_by": "sigma" or "sigma0_a_posteriori"}, from the
// parameters' covariance, parameter_covariance.h; null with neither a
// given sigma nor degrees of freedom). A point's test: "redundancy",
// "closure_if_disabled" ({"dx", "dy", "length"}), "test_statistic",
// "p_value", "significant",
// "minimal_detectable_blunder" and "weakly_checked". A value that does not
// exist is null: every test figure of a disabled point, the test while the
// degrees of freedom allow none, the T of a point the others fit exactly.
//
// A solution the last solve left unavailable is null, and so are the
// closures of every point under it: its stored values are an earlier
// solve's. Numbers are written with the digits that read back to the same
// double; a number that is not finite is null.
//
// The rotation "text" is the report's (the arctangent of a quotient, within
// +-90 degrees); "degrees" takes the quadrant from the signs with atan2 and
// lies within +-180 degrees, so that a rotation of 120 degrees reads 120:
//   four-parameter  atan2(b1, a1)
//   six-parameter   x: atan2(-b1, a1), y: atan2(a2, b2)
// with the report's sign convention: an exact rotation by t reads +t in the
// four-parameter and -t in both six-parameter angles.
//
// The mean closure error and standard deviation are the solver's (plain
// mean and sample standard deviation of the closure lengths). The standard
// error of unit weight is sqrt(sum of w (dx^2 + dy^2) / (2k - n)) over the
// enabled points, n = 4 or 6, w the weight the solve used (1 while weights
// are off); null when 2k - n <= 0. "weight" of a control point is likewise
// the weight in use: its own while weights are on, else 1.
//
// A closure is target minus the point transformed by the solution, and
// "length" its length; a disabled point is a check point. All of these are
// the state's Fit, so the document may be made at any time after the solve.
std::string ResultsJson(const Session& session, const FitSetup& setup, const FitAnalysis& analysis, const std::optional<BlunderSearch>& search);

}  // namespace qv
