// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: the Quorvel developers

#include "view/report_lines.h"

#include <algorithm>
#include <cstring>

namespace qv {

// The number of bytes c in [begin, end).
static std::size_t CountByte(const char* begin, const char* end, char c) {
    std::size_t count = 0;
    while (begin < end) {
        const void* found = std::memchr(begin, c, static_cast<std::size_t>(end - begin));
        if (!found) break;
        ++count;
        begin = static_cast<const char*>(found) + 1;
    }
    return count;
}

ReportLines::ReportLines(std::string_view text) : text_(text) {
    const char* const first = text.data();
    const char* const last = first + text.size();
    // Reserved once: a report of millions of lines is indexed without regrowing.
    starts_.reserve(1 + CountByte(first, last, '\n') + CountByte(first, last, '\f'));
    starts_.push_back(0);
    for (const char* line = first; line < last;) {
        const char* newline = static_cast<const char*>(std::memchr(line, '\n', static_cast<std::size_t>(last - line)));
        const char* end = newline ? newline : last;
        for (const char* p = line; p < end;) {
            const char* formFeed = static_cast<const char*>(std::memchr(p, '\f', static_cast<std::size_t>(end - p)));
            if (!formFeed) break;
            if (formFeed != first + starts_.back()) starts_.push_back(static_cast<std::size_t>(formFeed - first));
            p = formFeed + 1;
        }
        if (!newline) break;
        line = newline + 1;
        starts_.push_back(static_cast<std::size_t>(line - first));
    }
    for (std::size_t i = 0; i < starts_.size(); ++i) longest_ = std::max(longest_, Line(i).size());
}

std::string_view ReportLines::Line(std::size_t line) const {
    const std::size_t start = starts_[line];
    std::size_t end = line + 1 < starts_.size() ? starts_[line + 1] : text_.size();
    if (end > start && text_[end - 1] == '\n') {
        --end;
        if (end > start && text_[end - 1] == '\r') --end;
    }
    return text_.substr(start, end - start);
}

std::size_t ReportLines::LineOf(std::size_t offset) const {
    return static_cast<std::size_t>(std::upper_bound(starts_.begin(), starts_.end(), offset) - starts_.begin()) - 1;
}

}  // namespace qv
