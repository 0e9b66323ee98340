// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: the Quorvel developers

#pragma once

#include <string>
#include <vector>

#include "core/app_state.h"

namespace qv::test {

// A title line of 69 characters: with its page label every first line is 80.
inline const std::string ReportTitle = "        Quorvel (1.1.2)  Korvid Coordinate Transformation  06/19/2026";

inline std::string Pad(std::string line) {
    if (line.size() < 80) line.resize(80, ' ');
    return line;
}

// The parts of a text between separators (one part more than separators).
inline std::vector<std::string> Split(const std::string& text, const std::string& separator) {
    std::vector<std::string> parts;
    std::size_t start = 0;
    for (auto end = text.find(separator); end != std::string::npos; end = text.find(separator, start)) {
        parts.push_back(text.substr(start, end - start));
        start = end + separator.size();
    }
    parts.push_back(text.substr(start));
    return parts;
}

inline std::vector<std::string> SplitLines(const std::string& text) { return Split(text, "\r\n"); }

// An empty header block: a page starts with PageLineCount 7 and holds 51 point lines.
inline AppState WithEmptyHeader(AppState state) {
    state.report.Pages.ReportTitleLine = ReportTitle;
    state.report.Pages.ReportHeaderBlock.clear();
    state.report.Pages.HeaderLineCount = 4;
    return state;
}

}  // namespace qv::test
