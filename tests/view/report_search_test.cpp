// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: the Quorvel developers

#include <gtest/gtest.h>

#include <cctype>
#include <string>
#include <string_view>

#include "view/report_search.h"

namespace qv {
namespace {

constexpr auto None = std::string_view::npos;

TEST(FindIgnoringCase, FindsTheFirstOccurrenceFromThePositionWithLetterCaseIgnored) {
    struct Case {
        std::string text, needle;
        std::size_t from, found;
    } const cases[] = {
        {"Transformed Points", "points", 0, 12},
        {"Transformed Points", "POINTS", 0, 12},
        {"abcabc", "ABC", 1, 3},
        {"abcabc", "abc", 3, 3},
        {"abcabc", "abc", 4, None},
        {"aaab", "aab", 0, 1},
        {"x", "x", 0, 0},
        {"x", "xy", 0, None},
        {"x", "", 0, None},
        {"x", "x", 2, None},
        // Latin-1 capitals fold to their small letters, the multiplication sign does not.
        {"Stra\xDF" "e \xC9TAT", "\xE9tat", 0, 7},
        {"\xD7", "\xF7", 0, None},
        // Horspool's shift table with a repeated letter in the needle.
        {"ababbabab", "BABA", 0, 4},
    };
    for (const auto& c : cases)
        EXPECT_EQ(FindIgnoringCase(c.text, c.needle, c.from), c.found) << c.text << " / " << c.needle;
}

TEST(FindIgnoringCase, AgreesWithAPlainSearchOverEveryStart) {
    // An independent search of a lower-cased copy.
    const std::string text = "The Quick brown FOX jumps over the lazy dog; the quick BROWN fox.";
    std::string lower = text;
    for (char& c : lower) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    for (const std::string needle : {"the", "quick brown", "fox", "o", "dog;", "x."})
        for (std::size_t from = 0; from <= text.size(); ++from)
            EXPECT_EQ(FindIgnoringCase(text, needle, from), lower.find(needle, from)) << needle << " " << from;
}

}  // namespace
}  // namespace qv
