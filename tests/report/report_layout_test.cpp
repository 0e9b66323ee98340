// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: the Quorvel developers

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/app_state.h"
#include "report/report_header.h"
#include "report/report_layout.h"
#include "report/report_text.h"

namespace qv {
namespace {

using test::Pad;
using test::ReportTitle;
using test::Split;

// Checks the layout of the printed report: the column headers, the line of one point, the page
// header and the place where a page ends. The tests drive the layout functions through one shared
// state, in which the text grows while PageLineCount follows the position on the page and
// PageNumber the page itself. A writer compares PageLineCount with LastPageLine before each line
// and calls BreakPage when it is past it; BreakPage writes the headings and sets the count for the
// new page. The expected texts are spelled out in full, because the columns depend on exact
// blanks.
const std::string CoordinateHeaderFeet =
    "        Point Num         Description            X (f)        Y (f)     Elev (f)\r\n"
    "        ---------  -------------------------  -----------  -----------  --------";

class ReportLayoutTest : public ::testing::Test {
protected:
    AppState state;
    PointList points;

    ReportLayoutTest() { state.report.Pages.ReportTitleLine = ReportTitle; }

    // Returns the count after the push, which is the index under which points[] gives the new
    // record. The coordinates are lists with one entry per shot; only shot 0 is filled here, so a
    // test of another shot has to set them itself.
    int AddPoint(const std::string& number, const std::string& description, double x, double y, double z,
                 bool isControl = false) {
        PointRecord point;
        point.PointNumber = number;
        point.Description = description;
        point.X = {x};
        point.Y = {y};
        point.Elevation = {z};
        point.IsControl = isControl;
        points.Records.push_back(point);
        return points.Count();
    }

    // The block and HeaderLineCount must change together: the page header prints the one, and the
    // line count of a new page starts from the other.
    void SetHeaderBlock(int lines) {
        state.report.Pages.ReportHeaderBlock.clear();
        for (int i = 0; i < lines; ++i) state.report.Pages.ReportHeaderBlock += Pad("        Job line") + "\r\n";
        state.report.Pages.HeaderLineCount = 4 + lines;
    }

