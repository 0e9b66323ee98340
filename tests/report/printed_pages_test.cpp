// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: the Quorvel developers

#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <vector>

#include "report/printed_pages.h"

namespace qv {
namespace {

using Views = std::vector<std::string_view>;

TEST(PrintedPages, CutsAtEachFormFeedAndSkipsTheFormFeedWithItsLineEnd) {
    struct Case {
        std::string report;
        Views pages;
    } const cases[] = {
        {"", {}},
        {"one\r\nline", {"one\r\nline"}},
        {"one\f\r\ntwo\r\nlines\f\r\nthree", {"one", "two\r\nlines", "three"}},
        // The last page ends without a form feed; a form feed at the very end adds no page.
        {"one\f\r\ntwo\f\r\n", {"one", "two"}},
        {"one\f", {"one"}},
        // A form feed without a line end after it skips only itself; an empty page stays a page.
        {"one\ftwo", {"one", "two"}},
        {"\f\r\none", {"", "one"}},
    };
    for (const auto& c : cases) EXPECT_EQ(PrintedPages(c.report), c.pages) << c.report;
}

TEST(PrintedPages, APageStartsWithFourEmptyLinesAndKeepsItsLineEnds) {
    struct Case {
        std::string page;
        Views lines;
    } const cases[] = {
        {"", {"", "", "", ""}},
        {"title\r\n\r\n  body", {"", "", "", "", "title", "", "  body"}},
        {"lf\nends\r\n", {"", "", "", "", "lf", "ends"}},
        {"two\r\n\r\n", {"", "", "", "", "two", ""}},
    };
    for (const auto& c : cases) EXPECT_EQ(PrintedPageLines(c.page), c.lines) << c.page;
}

}  // namespace
}  // namespace qv
