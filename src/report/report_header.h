// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: the Quorvel developers

#pragma once

#include <string>

#include "core/options.h"
#include "core/report_build.h"
#include "core/session.h"
#include "core/surroundings.h"
#include "core/today.h"

namespace qv {

// Eight spaces, the program's name and version, the product line and the date
// as mm/dd/yyyy: the first line of every page, without its page label.
std::string MakeReportTitleLine(const CalendarDate& date);

// Fills ReportTitleLine (with the state's Today), ReportHeaderBlock and
// HeaderLineCount from the header texts and the file lists. Called once at the
// start of each report, so every page repeats the same header.
//
// Every header line is 80 characters followed by CR LF. The job line
// (T.H., S.P. and description) wraps at the last space that fits and at a
// forced break before the description; a file list wraps after a "+".
// Text that offers no such break within 80 columns is cut at column 80 and
// continues on the next line with the ten-space continuation indent; a
// datum line longer than 80 characters is cut at 80.
void BuildReportHeader(const Surroundings& surroundings, const Options& options, Session& session, ReportBuild& reportBuild);

}  // namespace qv
