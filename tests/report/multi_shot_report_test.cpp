// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: the Quorvel developers

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/app_state.h"
#include "report/multi_shot_report.h"
#include "report/report_text.h"

namespace qv {
namespace {

using test::ReportTitle;

// Checks WriteMultiShotReport, which lists the readings, mean and closure errors of points read
// more than once. The fixture builds point lists by hand in the form the writer expects, and the
// tests compare whole pages, or chosen lines of them, with expected text. PageTop, Append and Join
// assemble that text, with a form feed between pages. The writer carries on from the counters in
// report.Pages, so consecutive calls on one state continue the same report, and a test that loops
// has to reset the state itself.
const std::string JobLine = "        T.H.:123                                                                ";
const std::string ColumnsFeet1 = "        Point Num         Description            X (f)        Y (f)     Elev (f)";
const std::string ColumnsMetres1 = "        Point Num         Description            X (m)        Y (m)     Elev (m)";
const std::string Columns2 = "        ---------  -------------------------  -----------  -----------  --------";
// The trailing blanks belong to the expected line, as the comparisons are exact.
const std::string StubSourceHeading =
    "        SOURCE POINTS STUBBED COORDINATES REPORT                                ";
const std::string StubTargetHeading =
    "        TARGET POINTS STUBBED COORDINATES REPORT                                ";

// One reading. A zero stands for a missing value: a zero z means no elevation, and a zero x or y
// means no position.
struct Shot {
    double x, y, z;
};

// Puts the separator between lines only, so the result has no break at its end, which is how the
// report text ends too. An empty vector gives an empty string.
std::string Join(const std::vector<std::string>& lines, const std::string& separator) {
    std::string text;
    for (std::size_t i = 0; i < lines.size(); ++i) text += (i ? separator : "") + lines[i];
    return text;
}

using test::Split;

// The page header lines up to the column headers.
std::vector<std::string> PageTop(int page, bool withJobLine, const std::string& heading,
                                 const std::string& columns1 = ColumnsFeet1) {
    // Gives six lines, or seven with the job line. The writer's own count stands at 7 or 8 at that
    // point, one more than the lines listed here.
    std::vector<std::string> lines{ReportTitle + "     Page " + std::to_string(page)};
    if (withJobLine) lines.push_back(JobLine);
    // The two empty strings are the blank lines around the heading.
    for (const std::string& line : {std::string(), heading, std::string(), columns1, Columns2})
        lines.push_back(line);
    return lines;
}

void Append(std::vector<std::string>& lines, const std::vector<std::string>& more) {
    lines.insert(lines.end(), more.begin(), more.end());
}

// Holds one report state and one point list per test, with helpers that fill the list. The tests
// with two sections pass lists of their own to AddPoint instead.
class MultiShotReportTest : public ::testing::Test {
protected:
    AppState state;
    PointList points;

    // Only the title is set, so by default a page header has no job line and the line count of a
    // new page starts at 7.
    MultiShotReportTest() { state.report.Pages.ReportTitleLine = ReportTitle; }

    void UseJobLine() {
        // The block carries its own line break, and the header line count has to be set along with
        // it: the page breaks depend on the count, not on the text. Pages then start at 8.
        state.report.Pages.ReportHeaderBlock = JobLine + "\r\n";
        state.report.Pages.HeaderLineCount = 5;
    }

    // A point of the list with its readings and their mean as the merge
    // leaves them; a reading carries a position when X and Y are not 0.
    void AddPoint(PointList& list, const std::string& number, const std::string& description,
                  const std::vector<Shot>& shots, Shot mean) {
        PointRecord point;
        point.PointNumber = number;
        point.Description = description;
        // Counts all readings, whichever kind they are. Point 105 below has a ShotCount of 3, with
        // 2 horizontal readings and 1 vertical.
        point.ShotCount = static_cast<int>(shots.size());
        // Slot 0 takes the mean, and the readings follow from slot 1 in the order given. The mean
        // is passed in by the test and not computed here, so it has to agree with the readings.
        point.X = {mean.x};
        point.Y = {mean.y};
        point.Elevation = {mean.z};
        for (const Shot& s : shots) {
            point.X.push_back(s.x);
            point.Y.push_back(s.y);
            point.Elevation.push_back(s.z);
            // Both coordinates must be nonzero for a position to count, so a test reading that
            // lies on an axis would be taken as having none.
            if (s.x != 0.0 && s.y != 0.0) ++point.HorizontalShotCount;
            if (s.z != 0.0) ++point.VerticalShotCount;
        }
        list.Records.push_back(point);
        // Links the previous record to the new one. This has to come after the append, when
        // Count() already includes the new point; without the link a walk along the list would
        // never reach it.
        list[list.Count() - 1].Next = list.Count();
    }

