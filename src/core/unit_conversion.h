// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: the Quorvel developers

#pragma once

#include <string_view>

namespace qv {

// What loading does when a file's elevations seem to be in the other units:
// ask the user, always convert, or never convert.
enum class UnitConversion { Ask, Always, Never };

// The settings file's word: "CONFIRM", "ALWAYS" or "NEVER".
std::string_view UnitConversionWord(UnitConversion conversion);

// The choice a settings word stands for: "ALWAYS", "NEVER", and Ask for any other word.
UnitConversion UnitConversionOfWord(std::string_view word);

// The units' name in the program's messages: "feet" (US survey feet) or "meters".
const char* UnitsName(bool englishUnits);

// The factor that carries a coordinate of the other units into these:
// 39.37/12 into English units (metres to US survey feet), 12/39.37 into
// Metric units (US survey feet to metres).
double UnitFactorInto(bool englishUnits);

}  // namespace qv
