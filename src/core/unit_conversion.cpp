// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: the Quorvel developers

#include "core/unit_conversion.h"

namespace qv {

// Translates the unit conversion choice to its settings word and back, and names and converts feet
// and meters.
std::string_view UnitConversionWord(UnitConversion conversion) {
    switch (conversion) {
    case UnitConversion::Always:
        return "ALWAYS";
    case UnitConversion::Never:
        return "NEVER";
    case UnitConversion::Ask:
        break;
    }
    return "CONFIRM";
}

UnitConversion UnitConversionOfWord(std::string_view word) {
    if (word == UnitConversionWord(UnitConversion::Always)) return UnitConversion::Always;
    if (word == UnitConversionWord(UnitConversion::Never)) return UnitConversion::Never;
    // Matching is exact, so an unknown or lower-case word gives Ask.
    return UnitConversion::Ask;
}

const char* UnitsName(bool englishUnits) {
    return englishUnits ? "feet" : "meters";
}

double UnitFactorInto(bool englishUnits) {
    // With 39.37 inches to the meter, meters become feet by about 3.2808.
    return englishUnits ? 39.37 / 12 : 12 / 39.37;
}

}  // namespace qv
