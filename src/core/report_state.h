// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: the Quorvel developers

#pragma once

#include <string>

#include "core/text_outlet.h"

namespace qv {

// The page bookkeeping of the report being built, kept between the calls of
// the section writers. The report's text itself lives beside it in ReportBuild.
struct ReportState {
    int PageNumber = 0;     // page whose header was written last; 0 before the first
    int PageLineCount = 0;  // lines counted on the current page; full when above 57
    std::string SectionHeading;     // repeated under the header of every page
    bool SectionUnits = true;       // the units of the section's figures and column headers: true = English (f), false = Metric (m)
    std::string ReportTitleLine;    // first line of every page, without its page label
    std::string ReportHeaderBlock;  // job and system lines, each 80 characters + CR LF
    int HeaderLineCount = 4;        // 4 plus the number of lines in ReportHeaderBlock
    // False for a job that only exports: Transform then writes no lists and no
    // summary, which spares building a report nobody reads.
    bool Wanted = true;
    // Takes the finished pages while the report is built (the batch program
    // writing a report file); none: ReportText holds the whole report.
    TextOutlet* Outlet = nullptr;
};

}  // namespace qv
