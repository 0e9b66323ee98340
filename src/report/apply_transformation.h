// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: the Quorvel developers

#pragma once

#include <string>

#include "core/blunder_search.h"
#include "core/fit_setup.h"
#include "core/options.h"
#include "core/report_build.h"
#include "core/session.h"
#include "core/transform_state.h"

namespace qv {

// Transform: solves with the state of this moment and, when the chosen
// method can be applied, writes the coordinate lists, transforms the source
// points, writes the summary (and after it the quality appendix when
// QualityAppendix is set) and the transformed list and marks the report
// computed; a job that wants no report only transforms the points. The
// transformed SourcePoints are what the export writes. Returns the
// TransformRefusal when no method is chosen or the chosen one cannot be
// computed, and then writes and changes nothing else.
std::string ApplyTransformation(const Options& options, Session& session, const FitSetup& setup, FitAnalysis& analysis, const std::optional<BlunderSearch>& search, ReportBuild& report);

}  // namespace qv
