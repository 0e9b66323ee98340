// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: the Quorvel developers

#pragma once

#include <optional>
#include <string>
#include <vector>

#include "transform/vertical_fit.h"

namespace qv {

// What the transformation dialog's residual table shows of one vertical
// control point, in the figures of the horizontal table (residual_figures.h).
struct VerticalPointTexts {
    std::string Number;
    std::string Used;        // "Yes" or "No": the vertical use switch
    std::string Weight;      // the vertical weight
    std::string Residual;    // dH calculated minus control; "" while the model is unavailable
    std::string Redundancy;  // "" for a point out of use, as the test figures
    std::string IfDisabled;  // the residual the point would show out of use
    std::string Test;        // T, "inf" when the others fit exactly
    std::string PValue;
    std::string Flag;  // in words: "Suspect", "Significant", "Weakly checked"
};

// A line of texts for every vertical control point of the fit, in its order;
// none under model None.
std::vector<VerticalPointTexts> VerticalPointRows(const VerticalFit& fit);

// The one line on the fit beside the Vertical choice:
//   "Shift: c = 0.5000, RMS 0.0202 (3 points)"
//   "Plane: c = 0.5125, sN = 8.95 ppm, sE = -14.21 ppm, RMS 0.0016 (6 points)"
//   "Plane unavailable: <the reason>"
// and "" under model None.
std::string VerticalSummaryText(const VerticalFit& fit);

// What Disable Suggested offers of the vertical fit, naming the component:
// "Point 7: switch off its height (vertical residual -0.0600; T = 315.4,
// critical 21.7)";
// none while the vertical fit names no suspect.
std::optional<std::string> VerticalSuggestionText(const VerticalFit& fit);

}  // namespace qv
