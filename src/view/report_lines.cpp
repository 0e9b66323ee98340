// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: the Quorvel developers

#include "view/report_lines.h"

#include <algorithm>
#include <cstring>

namespace qv {

// The number of bytes c in [begin, end).
static std::size_t CountByte(const char* begin, const char* end, char c) {
    std::size_t count = 0;
    // Also keeps an empty text, whose pointer may be null, away from memchr.
    while (begin < end) {
        const void* found = std::memchr(begin, c, static_cast<std::size_t>(end - begin));
        if (!found) break;
        ++count;
        begin = static_cast<const char*>(found) + 1;
    }
    return count;
}

// Finds all line starts first, then measures the lines, because Line needs the next start to know
// where a line ends. For "a\fb\nc" the starts are 0, 1 and 4 and the character starts 0, 2 and 5.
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
            // A form feed that opens a line already has its start; adding it again would make an
            // extra empty line.
            if (formFeed != first + starts_.back()) starts_.push_back(static_cast<std::size_t>(formFeed - first));
            p = formFeed + 1;
        }
        if (!newline) break;
        line = newline + 1;
        starts_.push_back(static_cast<std::size_t>(line - first));
    }
    characterStarts_.reserve(starts_.size());
    std::size_t characters = 0;
    for (std::size_t i = 0; i < starts_.size(); ++i) {
        const std::size_t length = Line(i).size();
        longest_ = std::max(longest_, length);
        characterStarts_.push_back(characters);
        // One character per line end, whether the text has CR LF, LF or, before a form feed,
        // nothing there.
        characters += length + 1;
    }
}

std::string_view ReportLines::Line(std::size_t line) const {
    const std::size_t start = starts_[line];
    std::size_t end = line + 1 < starts_.size() ? starts_[line + 1] : text_.size();
    // Without the check against start, the empty line after a final LF would take that LF as its
    // own and end before it starts.
    if (end > start && text_[end - 1] == '\n') {
        --end;
        if (end > start && text_[end - 1] == '\r') --end;
    }
    return text_.substr(start, end - start);
}

// The last of the ascending starts at or before the offset.
static std::size_t LastStartAtOrBefore(const std::vector<std::size_t>& starts, std::size_t offset) {
    return static_cast<std::size_t>(std::upper_bound(starts.begin(), starts.end(), offset) - starts.begin()) - 1;
}

std::size_t ReportLines::LineOf(std::size_t offset) const {
    return LastStartAtOrBefore(starts_, offset);
}

std::size_t ReportLines::LineOfCharacter(std::size_t offset) const {
    return LastStartAtOrBefore(characterStarts_, offset);
}

}  // namespace qv
