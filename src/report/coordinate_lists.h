// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: the Quorvel developers

#pragma once

#include <string>

#include "core/fit_setup.h"
#include "core/options.h"
#include "core/point_list.h"
#include "core/report_build.h"
#include "core/session.h"

namespace qv {

// Appends the source list (starting a new page, units SrcUnits) and the target
// list (units TgtUnits; on the same page after two empty lines when it fits
// there, else on a new page), one line per point in list order with the
// enabled control points marked, and closes the last line. Leaves
// the target units as the section units.
void WriteCoordinateLists(const Options& options, const Session& session, const FitSetup& setup, ReportBuild& report);

// Appends the list of the transformed source points in the target units, on
// the current page when it fits there. The enabled control points are left
// out unless TransformControlPoints is set, in which case they are marked as
// changed. The report ends with the last point line.
void WriteTransformedList(const Options& options, const Session& session, const FitSetup& setup, ReportBuild& report);

// Appends the list of the points under the heading, one line per point in
// list order in the section units: after two empty lines on the
// current page when it fits there, else from a new page. The list ends with
// its last point line.
void WritePointList(const FitSetup& setup, ReportBuild& report, const PointList& points, const std::string& heading);

}  // namespace qv
