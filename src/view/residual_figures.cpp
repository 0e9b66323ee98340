// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: the Quorvel developers

#include "view/residual_figures.h"

#include "core/number_format.h"

namespace qv {

// Writes figures and flags as table text, with a missing value left blank so that it cannot be
// taken for a zero.
std::string DecimalsText(std::optional<double> value, int decimals) {
    return value ? FormatCoordinate(*value, decimals, false) : std::string();
}

std::string FlagWords(const PointFlags& flags) {
    std::string text = flags.Mark == PointMark::Suspect       ? "Suspect"
                       : flags.Mark == PointMark::Significant ? "Significant"
                                                              : "";
    // Takes the capital only where it opens the text.
    if (flags.WeaklyChecked) text += text.empty() ? "Weakly checked" : ", weakly checked";
    return text;
}

}  // namespace qv
