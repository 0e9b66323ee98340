// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: the Quorvel developers

#pragma once

#include <string>

#include "core/blunder_search.h"
#include "core/fit_setup.h"
#include "core/session.h"
#include "core/transform_state.h"

namespace qv {

// Searches the control points for blunders under the method: solves, then
// disables the suspect the fit names and solves again, one point a step,
// until the global test passes (with a standard deviation), no suspect
// remains, another step would leave fewer points than locate a blunder
// (f >= 4: four for 4 parameters, five for 6), or a fifth of the points
// enabled at the start (at least one) are disabled. The state is left solved
// with the search's points disabled.
BlunderSearch SnoopBlunders(Session& session, const FitSetup& setup, FitAnalysis& analysis, TransformKind method);

// "Disabled point 7 (T = 45.1, critical 9.4)."
std::string SnoopStepText(const SnoopStep& step);

// Why the search failed, a sentence; empty when it ended sound. It fails
// when it stops at its limit of points, or stops with the global test
// failing.
std::string SearchFailure(const BlunderSearch& search);

}  // namespace qv
