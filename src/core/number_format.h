// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: the Quorvel developers

#pragma once

#include <array>
#include <string>
#include <string_view>

namespace qv {

// The decimals setting of the exports that means "not fixed": up to six
// decimals, trailing zeros after the first decimal dropped.
inline constexpr int FreeDecimals = 255;

// The one number formatter of the report and the exports.
// - blankIfZero and a value of 0: six spaces;
// - decimals FreeDecimals: rounded to six decimals, trailing zeros after the
//   first decimal dropped ("0.0#####");
// - otherwise exactly that many decimals (0 gives a whole number, more than 10
//   are written as 10).
// Rounding is that of the exact binary value of the double: only a value that
// lies exactly halfway (2.5, -0.25, 0.125) is a tie, and a tie goes to the even
// digit; 1.015, whose double lies just below the half, gives 1.01.
// A negative value starts with "-" (also when it rounds to zero, -0.0001 gives
// -0.000); minus zero is written as zero. A value beyond the range of a
// double is written as the largest double of its sign. "." is the decimal point; there is no
// thousands separator.
std::string FormatCoordinate(double value, int decimals, bool blankIfZero);

// Room for the longest text of FormatCoordinate: 309 integer digits, the
// sign, the point and ten decimals.
using CoordinateBuffer = std::array<char, 336>;

// The same text written into buffer, without an allocation; the view points into buffer.
std::string_view FormatCoordinate(CoordinateBuffer& buffer, double value, int decimals, bool blankIfZero);

}  // namespace qv
