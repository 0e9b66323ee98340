// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: the Quorvel developers

#pragma once

#include <string>
#include <vector>

#include "core/transform_state.h"

namespace qv {

// Metres in a foot (the survey foot, 0.3048006, lies well within the tolerance below).
inline constexpr double MetresPerFoot = 0.3048;

// A scale factor within this share of 0.3048 or 1 / 0.3048 is taken for a
// unit mismatch. The grid and elevation scale of a survey stay within about
// 0.2 % of 1, so a mismatched unit keeps the factor well inside 0.5 %.
inline constexpr double UnitFactorTolerance = 0.005;

// Plain warnings on a solution that no survey wants, in the order found:
// a scale factor that is a feet/metre factor (a unit mismatch) and, for 6
// parameters, a negative determinant a1 b2 - a2 b1 (a mirror image: the X
// and Y of one system swapped). Empty when there is nothing to say.
std::vector<std::string> FitWarnings(const FourParameterSolution& four);
std::vector<std::string> FitWarnings(const SixParameterSolution& six);

}  // namespace qv