    // What a section writer does: a new page first, then one line per point.
    void WritePointSection(int lines) {
        state.report.Pages.SectionHeading = "SOURCE POINTS COORDINATE LIST (* INDICATES ENABLED CONTROL POINT)";
        // Starting past the last line makes the first pass of the loop break the page, so the
        // section opens with its headings.
        state.report.Pages.PageLineCount = LastPageLine + 1;
        const int index = AddPoint("7", "", 1.0, 2.0, 3.0);
        for (int i = 0; i < lines; ++i) {
            // The check comes before the line, not after it, so a section that exactly fills a
            // page leaves no empty page behind.
            if (state.report.Pages.PageLineCount > LastPageLine) BreakPage(state.setup, state.report, ColumnHeaderKind::CoordinateColumns);
            AppendPointLine(state.report, points[index], 0, true);
        }
    }
};

TEST_F(ReportLayoutTest, ColumnHeadersShowTheUnitsAndTheWeightColumn) {
    EXPECT_EQ(CoordinateColumnHeader(state.report), CoordinateHeaderFeet);
    state.report.Pages.SectionUnits = false;
    EXPECT_EQ(CoordinateColumnHeader(state.report),
              "        Point Num         Description            X (m)        Y (m)     Elev (m)\r\n"
              "        ---------  -------------------------  -----------  -----------  --------");
    EXPECT_EQ(ClosureColumnHeader(state.setup, state.report), Pad("            Point Num    X (m)     Y (m)    Length") + "\r\n" +
                                              Pad("            ---------   -------   -------   ------"));
    // Weights widen both lines of the closure header by nine columns and leave the earlier columns
    // where they were.
    state.setup.UseWeights = true;
    EXPECT_EQ(ClosureColumnHeader(state.setup, state.report),
              Pad("            Point Num    X (m)     Y (m)    Length   Weight") + "\r\n" +
                  Pad("            ---------   -------   -------   ------   ------"));
}

TEST_F(ReportLayoutTest, PointLinesFillTheirColumns) {
    const std::string desc25 = "IRON PIN                 ";
    struct Case {
        const char* name;
        std::string number, description;
        double x, y, z;
        bool isControl, mark;
        int hDecimals, vDecimals;
        std::string expected;
    } const cases[] = {
        {"marked control", "101", "IRON PIN", 1234567.123, 7654321.987, 912.345, true, true, 3, 3,
         "       *101        " + desc25 + "  1234567.123  7654321.987   912.345"},
        {"control not marked", "101", "IRON PIN", 1234567.123, 7654321.987, 912.345, true, false, 3, 3,
         "        101        " + desc25 + "  1234567.123  7654321.987   912.345"},
        {"texts cut", "ABCDEFGHIJKLMN", "ABCDEFGHIJKLMNOPQRSTUVWXYZ1234", 1.0, 2.0, 3.0, false, true, 3, 3,
         "        ABCDEFGHIJKABCDEFGHIJKLMNOPQRSTUVWXY        1.000        2.000     3.000"},
        {"zeros blank", "5", "", 0.0, 0.0, 0.0, false, true, 3, 3,
         "        5          " + std::string(25, ' ') + std::string(13 + 13 + 10, ' ')},
        {"short text moves left", "5", "", 12.5, 100.25, 1.5, false, true, 1, 1,
         "        5          " + std::string(25, ' ') + "        12.5        100.2     1.5"},  // 100.25 ties to 100.2
        {"long elevation keeps its sign", "5", "", 1.0, 2.0, -10000.0, false, true, 3, 4,
         "        5          " + std::string(25, ' ') + "        1.000        2.000-10000.0000"},
        {"long X printed whole", "5", "", 2095000.125, 2.0, 3.0, false, true, 10, 3,
         "        5          " + std::string(25, ' ') + "2095000.1250000000 2.0000000000     3.000"},
    };
    for (const auto& c : cases) {
        const int index = AddPoint(c.number, c.description, c.x, c.y, c.z, c.isControl);
        state.report.HDecimals = c.hDecimals;
        state.report.VDecimals = c.vDecimals;
        const int before = state.report.Pages.PageLineCount;
        // Text already present shows that a point line brings its line end in front of it, so the
        // report never ends with an open empty line.
        state.report.Text = "earlier text";
        AppendPointLine(state.report, points[index], 0, c.mark);
        EXPECT_EQ(state.report.Text, "earlier text\r\n" + c.expected) << c.name;
        EXPECT_EQ(state.report.Pages.PageLineCount, before + 1) << c.name;
    }
}

TEST_F(ReportLayoutTest, ReadsTheGivenShot) {
    const int index = AddPoint("9", "", 0.0, 0.0, 0.0);
    // Three different values, so that reading any shot but the one at index 2, counted from 0,
    // would print another number.
    points[index].X = {5.0, 4.0, 6.0};
    points[index].Y = {5.0, 4.0, 6.0};
    points[index].Elevation = {5.0, 4.0, 6.0};
    AppendPointLine(state.report, points[index], 2, false);
    EXPECT_EQ(state.report.Text,
              "\r\n        9          " + std::string(25, ' ') + "        6.000        6.000     6.000");
}

TEST_F(ReportLayoutTest, BreakPageWritesThePageHeader) {
    SetHeaderBlock(1);
    state.report.Pages.SectionHeading = "SOURCE POINTS COORDINATE LIST";
    BreakPage(state.setup, state.report, ColumnHeaderKind::CoordinateColumns);
    const std::string heading = Pad("        SOURCE POINTS COORDINATE LIST");
    const std::string page1 = ReportTitle + "     Page 1\r\n" + Pad("        Job line") + "\r\n\r\n" + heading +
                              "\r\n\r\n" + CoordinateHeaderFeet;
    EXPECT_EQ(state.report.Text, page1);
    EXPECT_EQ(state.report.Pages.PageNumber, 1);
    // Title, job line, empty line, heading and empty line make 5, and the column header adds 2.
    // The count is one more, 8, because it stands for the next line to be written.
    EXPECT_EQ(state.report.Pages.PageLineCount, 5 + 3);
    EXPECT_EQ(state.report.Pages.SectionHeading, heading);  // kept padded for the next pages

    state.report.Text += "\r\nbody";
    BreakPage(state.setup, state.report, ColumnHeaderKind::CoordinateColumns);
    EXPECT_EQ(state.report.Text, page1 + "\r\nbody\f\r\n" + ReportTitle + "     Page 2\r\n" + Pad("        Job line") +
                                    "\r\n\r\n" + heading + "\r\n\r\n" + CoordinateHeaderFeet);

    // The text is cleared but a form feed is still expected, so it depends on the page number and
    // not on earlier text. Page 10 has one blank fewer before it than page 9 would, which keeps
    // the title line at 80 characters.
    state.report.Pages.PageNumber = 9;
    state.report.Text.clear();
    BreakPage(state.setup, state.report, ColumnHeaderKind::CoordinateColumns);
    EXPECT_EQ(state.report.Text.substr(0, 3 + 80), "\f\r\n" + ReportTitle + "    Page 10");
}

TEST_F(ReportLayoutTest, APageHolds51PointLinesLessTheHeaderBlock) {
    for (const int blockLines : {0, 3}) {
        state.report.Text.clear();
        // Back to 0, so that the next page is the first and no form feed comes before it;
        // otherwise the split below would yield an empty first piece.
        state.report.Pages.PageNumber = 0;
        SetHeaderBlock(blockLines);
        const int perPage = 51 - blockLines;
        // Two full pages and one line more. Without a block, 6 heading lines and 51 points make 57
        // lines; with 3 block lines it is 9 and 48, again 57.
        WritePointSection(2 * perPage + 1);
        const auto pages = Split(state.report.Text, "\f\r\n");
        ASSERT_EQ(pages.size(), 3u) << blockLines;
        for (std::size_t page = 0; page < 2; ++page) {
            const auto lines = Split(pages[page], "\r\n");
            ASSERT_EQ(lines.size(), 57u) << blockLines;
            EXPECT_EQ(lines[0], ReportTitle + "     Page " + std::to_string(page + 1));
            EXPECT_EQ(lines[6 + blockLines - 1], "        ---------  -------------------------  -----------  -----------  --------");
            EXPECT_EQ(lines[56].substr(0, 9), "        7") << "the page ends with a point line";
        }
        EXPECT_EQ(Split(pages[2], "\r\n").size(), 6u + blockLines + 1);
    }
}

TEST_F(ReportLayoutTest, SectionHeadingOfSeveralLinesAndNoColumns) {
    const std::string heading = Pad("        DETAILED SUMMARY") + "\r\n" + Pad("") + "\r\n" + Pad("          Closure:");
    state.report.Pages.SectionHeading = heading;
    state.report.Pages.PageLineCount = 10;
    WriteSectionHeading(state.setup, state.report, ColumnHeaderKind::NoColumns);
    EXPECT_EQ(state.report.Text, heading + "\r\n");
    EXPECT_EQ(state.report.Pages.PageLineCount, 10 + 1 - 2);
    EXPECT_EQ(state.report.Pages.SectionHeading, heading);

    state.report.Text.clear();
    state.report.Pages.SectionHeading.clear();
    WriteSectionHeading(state.setup, state.report, ColumnHeaderKind::ClosureColumns);
    EXPECT_EQ(state.report.Text, ClosureColumnHeader(state.setup, state.report));
    // With no heading the column header opens the text directly, and the count stays at the 9 of
    // the call before although two lines were written.
    EXPECT_EQ(state.report.Pages.PageLineCount, 9);
}

}  // namespace
}  // namespace qv