    void Add(const std::string& number, const std::vector<Shot>& shots, Shot mean, const std::string& description = "") {
        AddPoint(points, number, description, shots, mean);
    }

    // n readings at one place, both kinds.
    void AddSamePlace(const std::string& number, int n) {
        // Since the mean equals each reading, all closures and deviations come out as 0.0000, and
        // the tests using this can concentrate on line counts. Three or more readings also bring
        // the standard deviation line.
        Add(number, std::vector<Shot>(static_cast<std::size_t>(n), Shot{10.0, 20.0, 30.0}), {10.0, 20.0, 30.0});
    }
};

// Expected figures worked out by hand and checked with python3.
TEST_F(MultiShotReportTest, ReadingsMeanAndClosureOfEachPointReadMoreThanOnce) {
    // The extra header line makes both pages of this test start at a count of 8 instead of 7.
    UseJobLine();
    Add("100", {{1.0, 2.0, 3.0}}, {1.0, 2.0, 3.0});  // read once: not reported
    // The distances from the mean are 0, 0.05 and 0.05. Their average is 0.1 / 3 = 0.0333, and the
    // deviation divides by one less than the readings: the square root of 0.005 / 2 is 0.0500. The
    // elevations give 0.04 / 3 = 0.0133 and 0.0200 in the same way.
    Add("101", {{5000.0, 3000.0, 100.0}, {5000.03, 3000.04, 100.02}, {4999.97, 2999.96, 99.98}},
        {5000.0, 3000.0, 100.0}, "IRON PIN");
    // Each reading lies half of 0.5 from the mean, hence 0.2500. With only two readings the
    // standard deviation line is left out.
    Add("102", {{1000.0, 2000.0, 50.0}, {1000.3, 2000.4, 50.01}}, {1000.15, 2000.2, 50.005});
    // No elevations, so the vertical part of the closure and deviation lines is blank but keeps
    // its width. The distances 0, 1 and 1 give 0.6667 and 1.0000.
    Add("103", {{200.0, 300.0, 0.0}, {200.6, 300.8, 0.0}, {199.4, 299.2, 0.0}}, {200.0, 300.0, 0.0});
    // A point with elevations only gets no reading lines and no mean line, just its closure: both
    // elevations are 0.1 from 12.6.
    Add("104", {{0.0, 0.0, 12.5}, {0.0, 0.0, 12.7}}, {0.0, 0.0, 12.6});
    // Two positions and one elevation: the elevation-only reading stays out of the horizontal sums.
    Add("105", {{1000.0, 2000.0, 0.0}, {1000.3, 2000.4, 0.0}, {0.0, 0.0, 50.0}}, {1000.15, 2000.2, 50.0});
    // Negative coordinates count like any others.
    Add("106", {{-100.0, -200.0, -5.0}, {-100.06, -200.08, -5.03}, {-99.94, -199.92, -4.97}},
        {-100.0, -200.0, -5.0}, "NEG");
    // The closure of 12.3456 has two digits before the point, one more than the other points here,
    // and must not be cut.
    Add("107", {{1000.0, 2000.0, 10.0}, {1024.6912, 2000.0, 10.5}}, {1012.3456, 2000.0, 10.25});

    WriteMultiShotReport(state.setup, state.report, points, "SOURCE");

    std::vector<std::string> page1 = PageTop(1, true, StubSourceHeading);
    // An empty line separates two points on the same page. None follows 106, because the next
    // point starts a new page.
    Append(page1, {
        "        101        IRON PIN                      5000.000     3000.000   100.000",
        "        101        IRON PIN                      5000.030     3000.040   100.020",
        "        101        IRON PIN                      4999.970     2999.960    99.980",
        "                   Mean Computed Coordinate      5000.000     3000.000   100.000",
        "                   Mean Closure Error:   Horizontal = 0.0333   Vertical = 0.0133",
        "                   Standard Deviation:   Horizontal = 0.0500   Vertical = 0.0200",
        "",
        "        102                                      1000.000     2000.000    50.000",
        "        102                                      1000.300     2000.400    50.010",
        "                   Mean Computed Coordinate      1000.150     2000.200    50.005",
        "                   Mean Closure Error:   Horizontal = 0.2500   Vertical = 0.0050",
        "",
        "        103                                       200.000      300.000          ",
        "        103                                       200.600      300.800          ",
        "        103                                       199.400      299.200          ",
        "                   Mean Computed Coordinate       200.000      300.000          ",
        "                   Mean Closure Error:   Horizontal = 0.6667                    ",
        "                   Standard Deviation:   Horizontal = 1.0000                    ",
        "",
        "                   Mean Closure Error:                         Vertical = 0.1000",
        "",
        "        105                                      1000.000     2000.000          ",
        "        105                                      1000.300     2000.400          ",
        "        105                                                               50.000",
        "                   Mean Computed Coordinate      1000.150     2000.200    50.000",
        "                   Mean Closure Error:   Horizontal = 0.2500                    ",
        "",
        "        106        NEG                           -100.000     -200.000    -5.000",
        "        106        NEG                           -100.060     -200.080    -5.030",
        "        106        NEG                            -99.940     -199.920    -4.970",
        "                   Mean Computed Coordinate      -100.000     -200.000    -5.000",
        "                   Mean Closure Error:   Horizontal = 0.0667   Vertical = 0.0200",
        "                   Standard Deviation:   Horizontal = 0.1000   Vertical = 0.0300",
    });
    // The line count after 106 is 59 (8 after the page header, then 10, 7,
    // 10, 5, 9 and 10): no room for the two readings of 107.
    std::vector<std::string> page2 = PageTop(2, true, StubSourceHeading);
    // The fit is tested before a point starts: 59 + 2 is over 57. Point 106 began at 49, where its
    // 3 readings still fitted, and so it stayed whole on the first page although the count passed
    // 57 by its end.
    Append(page2, {
        "        107                                      1000.000     2000.000    10.000",
        "        107                                      1024.691     2000.000    10.500",
        "                   Mean Computed Coordinate      1012.346     2000.000    10.250",
        "                   Mean Closure Error:   Horizontal = 12.3456   Vertical = 0.2500",
    });
    // The break between pages is a form feed followed by a line break, and nothing follows the
    // last line of the report.
    EXPECT_EQ(state.report.Text, Join(page1, "\r\n") + "\f\r\n" + Join(page2, "\r\n"));
    EXPECT_EQ(state.report.Pages.PageNumber, 2);
    // The count restarts with the new page and goes up by the 2 readings, 3, and the 2 readings
    // again. It is therefore higher than the number of lines printed.
    EXPECT_EQ(state.report.Pages.PageLineCount, 8 + 2 + 3 + 2);
}

TEST_F(MultiShotReportTest, ABlockStartsANewPageWhenItsReadingsLeaveNoRoom) {
    // Without header block lines a page starts at line count 7 and each point
    // of two readings adds 2 + 3 + 2: after six of them the count is 49.
    for (const int n : {8, 9}) {
        // The fixture is rebuilt for each test but not for each pass of this loop, so state and
        // list are replaced here and the title has to be set again.
        state = AppState();
        points = PointList();
        state.report.Pages.ReportTitleLine = ReportTitle;
        for (int i = 1; i <= 6; ++i) AddSamePlace("P" + std::to_string(i), 2);
        // With 8 readings 49 + 8 = 57 still fits; with 9 the sum is 58 and the block moves to page
        // 2.
        AddSamePlace("LAST", n);
        WriteMultiShotReport(state.setup, state.report, points, "SOURCE");
        const auto pages = Split(state.report.Text, "\f\r\n");
        // Stops the test on a wrong page count, since the lines below index into the last page.
        ASSERT_EQ(pages.size(), n == 8 ? 1u : 2u) << n;
        const auto lastPage = Split(pages.back(), "\r\n");
        if (n == 9) {
            EXPECT_EQ(lastPage[0], ReportTitle + "     Page 2");
            EXPECT_EQ(lastPage[2], StubSourceHeading);
            // Index 6 is the first line after the six header lines, so the block moved as a whole
            // and left no reading on the page before.
            EXPECT_EQ(lastPage[6].substr(0, 12), "        LAST");
        }
        EXPECT_EQ(lastPage.back(), "                   Standard Deviation:   Horizontal = 0.0000   Vertical = 0.0000");
        // For 8 readings this is 49 + 8 + 3 + 8 + 1 = 69, for 9 it is 7 + 9 + 3 + 9 + 1 = 29. The
        // final 1 is the standard deviation line.
        EXPECT_EQ(state.report.Pages.PageLineCount, n == 8 ? 49 + n + 3 + n + 1 : 7 + n + 3 + n + 1) << n;
    }
}

TEST_F(MultiShotReportTest, APointOfHundredsOfReadingsIsReportedWholeAcrossPages) {
    std::vector<Shot> shots;
    // Odd and even readings lie on opposite sides of the mean, each 0.5 away in position and 0.5
    // in elevation, so the mean and both closures are known without adding up 300 values.
    for (int j = 1; j <= 300; ++j)
        shots.push_back(j % 2 ? Shot{1000.3, 2000.4, 100.5} : Shot{999.7, 1999.6, 99.5});
    Add("BIG", shots, {1000.0, 2000.0, 100.0});
    // A second point shows that the report carries on properly after a block that took several
    // pages.
    AddSamePlace("NEXT", 2);
    WriteMultiShotReport(state.setup, state.report, points, "SOURCE");

    // 51 reading lines fill a page under a six-line page header; the last 45
    // readings, the mean and the closure lines make the sixth page.
    const auto pages = Split(state.report.Text, "\f\r\n");
    // Five full pages hold 5 * 51 = 255 readings and the sixth the other 45; NEXT then begins the
    // seventh.
    ASSERT_EQ(pages.size(), 7u);
    int readings = 0;
    for (std::size_t p = 0; p < pages.size(); ++p) {
        const auto lines = Split(pages[p], "\r\n");
        EXPECT_EQ(lines[0], ReportTitle + "     Page " + std::to_string(p + 1));
        EXPECT_EQ(lines[2], StubSourceHeading);
        EXPECT_EQ(lines[5], Columns2);
        // A match at position 0 means that the line starts with the point number, so mean and
        // closure lines are not counted.
        for (const std::string& line : lines) readings += line.rfind("        BIG", 0) == 0 ? 1 : 0;
        // A full page is 6 + 51 = 57 lines. The sixth adds mean, closure and deviation to its
        // readings; the last has two readings, a mean and a closure.
        const std::size_t expectedLines = p < 5 ? 57 : p == 5 ? 6 + 45 + 3 : 6 + 2 + 2;
        EXPECT_EQ(lines.size(), expectedLines) << "page " << p + 1;
    }
    // The sum over all pages shows that no reading was lost or repeated at a page break.
    EXPECT_EQ(readings, 300);
    const auto sixth = Split(pages[5], "\r\n");
    // Reading 256 is even, so it must show the lower of the two positions; an odd neighbour would
    // show 1000.300.
    EXPECT_EQ(sixth[6], "        BIG                                       999.700     1999.600    99.500");  // reading 256
    EXPECT_EQ(sixth[51], "                   Mean Computed Coordinate      1000.000     2000.000   100.000");
    EXPECT_EQ(sixth[52], "                   Mean Closure Error:   Horizontal = 0.5000   Vertical = 0.5000");
    // The divisor is 299 and not 300: the square root of 300 * 0.25 / 299 is 0.5008, which sets it
    // apart from the mean closure of 0.5000.
    EXPECT_EQ(sixth[53], "                   Standard Deviation:   Horizontal = 0.5008   Vertical = 0.5008");
    EXPECT_EQ(Split(pages[6], "\r\n")[6].substr(0, 12), "        NEXT");
}

// A value too long for its field takes the label's leading blanks (the
// vertical label keeps one), then widens the field: numbers and labels keep
// all their characters.
TEST_F(MultiShotReportTest, NumbersAndLabelsKeepAllTheirCharacters) {
    // Mean closures of 12.3456 horizontally and 12.5 vertically.
    Add("TWELVE", {{1.0, 1.0, 1.0}, {25.6912, 1.0, 26.0}}, {13.3456, 1.0, 13.5});
    // Readings of a point 198696.6571 feet apart, as from a file of the other system.
    Add("OTHER", {{1.0, 1.0, 1.0}, {397394.3142, 1.0, 1.0}}, {198697.6571, 1.0, 1.0});
    // The sizes are chosen so that a double holds these values exactly: 2e15 + 1 is below 2^53,
    // and the expected digits are therefore exact and not subject to rounding.
    Add("FAR", {{1.0, 1.0, 1.0}, {246913579.25, 1.0, 2e15 + 1}}, {123456790.125, 1.0, 1e15 + 1});
    WriteMultiShotReport(state.setup, state.report, points, "SOURCE");
    std::vector<std::string> closureLines;
    // Keeps the closure lines in report order, one for each of the three points.
    for (const std::string& line : Split(state.report.Text, "\r\n"))
        if (line.find("Mean Closure Error:") != std::string::npos) closureLines.push_back(line);
    const std::string lead(19, ' ');
    // 12.5000 is one character longer than 0.0000, so the blanks before Vertical go from three to
    // two. The longest value leaves the single blank that the label keeps.
    EXPECT_EQ(closureLines,
              (std::vector<std::string>{
                  lead + "Mean Closure Error:   Horizontal = 12.3456  Vertical = 12.5000",
                  lead + "Mean Closure Error:   Horizontal = 198696.6571   Vertical = 0.0000",
                  lead + "Mean Closure Error:   Horizontal = 123456789.1250 Vertical = 1000000000000000.0000",
              }));
    // FAR has two readings and no deviation line, so its mean is the second line from the end. The
    // elevation fills more than its column and follows the Y value without a blank.
    const auto lines = Split(state.report.Text, "\r\n");
    EXPECT_EQ(lines[lines.size() - 2], "                   Mean Computed Coordinate 123456790.125        1.000"
                                       "1000000000000001.000");
}

TEST_F(MultiShotReportTest, TheTargetSectionFollowsOnANewPage) {
    // The two lists are separate from the fixture's own, as each section is written by its own
    // call.
    PointList source;
    AddPoint(source, "S1", "", {{10.0, 20.0, 0.0}, {10.2, 20.0, 0.0}}, {10.1, 20.0, 0.0});
    PointList target;
    // T0 is read once and must not appear, even though the list has another point to report.
    AddPoint(target, "T0", "", {{1.0, 2.0, 3.0}}, {1.0, 2.0, 3.0});
    AddPoint(target, "T1", "", {{0.0, 0.0, 7.0}, {0.0, 0.0, 7.4}, {0.0, 0.0, 7.2}}, {0.0, 0.0, 7.2});

    WriteMultiShotReport(state.setup, state.report, source, "SOURCE");
    // The caller sets the units between the sections. The writer takes its column titles from this
    // flag, so the second page shows metres.
    state.report.Pages.SectionUnits = false;
    WriteMultiShotReport(state.setup, state.report, target, "TARGET");

    std::vector<std::string> page1 = PageTop(1, false, StubSourceHeading);
    Append(page1, {
        "        S1                                         10.000       20.000          ",
        "        S1                                         10.200       20.000          ",
        "                   Mean Computed Coordinate        10.100       20.000          ",
        "                   Mean Closure Error:   Horizontal = 0.1000                    ",
    });
    std::vector<std::string> page2 = PageTop(2, false, StubTargetHeading, ColumnsMetres1);
    // The elevations are 0.2, 0.2 and 0 from the mean: 0.4 / 3 = 0.1333, and the square root of
    // 0.08 / 2 is 0.2000. The horizontal part stays blank in both lines.
    Append(page2, {
        "                   Mean Closure Error:                         Vertical = 0.1333",
        "                   Standard Deviation:                         Vertical = 0.2000",
    });
    EXPECT_EQ(state.report.Text, Join(page1, "\r\n") + "\f\r\n" + Join(page2, "\r\n"));
    // T1 prints no reading lines, yet its 3 readings still count once; a point with positions
    // counts them twice.
    EXPECT_EQ(state.report.Pages.PageLineCount, 7 + 3 + 3 + 1);
}

// The page header is written only when there is a point to report, so the text stays empty and no
// page number is used up.
TEST_F(MultiShotReportTest, NothingForAListOfSingleReadings) {
    Add("1", {{1.0, 2.0, 3.0}}, {1.0, 2.0, 3.0});
    WriteMultiShotReport(state.setup, state.report, points, "SOURCE");
    EXPECT_EQ(state.report.Text, "");
    EXPECT_EQ(state.report.Pages.PageNumber, 0);
}

}  // namespace
}  // namespace qv
