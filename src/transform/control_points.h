#pragma once

#include <string_view>

#include "core/app_state.h"

namespace qv {

// Pairs every target point (in list order) with the first source point, by
// index, that carries exactly the same point number; every pair starts
// enabled with weight 1 and both records are flagged as control points.
void BuildControlPoints(AppState& state);


// Switch pair n (1-based) off or on, keeping the IsControl flags of both of
// its records equal to Enabled. True when the pair changed, so the caller
// solves again; false for a pair already in that state or an n out of range.
bool DisableControlPoint(AppState& state, int n);
bool EnableControlPoint(AppState& state, int n);

// Stores the weight that text denotes in pair n (any value, 0 and negative
// too). The text is one decimal number, blanks around it allowed, with "."
// or the user's locale decimal separator as the decimal point. False, and
// the weight unchanged, when the text is not such a number or n is out of range.
bool SetControlPointWeight(AppState& state, int n, std::string_view text);


}  // namespace qv
