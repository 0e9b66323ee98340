// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: the Quorvel developers

#include "core/app_state.h"
#include "report/quality_appendix.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "report/apply_transformation.h"
#include "report/printed_pages.h"
#include "report/report_header.h"
#include "report_text.h"
#include "support/control_pairs.h"
#include "transform/control_points.h"
#include "transform/solver.h"

namespace qv {
namespace {

using test::Pad;
using test::ReportTitle;

const std::string Heading = Pad("        QUALITY OF THE FOUR-PARAMETER TRANSFORMATION") + "\r\n\r\n" +
                            Pad("          Closures and point tests of every common control point:");
// The table keeps the report's left margin of eight blanks.
const std::string ColumnTitles =
    Pad("                                             Redun- Closure") + "\r\n" +
    "        Point Num Used Weight  dX (m)  dY (m) dancy if dis.       T p-value Flag\r\n" +
    "        --------- ---- ------  ------  ------ ----- -------       - ------- ----";

// A grid of columns x rows control points, the last disabled and point 7
// off by a blunder, solved with weights on (point 2 weighs 2.5), after a
// previous section that left room on its page.
AppState SolvedGrid(int columns, int rows) {
    AppState state = test::WithEmptyHeader(test::StateWithPairs(test::NoisyGrid(columns, rows, {{6, 0.10, -0.08}})));
    DisableControlPoint(state.session, columns * rows);
    state.session.ControlPoints[1].Weight = 2.5;
    state.setup.UseWeights = true;
    state.setup.TransformMethod = TransformKind::Four;
    state.options.TgtUnits = false;
    SolveTransformation(state.session, state.setup, state.analysis);
    state.report.Text = "X";
    state.report.Pages.PageNumber = 1;
    state.report.Pages.PageLineCount = 20;
    return state;
}

// The margin and the point number field of the table line of point n (0-based).
std::string PointField(std::size_t n) {
    return Pad("        P" + std::to_string(n + 1)).substr(0, 17);
}

// The lines of the report's pages after the first, without the top margin.
std::vector<std::vector<std::string>> PagesAfterTheFirst(const std::string& report) {
    std::vector<std::vector<std::string>> pages;
    const std::vector<std::string_view> printed = PrintedPages(report);
    for (std::size_t n = 1; n < printed.size(); ++n) {
        const std::vector<std::string_view> lines = PrintedPageLines(printed[n]);
        pages.emplace_back(lines.begin() + PrintedTopMarginLines, lines.end());
    }
    return pages;
}

TEST(QualityAppendix, StartsAPageWithTheTableOfEveryControlPoint) {
    AppState state = SolvedGrid(5, 4);
    WriteQualityAppendix(state.options, state.session, state.setup, state.analysis, state.search, state.report);
    const std::string& text = state.report.Text;
    ASSERT_TRUE(text.starts_with("X\f\r\n" + ReportTitle + "     Page 2\r\n\r\n" + Heading + "\r\n" + ColumnTitles +
                                 "\r\n"))
        << text;
    const std::vector<std::string> lines =
        test::SplitLines(text.substr(text.find(ColumnTitles) + ColumnTitles.size() + 2));
    ASSERT_GE(lines.size(), 20u);
    for (std::size_t n = 0; n < 20; ++n) EXPECT_EQ(lines[n].substr(0, 17), PointField(n));
    // Fields by their columns: used from 17, weight from 22, the test from 45, the flag from 76.
    EXPECT_EQ(lines[1].substr(17, 12), "  yes    2.5");
    EXPECT_EQ(lines[6].substr(76), "B   ");
    EXPECT_EQ(lines[5].substr(76), "    ");
    // The disabled point: its check closure, no test.
    EXPECT_EQ(lines[19].substr(17, 12), "   no      1");
    EXPECT_EQ(lines[19].substr(45), std::string(35, ' '));
    EXPECT_NE(text.find("Point P7 is the likely blunder (T = "), std::string::npos) << text;
    EXPECT_NE(text.find(Pad("          Degrees of freedom:                 34")), std::string::npos) << text;
    EXPECT_NE(text.find(Pad("          Significance level:                 0.05")), std::string::npos) << text;
    EXPECT_NE(text.find(Pad("          Level of each point test:           0.00263")), std::string::npos) << text;
    EXPECT_EQ(text.find("A-priori"), std::string::npos);
}

// Every line of the appendix is 80 characters; no page holds more than 57
// lines; each page repeats the heading, and a page of the table its column
// titles; every point is in the table once, in order; the figures of the fit
// follow on the page where they fit whole. With 45 points the table ends too
// low for them; with 150 it runs over four pages.
TEST(QualityAppendix, BreaksPagesAsTheReportDoes) {
    const struct {
        int columns, rows;
        std::size_t tablePages;
        std::size_t pages;
    } cases[] = {{9, 5, 1, 2}, {15, 10, 4, 4}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.columns * c.rows);
        AppState state = SolvedGrid(c.columns, c.rows);
        WriteQualityAppendix(state.options, state.session, state.setup, state.analysis, state.search, state.report);
        const auto pages = PagesAfterTheFirst(state.report.Text);
        ASSERT_EQ(pages.size(), c.pages);
        std::vector<std::string> points;
        for (std::size_t n = 0; n < pages.size(); ++n) {
            SCOPED_TRACE("page " + std::to_string(n + 2));
            const std::vector<std::string>& page = pages[n];
            EXPECT_LE(page.size(), 57u);
            EXPECT_EQ(page[0], ReportTitle + "     Page " + std::to_string(n + 2));
            EXPECT_EQ(page[2], Pad("        QUALITY OF THE FOUR-PARAMETER TRANSFORMATION"));
            for (const std::string& line : page) EXPECT_TRUE(line.empty() || line.size() == 80) << line;
            if (n >= c.tablePages) continue;
            EXPECT_EQ(page[5] + "\r\n" + page[6] + "\r\n" + page[7], ColumnTitles);
            for (std::size_t i = 8; i < page.size() && page[i].starts_with("        P"); ++i)
                points.push_back(page[i].substr(0, 17));
        }
        ASSERT_EQ(points.size(), static_cast<std::size_t>(c.columns * c.rows));
        for (std::size_t i = 0; i < points.size(); ++i) EXPECT_EQ(points[i], PointField(i));
        // A full page of the table holds 49 points under its 8 lines of headings.
        if (c.tablePages > 1) {
            EXPECT_EQ(pages[0].size(), 57u);
        }
        const std::vector<std::string>& last = pages.back();
        EXPECT_EQ(std::count(last.begin(), last.end(), Pad("          Degrees of freedom:                 " +
                                                            std::to_string(2 * (c.columns * c.rows - 1) - 4))),
                  1);
        EXPECT_EQ(state.report.Pages.PageNumber, static_cast<int>(c.pages) + 1);
        EXPECT_EQ(state.report.Pages.PageLineCount, static_cast<int>(last.size()) + 1);
    }
}

// With a standard deviation given, the global test is written, and the
// warnings of the fit are: here the source is in feet against a target in
// metres.
TEST(QualityAppendix, WritesTheGlobalTestAndTheWarnings) {
    std::vector<test::PairCoordinates> pairs = test::NoisyGrid(3, 3);
    for (std::size_t k = 0; k < pairs.size(); ++k) {
        test::PairCoordinates& p = pairs[k];
        p.xTarget = 52000 + 0.3048 * p.xSource + 0.002 * std::sin(1.3 * static_cast<double>(k));
        p.yTarget = 71000 + 0.3048 * p.ySource + 0.002 * std::cos(1.9 * static_cast<double>(k));
    }
    AppState state = test::WithEmptyHeader(test::StateWithPairs(pairs));
    state.setup.TransformMethod = TransformKind::Four;
    state.setup.FitTests.Sigma = 0.002;
    SolveTransformation(state.session, state.setup, state.analysis);
    WriteQualityAppendix(state.options, state.session, state.setup, state.analysis, state.search, state.report);
    const std::string& text = state.report.Text;
    EXPECT_NE(text.find(Pad("          A-priori standard deviation:        0.002")), std::string::npos) << text;
    EXPECT_NE(text.find("          Global test (chi-square):           "), std::string::npos) << text;
    EXPECT_NE(text.find("          Warning: The scale factor 0.30"), std::string::npos)
        << text;
    // The detectable blunder, sized for the point test at 0.05 / 9 with a
    // power of 0.80: lambda = 15.3816 (Python: the non-central chi-square of 2
    // degrees of freedom as a Poisson mixture of central ones, by bisection);
    // at a corner r = 1 - 1/9 - 5000/30000, so 0.002 sqrt(15.3816 / r) = 0.0092.
    EXPECT_NE(text.find("          Largest detectable blunder:         0.0092 (point P"), std::string::npos) << text;
    EXPECT_NE(text.find("the non-centrality 15.38 of chi-square"), std::string::npos) << text;
}

// A standard deviation and a level too small for ten decimals keep their
// digits, and the tests left out say why.
TEST(QualityAppendix, TinyFiguresKeepTheirDigits) {
    AppState state = test::WithEmptyHeader(test::StateWithPairs(test::NoisyGrid(3, 3)));
    state.setup.TransformMethod = TransformKind::Four;
    state.setup.FitTests.Sigma = 1e-160;
    state.setup.FitTests.Alpha = 2e-9;
    SolveTransformation(state.session, state.setup, state.analysis);
    WriteQualityAppendix(state.options, state.session, state.setup, state.analysis, state.search, state.report);
    const std::string& text = state.report.Text;
    EXPECT_NE(text.find(Pad("          A-priori standard deviation:        1e-160")), std::string::npos) << text;
    EXPECT_NE(text.find(Pad("          Significance level:                 2e-09")), std::string::npos) << text;
    EXPECT_NE(text.find("          The points cannot be tested: the closures or weights are too large"),
              std::string::npos)
        << text;
}

TEST(QualityAppendix, IsWrittenOnlyWhenAsked) {
    AppState plain = test::StateWithPairs(test::NoisyGrid(4, 3, {{6, 0.10, -0.08}}));
    BuildReportHeader(plain.surroundings, plain.options, plain.session, plain.report);
    plain.setup.TransformMethod = TransformKind::Four;
    AppState asked = plain;
    asked.setup.QualityAppendix = true;
    ASSERT_EQ(ApplyTransformation(plain.options, plain.session, plain.setup, plain.analysis, plain.search, plain.report), "");
    ASSERT_EQ(ApplyTransformation(asked.options, asked.session, asked.setup, asked.analysis, asked.search, asked.report), "");
    EXPECT_EQ(plain.report.Text.find("QUALITY OF THE"), std::string::npos);
    const std::size_t appendix = asked.report.Text.find("QUALITY OF THE FOUR-PARAMETER TRANSFORMATION");
    ASSERT_NE(appendix, std::string::npos);
    // Up to the appendix's page the reports are the same, and after it the
    // transformed points follow.
    const std::size_t pageStart = asked.report.Text.rfind('\f', appendix);
    EXPECT_EQ(asked.report.Text.substr(0, pageStart), plain.report.Text.substr(0, pageStart));
    EXPECT_NE(asked.report.Text.find("TRANSFORMED POINTS COORDINATE LIST", appendix), std::string::npos);
}

TEST(QualityAppendix, WrapsWordsWithinEightyColumns) {
    const std::string indent(10, ' ');
    const std::string seventy(70, 'a');
    const struct {
        std::string text;
        std::vector<std::string> lines;
    } cases[] = {
        {"", {}},
        {"one two", {indent + "one two"}},
        {seventy, {indent + seventy}},
        {seventy + " b", {indent + seventy, indent + "b"}},
        {"b " + seventy, {indent + "b", indent + seventy}},
        {seventy + "a", {indent + seventy + "a"}},
        {"x  y ", {indent + "x y"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(WrapWords(c.text, indent), c.lines);
    }
}

}  // namespace
}  // namespace qv
