// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: the Quorvel developers

#include "report/fit_figures.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "core/aligned_fields.h"
#include "core/number_format.h"

namespace qv {
namespace {

// Turns the statistics of a fit into short texts for its quality pages: label lines, rounded
// figures, test verdicts, flag letters and sentences. The functions keep no state and don't touch
// the report; the caller places the strings they return.
std::string Fixed(double value, int decimals) {
    return FormatCoordinate(value, decimals, false);
}

}  // namespace

std::string LabelLine(std::string_view label, std::string_view value) {
    std::string line(FigureIndent);
    line += LeftAligned(label, 36);
    line += value;
    return PadTo80(line);
}

std::string SignificantText(double value) {
    // The value must be above zero, since log10 has no finite result at 0. For 0.05 the floor of
    // log10 is -2, which gives 4 decimals; for 123.4 the lower bound keeps one.
    const int decimals = std::max(2 - static_cast<int>(std::floor(std::log10(value))), 1);
    if (decimals > 10) {
        char text[32];
        std::snprintf(text, sizeof text, "%.3g", value);
        return text;
    }
    std::string text = Fixed(value, decimals);
    // Keeps one digit after the point even if it is a zero: "0.0500" becomes "0.05" and "2.00"
    // becomes "2.0".
    text.erase(std::max(text.find_last_not_of('0'), text.find('.') + 1) + 1);
    return text;
}

std::string GlobalTestText(const GlobalTest& test) {
    return Fixed(test.statistic, 2) + ", critical " + Fixed(test.criticalValue, 2) + ", " +
           (test.passed ? "passed" : "failed");
}

std::string FlagLetters(const PointFlags& flags) {
    std::string flag;
    // A point has one Mark, so B and S exclude each other, while W can join either.
    if (flags.Mark == PointMark::Suspect) flag += 'B';
    if (flags.Mark == PointMark::Significant) flag += 'S';
    if (flags.WeaklyChecked) flag += 'W';
    return flag;
}

std::string FlagKey() {
    return "Flag: B the likely blunder; S significant (T above the critical value); W weakly checked (redundancy "
           "below " + FormatCoordinate(WeakRedundancy, FreeDecimals, false) + ").";
}

std::string DetectableBlunderNote(const FitStatistics& statistics, int components) {
    if (!statistics.blunderNoncentrality) return {};
    return "A detectable blunder is the smallest error in a point that its test finds with a power of " +
           Fixed(BlunderTestPower, 2) + ": the non-centrality " + Fixed(*statistics.blunderNoncentrality, 2) +
           " of chi-square with " + std::to_string(components) +
           (components == 1 ? " degree" : " degrees") + " of freedom at the level " +
           SignificantText(statistics.alpha / statistics.pointCount) + " (alpha / n).";
}

}  // namespace qv
