// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: the Quorvel developers

#include "core/text.h"

#include <algorithm>

namespace qv {

// Trims, compares and joins byte strings. The comparisons fold both sides through FoldCase, as
// ToUpper does, so they agree with it and do not depend on the locale. TrimBlanks returns a view
// into the caller's text, which must outlive it.
std::string_view TrimBlanks(std::string_view text) {
    const auto first = text.find_first_not_of(' ');
    if (first == std::string_view::npos) return {};
    const auto last = text.find_last_not_of(' ');
    return text.substr(first, last - first + 1);
}

static bool SameIgnoringCase(char a, char b) {
    return FoldCase(static_cast<unsigned char>(a)) == FoldCase(static_cast<unsigned char>(b));
}

bool EqualsIgnoreCase(std::string_view a, std::string_view b) {
    // The sizes are compared first because std::equal reads as many bytes of b as a has.
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), SameIgnoringCase);
}

bool StartsWithIgnoreCase(std::string_view text, std::string_view prefix) {
    return text.size() >= prefix.size() && EqualsIgnoreCase(text.substr(0, prefix.size()), prefix);
}

bool ContainsIgnoreCase(std::string_view text, std::string_view part) {
    return std::search(text.begin(), text.end(), part.begin(), part.end(), SameIgnoringCase) != text.end();
}

std::string ToUpper(std::string_view text) {
    std::string upper(text);
    for (char& c : upper) c = static_cast<char>(FoldCase(static_cast<unsigned char>(c)));
    return upper;
}

std::string NamesOfCount(const std::vector<std::string>& firstNames, std::size_t count) {
    std::string names;
    const std::size_t named = firstNames.size();
    for (std::size_t n = 0; n < named; ++n) {
        // The word "and" precedes the last name only when the names cover the whole count;
        // otherwise it is kept for the rest: two names of 5 give "1, 2 and 3 more".
        if (n > 0) names += n + 1 == named && named == count ? " and " : ", ";
        names += firstNames[n];
    }
    if (count > named) names += " and " + std::to_string(count - named) + " more";
    return names;
}

std::string JoinLines(const std::vector<std::string>& lines) {
    std::string text;
    for (const std::string& line : lines) text += (text.empty() ? "" : "\n") + line;
    return text;
}

}  // namespace qv
