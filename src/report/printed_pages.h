// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: the Quorvel developers

#pragma once

#include <string_view>
#include <vector>

namespace qv {

// Every printed page begins with this many empty lines, its top margin.
inline constexpr int PrintedTopMarginLines = 4;

// The pages of the printed report: the report text cut at each form feed; the
// form feed and the CR LF after it belong to no page. An empty report has no
// pages; the last page ends where the text ends.
std::vector<std::string_view> PrintedPages(std::string_view report);

// The lines printed on a page: PrintedTopMarginLines empty lines, then the
// page's lines, which end at CR LF (or a lone LF). A line end after the last
// line adds no line.
std::vector<std::string_view> PrintedPageLines(std::string_view page);

}  // namespace qv
