// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: the Quorvel developers

#pragma once

#include <cfloat>
#include <cmath>

namespace qv {

// The value, or, when a computation went beyond the range of a double, the
// largest double of its sign (the largest positive one for a result that is
// not a number). Every finite value keeps its bits.
inline double HeldFinite(double value) {
    if (std::isfinite(value)) return value;
    return std::isnan(value) ? DBL_MAX : std::copysign(DBL_MAX, value);
}

}  // namespace qv
