// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: the Quorvel developers

#pragma once

#include <string>
#include <string_view>

#include "core/fit_setup.h"
#include "core/options.h"
#include "core/report_build.h"
#include "core/session.h"
#include "core/transform_state.h"

namespace qv {

// Appends the detailed summary of the chosen transformation (TransformMethod)
// to the report: on a new page, the closure error of every enabled control
// point (with its weight while UseWeights is set) under the closure column
// header in the target units; then, on the same page when it fits, the
// analysis (mean closure error, standard deviation, rotation angles, scale
// factors) beside the parameters; then the formulas. Every non-empty line is
// 80 characters, unless a number is longer than its field: it is then written
// whole and the rest of its line moves right. Leaves the analysis heading in
// SectionHeading and PageLineCount advanced. Writes nothing when the last
// solve left the chosen method unavailable (or none is chosen).
void WriteTransformationSummary(const Options& options, Session& session, const FitSetup& setup, const FitAnalysis& analysis, ReportBuild& report);

// The method's formulas as the report writes them: "X'= a0 + a1*xSource
// - b1*ySource   Y'= ..." (six parameters for any method but Four).
std::string_view TransformationFormula(TransformKind method);

// A control point's weight as the report writes it: a whole weight without
// decimals, any other with one to ten decimals, trailing zeros dropped.
std::string FormatWeight(double weight);

}  // namespace qv
