// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: the Quorvel developers

#include "view/report_search.h"

#include <array>

namespace qv {

// Latin-1 bytes folded to lower case: A-Z and the accented capitals (not the
// multiplication sign).
static const std::array<unsigned char, 256> LowerCase = [] {
    std::array<unsigned char, 256> table{};
    for (int c = 0; c < 256; ++c) {
        const bool capital = (c >= 'A' && c <= 'Z') || (c >= 0xC0 && c <= 0xDE && c != 0xD7);
        table[c] = static_cast<unsigned char>(capital ? c + 32 : c);
    }
    return table;
}();

static unsigned char Fold(char c) {
    return LowerCase[static_cast<unsigned char>(c)];
}

// Boyer-Moore-Horspool on folded bytes, so that a search through a report of
// hundreds of megabytes skips most of it.
std::size_t FindIgnoringCase(std::string_view text, std::string_view needle, std::size_t from) {
    const std::size_t length = needle.size();
    if (length == 0 || from > text.size() || text.size() - from < length) return std::string_view::npos;
    std::array<std::size_t, 256> shift;
    shift.fill(length);
    for (std::size_t i = 0; i + 1 < length; ++i) shift[Fold(needle[i])] = length - 1 - i;
    const unsigned char lastByte = Fold(needle[length - 1]);
    for (std::size_t at = from; at + length <= text.size();) {
        const unsigned char last = Fold(text[at + length - 1]);
        if (last == lastByte) {
            std::size_t i = 0;
            while (i + 1 < length && Fold(text[at + i]) == Fold(needle[i])) ++i;
            if (i + 1 == length) return at;
        }
        at += shift[last];
    }
    return std::string_view::npos;
}

}  // namespace qv
