// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: the Quorvel developers

#pragma once

#include <string>

#include "core/fit_setup.h"
#include "core/point_list.h"
#include "core/report_build.h"

namespace qv {

// A page is full when PageLineCount exceeds LastPageLine; a section writer
// sets PageLineCount to LastPageLine + 1 so that its first line starts a page.
inline constexpr int LastPageLine = 57;

// The column header written under a section heading.
enum class ColumnHeaderKind { CoordinateColumns = 0, ClosureColumns = 1, NoColumns = 2 };

// The two-line column headers (CR LF between the lines, none after), with the
// units "f" or "m" of the section (SectionUnits); the closure header has a Weight column
// while UseWeights is set.
std::string CoordinateColumnHeader(const ReportBuild& report);
std::string ClosureColumnHeader(const FitSetup& setup, const ReportBuild& report);

// Appends SectionHeading (padded to 80 after an indent of eight, and kept so)
// and the column header of kind.
void WriteSectionHeading(const FitSetup& setup, ReportBuild& reportBuild, ColumnHeaderKind kind);

// Starts a new page: a form feed (after the first page), the title line with
// its page label, the header block, an empty line and WriteSectionHeading.
// The pages before it go to the report's outlet first, when it has one and
// they fill a part (OutletPartBytes).
void BreakPage(const FitSetup& setup, ReportBuild& reportBuild, ColumnHeaderKind kind);

// The X, Y and elevation columns of a point line (45..80) with the values in
// slot shot of record: blank for 0, never cut, a long value moving the rest right.
std::string CoordinateFields(const ReportBuild& report, const PointRecord& record, int shot);

// Appends to out CR LF and the 80-column line of record with the readings in
// slot shot, as AppendPointLine writes it; reads only the report decimals of
// the state.
void AppendPointLineText(const ReportBuild& report, const PointRecord& record, int shot, bool markControl,
                         std::string& out);

// Appends CR LF and the 80-column line of record with the readings in slot
// shot to ReportText: marker, point number, description, X, Y and elevation.
// Adds 1 to PageLineCount. A number longer than its field is written whole
// and moves the rest of the line right.
void AppendPointLine(ReportBuild& report, const PointRecord& record, int shot, bool markControl);

}  // namespace qv
