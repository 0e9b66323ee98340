// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: the Quorvel developers

#include "report/printed_pages.h"

namespace qv {

// The line end at the start of text: 2 for CR LF, 1 for LF, else 0.
static std::size_t LineEndLength(std::string_view text) {
    if (text.starts_with("\r\n")) return 2;
    return text.starts_with('\n') ? 1 : 0;
}

std::vector<std::string_view> PrintedPages(std::string_view report) {
    std::vector<std::string_view> pages;
    while (!report.empty()) {
        const std::size_t formFeed = report.find('\f');
        // Without a form feed, substr takes the whole rest. The pages are views into the report,
        // whose text has to outlive them.
        pages.push_back(report.substr(0, formFeed));
        if (formFeed == std::string_view::npos) break;
        report.remove_prefix(formFeed + 1);
        // Otherwise the next page would begin with an extra empty line: "A", form feed, CR LF, "B"
        // gives the pages "A" and "B".
        report.remove_prefix(LineEndLength(report));
    }
    return pages;
}

std::vector<std::string_view> PrintedPageLines(std::string_view page) {
    // Starts with that many empty views, which form the top margin.
    std::vector<std::string_view> lines(PrintedTopMarginLines);
    while (!page.empty()) {
        const std::size_t end = page.find('\n');
        std::string_view line = page.substr(0, end);
        // The search stops at the LF, so the CR of a CR LF is still on the line.
        if (line.ends_with('\r')) line.remove_suffix(1);
        lines.push_back(line);
        if (end == std::string_view::npos) break;
        page.remove_prefix(end + 1);
    }
    return lines;
}

}  // namespace qv
