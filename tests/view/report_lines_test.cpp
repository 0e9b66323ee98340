// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: the Quorvel developers

#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <vector>

#include "view/report_lines.h"

namespace qv {
namespace {

std::vector<std::string_view> AllLines(const ReportLines& lines) {
    std::vector<std::string_view> all;
    for (std::size_t i = 0; i < lines.Count(); ++i) all.push_back(lines.Line(i));
    return all;
}

TEST(ReportLines, LinesEndAtLineFeedsAndAFormFeedStartsALineOfItsOwn) {
    struct Case {
        std::string text;
        std::vector<std::string_view> lines;
        std::vector<bool> pageBreaks;
    } const cases[] = {
        {"", {""}, {false}},
        {"one", {"one"}, {false}},
        {"one\r\ntwo\nthree\r\n", {"one", "two", "three", ""}, {false, false, false, false}},
        // The report's page break: a form feed after the last line of a page, then CR LF.
        {"end of page\f\r\ntitle", {"end of page", "\f", "title"}, {false, true, false}},
        {"a\r\n\f\r\nb\f\fc", {"a", "\f", "b", "\f", "\fc"}, {false, true, false, true, true}},
        {"\f", {"\f"}, {true}},
    };
    for (const auto& c : cases) {
        const ReportLines lines(c.text);
        EXPECT_EQ(AllLines(lines), c.lines) << c.text;
        for (std::size_t i = 0; i < c.pageBreaks.size() && i < lines.Count(); ++i)
            EXPECT_EQ(lines.IsPageBreak(i), c.pageBreaks[i]) << c.text << " line " << i;
    }
}

TEST(ReportLines, FindsTheLineOfAnOffsetAndTheLongestLine) {
    const std::string text = "ab\r\nlonger\f\r\nc";
    const ReportLines lines(text);
    ASSERT_EQ(lines.Count(), 4u);
    EXPECT_EQ(lines.LongestLine(), 6u);
    // Offsets: "ab" 0-1, CR LF 2-3, "longer" 4-9, form feed 10, CR LF 11-12, "c" 13, end 14.
    const std::size_t lineOf[] = {0, 0, 0, 0, 1, 1, 1, 1, 1, 1, 2, 2, 2, 3, 3};
    for (std::size_t offset = 0; offset <= text.size(); ++offset)
        EXPECT_EQ(lines.LineOf(offset), lineOf[offset]) << offset;
    EXPECT_EQ(lines.Start(2), 10u);
    EXPECT_EQ(lines.Start(3), 13u);
}

TEST(ReportLines, CountsCharactersAsTheLinesWithOneLineEndBetweenThem) {
    struct Case {
        std::string text;
        std::vector<std::size_t> characterStarts;
        std::size_t characterCount;
    } const cases[] = {
        {"", {0}, 0},
        {"one\r\n", {0, 4}, 4},  // "one\n"
        // "ab\nlonger\n\f\nc": CR LF is one line end, and a form feed that
        // starts a line gets one before it.
        {"ab\r\nlonger\f\r\nc", {0, 3, 10, 12}, 13},
        {"a\nb\f\fc", {0, 2, 4, 6}, 8},  // "a\nb\n\f\n\fc"
    };
    for (const auto& c : cases) {
        const ReportLines lines(c.text);
        ASSERT_EQ(lines.Count(), c.characterStarts.size()) << c.text;
        for (std::size_t i = 0; i < lines.Count(); ++i) EXPECT_EQ(lines.CharacterStart(i), c.characterStarts[i]) << c.text;
        EXPECT_EQ(lines.CharacterCount(), c.characterCount) << c.text;
    }

    const ReportLines lines("ab\r\nlonger\f\r\nc");
    // "ab" 0-1, line end 2, "longer" 3-8, line end 9, form feed 10, line end 11, "c" 12, end 13.
    const std::size_t lineOf[] = {0, 0, 0, 1, 1, 1, 1, 1, 1, 1, 2, 2, 3, 3};
    for (std::size_t offset = 0; offset <= 13; ++offset) EXPECT_EQ(lines.LineOfCharacter(offset), lineOf[offset]) << offset;
}

}  // namespace
}  // namespace qv
