// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: the Quorvel developers

#pragma once

#include "core/fit_setup.h"
#include "core/options.h"
#include "core/report_build.h"
#include "core/session.h"
#include "core/transform_state.h"

namespace qv {

// Appends, on pages of its own, the points the method applied carried, in
// list order: the point number, X and Y transformed (report decimals), the
// standard error of X and of Y (one figure: under both methods X and Y share
// it) and "out" for a point outside the area of the enabled control points.
// Every non-empty line is 80 characters unless a number is longer than its
// field. Writes nothing when the points are not transformed by a solve or
// the parameters have no covariance. Leaves PageLineCount advanced.
void WritePointErrors(const Options& options, Session& session, const FitSetup& setup, const FitAnalysis& analysis, ReportBuild& report);

}  // namespace qv
