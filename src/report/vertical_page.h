// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: the Quorvel developers

#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "core/fit_setup.h"
#include "core/report_build.h"
#include "core/transform_state.h"
#include "transform/vertical_fit.h"

namespace qv {

// The lines of the report's page on the vertical adjustment, without line
// ends, for the caller to page: the title, the model and its formula, c, and
// for the plane the slopes in ppm and the origin; the table of every vertical
// control point (used, weight, residual, redundancy, residual if disabled, T,
// its p-value and the flag); the points in use, the RMS and the largest
// residual, the degrees of freedom, s0, the level and critical value of the
// tests, the sigma and global test when a sigma is given, the largest
// detectable blunder, the warnings, the sentence on the suspect, how the
// detectable blunder is sized and the key to the flags. An unavailable model
// gives the title, the model and the reason. Heights, residuals and the
// origin have `decimals` decimals; unitsName ("m", "f") labels them. Every
// non-empty line is 80 characters unless a number is longer than its field.
// None under model None.
std::vector<std::string> VerticalPageLines(const VerticalFit& fit, std::string_view unitsName, int decimals);

// The vertical page on a page of its own, paged like the report's other
// sections, heights with the report's vertical decimals; nothing under model None.
void WriteVerticalPage(const FitSetup& setup, const FitAnalysis& analysis, bool englishUnits, ReportBuild& report);

}  // namespace qv
