// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: the Quorvel developers

#pragma once

#include <string>
#include <string_view>

#include "core/fit_statistics_state.h"
#include "transform/point_flags.h"

namespace qv {

// The lines and figures that the report's pages on the quality of a fit,
// of positions or of heights, share.

// The indent of their label lines and sentences: ten spaces.
inline constexpr std::string_view FigureIndent = "          ";

// A label in a field of 36 characters after FigureIndent, then its value,
// padded to 80 characters.
std::string LabelLine(std::string_view label, std::string_view value);

// A positive value with three significant digits (at least one decimal, at
// most ten), trailing zeros dropped; below 1e-8, where ten decimals would
// lose them, in the exponent form ("1e-160").
std::string SignificantText(double value);

// "12.34, critical 7.81, passed".
std::string GlobalTestText(const GlobalTest& test);

// The flag of a point's line: B the likely blunder, S significant, W weakly
// checked ("BW", "S", "").
std::string FlagLetters(const PointFlags& flags);

// The key to the flag letters.
std::string FlagKey();

// How the minimal detectable blunder is sized: the power, the non-centrality
// of chi-square with as many degrees of freedom as a point has components,
// and the level alpha / n. Empty without a non-centrality.
std::string DetectableBlunderNote(const FitStatistics& statistics, int components);

}  // namespace qv
