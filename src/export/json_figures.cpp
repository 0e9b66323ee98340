// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: the Quorvel developers

#include "export/json_figures.h"

#include <charconv>
#include <cmath>

namespace qv {

// Turns fit figures into JSON values, giving null wherever a figure is missing or not finite, or
// where the figure a flag depends on does not exist.
OrderedJson JsonNumber(double value) {
    return std::isfinite(value) ? OrderedJson(value) : OrderedJson(nullptr);
}

OrderedJson JsonNumber(const std::optional<double>& value) {
    return value ? JsonNumber(*value) : OrderedJson(nullptr);
}

OrderedJson JsonTailNumber(const std::optional<double>& value) {
    if (!value || !std::isfinite(*value)) return nullptr;
    char text[32];
    // Printing to ten digits and reading back does the rounding: 0.123456789012 becomes
    // 0.123456789.
    const auto written = std::to_chars(text, text + sizeof text, *value, std::chars_format::general, 10);
    double rounded = *value;
    std::from_chars(text, written.ptr, rounded);
    return rounded;
}

OrderedJson JsonSignificant(const PointStatistics& test) {
    return test.pValue ? OrderedJson(test.significant) : OrderedJson(nullptr);
}

OrderedJson JsonWeaklyChecked(const PointStatistics& test) {
    return test.redundancy ? OrderedJson(test.weaklyChecked) : OrderedJson(nullptr);
}

}  // namespace qv
