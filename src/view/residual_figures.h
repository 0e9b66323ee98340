// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: the Quorvel developers

#pragma once

#include <optional>
#include <string>

#include "transform/point_flags.h"

namespace qv {

// How the transformation dialog writes the figures of its residual tables,
// horizontal and vertical alike.

// Closures, residuals and weights with four decimals, redundancy numbers
// with three, test statistics with two.
inline constexpr int ResidualDecimals = 4;
inline constexpr int RedundancyDecimals = 3;
inline constexpr int TestDecimals = 2;

// The value with the decimals given; "" for a value that does not exist.
std::string DecimalsText(std::optional<double> value, int decimals);

// A point's flags in words: "Suspect" or "Significant", with ", weakly
// checked" after either, or "Weakly checked" alone; "" without a flag.
std::string FlagWords(const PointFlags& flags);

}  // namespace qv
