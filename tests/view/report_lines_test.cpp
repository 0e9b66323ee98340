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

}  // namespace
}  // namespace qv
