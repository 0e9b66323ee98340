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

// The mirror-image warning of a 6-parameter solution; empty when a1 b2 - a2 b1
// is not negative. The 4-parameter fit, which cannot mirror, tells it too.
std::string MirrorWarning(const SixParameterSolution& six);

// The 6-parameter scale factors agree with each other and with the
// 4-parameter one to within this share in a survey's data: grid, elevation
// and project scales stretch X and Y alike, and differ from one another by a
// few parts in 10,000 at most.
inline constexpr double ScaleAgreement = 0.001;

// Warnings that the 6-parameter fit is poorly determined, in this order: the
// control points lie almost on one line (AlmostOnOneLine), and its scale
// factors differ from each other or from the 4-parameter scale factor by
// more than ScaleAgreement (not told of a mirror image, which explains them).
// Either makes its result doubtful, whichever method is applied.
std::vector<std::string> DeterminationWarnings(const FourParameterSolution& four, const SixParameterSolution& six,
                                               bool almostOnOneLine);

// The warning on an enabled control point that carries nearly all the weight.
std::string DominantWeightWarning(const std::string& pointNumber);

}  // namespace qv
