// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: the Quorvel developers

#pragma once

#include <string_view>

#include "core/fit_setup.h"
#include "core/point_list.h"
#include "core/report_build.h"

namespace qv {

// Appends the section "<systemName> POINTS STUBBED COORDINATES REPORT"
// (systemName "SOURCE" or "TARGET") for the points of the system's list read more
// than once, in list order: each point's readings, their mean, and the mean
// closure error and standard deviation of the readings about the mean,
// horizontally and vertically. The caller sets the section units (SectionUnits) to the system's
// units. The first point starts a
// new page, so does every point whose block has no room left on the page.
//
// A statistic takes in every reading that carries its coordinate (X and Y
// non-zero, or an elevation non-zero), negative coordinates included. A
// block longer than a page is written whole, going on after page breaks.
void WriteMultiShotReport(const FitSetup& setup, ReportBuild& report, const PointList& points, std::string_view systemName);

}  // namespace qv
