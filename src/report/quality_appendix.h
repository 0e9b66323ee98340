// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: the Quorvel developers

#pragma once

#include <string>
#include <vector>

#include "core/blunder_search.h"
#include "core/fit_setup.h"
#include "core/options.h"
#include "core/report_build.h"
#include "core/session.h"
#include "core/transform_state.h"

namespace qv {

// Appends the quality of the fit under the method applied to the report, on
// pages of its own after the summary: a table of every common control point
// (used, weight, closure dX, dY and length in the target units, redundancy,
// closure if disabled, T, its p-value and a flag: B the likely blunder, S
// significant, W weakly checked), then the degrees of freedom, the standard
// error of unit weight, the level and critical value of the point tests,
// the global test when a standard deviation is given, the largest minimal
// detectable blunder, the plausibility warnings, the sentence on the
// suspect, how the detectable blunder is sized and the key to the flags. Every
// non-empty line is 80 characters unless a number is longer than its field.
// Leaves PageLineCount advanced; writes nothing when the method applied is
// unavailable.
// With the search for blunders on, the appendix ends its figures with the
// points the search disabled and, when the search failed, why.
void WriteQualityAppendix(const Options& options, const Session& session, const FitSetup& setup, const FitAnalysis& analysis, const std::optional<BlunderSearch>& search, ReportBuild& report);

// Appends the points the search for blunders disabled (and why it failed,
// when it did) under the heading "POINTS DISABLED BY THE SEARCH FOR
// BLUNDERS", on the page of the summary when they fit; nothing when no
// search was made. For a report without the quality appendix.
void WriteSearchLog(const FitSetup& setup, const std::optional<BlunderSearch>& search, ReportBuild& reportBuild);

// text cut into lines of at most 80 characters at its blanks, each line
// after indent (a word longer than a line stands alone).
std::vector<std::string> WrapWords(std::string_view text, std::string_view indent);

}  // namespace qv
