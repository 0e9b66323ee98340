// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: the Quorvel developers

#include "core/app_state.h"
#include "report/coordinate_lists.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "report_text.h"
#include "support/control_pairs.h"
#include "transform/control_points.h"

namespace qv {
namespace {

using test::AppendPoint;
using test::Pad;
using test::ReportTitle;

// Compares the exact text and page counters left by WriteCoordinateLists and WriteTransformedList
// with expected reports. SmallJob feeds the source and target lists, TransformedJob the list of
// transformed points, and both build on control pairs from the test support code. The counters in
// report.Pages are input as well as result: a test that sets them before the call decides whether
// the list still fits on the page or a form feed comes first. Points are indexed from 1, control
// pairs before the points added later, and slot 0 of X and Y is the value that gets printed.
const std::string SourceHeading = Pad("        SOURCE POINTS COORDINATE LIST (* INDICATES ENABLED CONTROL POINT)");
const std::string TargetHeading = Pad("        TARGET POINTS COORDINATE LIST (* INDICATES ENABLED CONTROL POINT)");
// The unit in brackets is the only difference between the two column headers, so a list printed
// with the wrong system's units fails the comparison.
const std::string ColumnsFeet =
    "        Point Num         Description            X (f)        Y (f)     Elev (f)\r\n"
    "        ---------  -------------------------  -----------  -----------  --------";
const std::string ColumnsMetres =
    "        Point Num         Description            X (m)        Y (m)     Elev (m)\r\n"
    "        ---------  -------------------------  -----------  -----------  --------";

// Follows the list with Walk rather than counting through the indexes, so the result shows the
// order of the links as well as the records that are still reachable.
std::vector<std::string> NumbersInOrder(const PointList& list) {
    std::vector<std::string> numbers;
    for (int i : Walk(list)) numbers.emplace_back(list[i].PointNumber);
    return numbers;
}

// Two control pairs (the second disabled) and one point of each system's own.
AppState SmallJob() {
    // Pair 1 gives P1 at 1000.5, 5000.25 in the source list and 2000.125, 6000.75 in the target
    // list; the pairs carry no elevation.
    AppState state = test::WithEmptyHeader(
        test::StateWithPairs({{1000.5, 5000.25, 2000.125, 6000.75}, {1500, 5500, 2500, 6500}}));
    state.session.SourcePoints[1].Description = "IRON PIN";
    state.session.TargetPoints[1].Description = "IRON PIN";
    // Disabling pair 2 removes the asterisk from P2 in both lists but must not remove its line.
    DisableControlPoint(state.session, 2);
    // The Y of exactly 0 must print as a blank field, while 1234.5678 rounds to 1234.568. The new
    // point comes after the two pairs, hence index 3 in the next statement.
    AppendPoint(state.session.SourcePoints, "100", 1234.5678, 0.0, 99.9);
    state.session.SourcePoints[3].Description = "FENCE CORNER";
    AppendPoint(state.session.TargetPoints, "200", 7.25, 8.5, -3.125);
    // The two systems get different units so that each list has to take its own: feet for the
    // source, metres for the target.
    state.options.SrcUnits = true;
    state.options.TgtUnits = false;
    return state;
}

TEST(CoordinateListsTest, SourceAndTargetListsOnOnePage) {
    AppState state = SmallJob();
    WriteCoordinateLists(state.options, state.session, state.setup, state.report);

    // Lines begin with their break instead of ending with it, so the lists are separated by three
    // breaks and one last break closes the target list.
    const std::string expected =
        ReportTitle + "     Page 1\r\n" + "\r\n" + SourceHeading + "\r\n\r\n" + ColumnsFeet +
        "\r\n       *P1         IRON PIN                      1000.500     5000.250          "
        "\r\n        P2                                       1500.000     5500.000          "
        "\r\n        100        FENCE CORNER                  1234.568                 99.900"
        "\r\n\r\n\r\n" + TargetHeading + "\r\n\r\n" + ColumnsMetres +
        "\r\n       *P1         IRON PIN                      2000.125     6000.750          "
        "\r\n        P2                                       2500.000     6500.000          "
        "\r\n        200                                         7.250        8.500    -3.125"
        "\r\n";
    EXPECT_EQ(state.report.Text, expected);
    EXPECT_EQ(state.report.Pages.PageNumber, 1);

    // The lists are untouched.
    EXPECT_FALSE(state.report.Pages.SectionUnits);
    // Checked through the links, since a writer that reordered or unlinked points while printing
    // would still produce the right text.
    EXPECT_EQ(NumbersInOrder(state.session.TargetPoints), (std::vector<std::string>{"P1", "P2", "200"}));
    EXPECT_EQ(NumbersInOrder(state.session.SourcePoints), (std::vector<std::string>{"P1", "P2", "100"}));
    // Slot 0 is the value in use and slot 1 the single reading behind it; printing to three
    // decimals must round neither.
    EXPECT_EQ(state.session.SourcePoints[1].X, (ShotSlots{1000.5, 1000.5}));
    EXPECT_EQ(state.session.SourcePoints[3].Description, "FENCE CORNER");
}

// The source list leaves PageLineCount at 30 (7 after the page header and 23
// lines); the target list stays on the page while 30 + 6 + its count <= 57.
TEST(CoordinateListsTest, TargetListStaysOnThePageOnlyWhenItFits) {
    // With 21 target points the sum is 30 + 6 + 21 = 57, the last that fits; 22 points give 58 and
    // force a new page.
    struct Case {
        int targetPoints;
        bool samePage;
    } const cases[] = {{20, true}, {21, true}, {22, false}};
    for (const Case& c : cases) {
        // A fresh state for each case, because the text and the page counters would otherwise
        // carry over from the previous one.
        AppState state = test::WithEmptyHeader(AppState{});
        for (int i = 1; i <= 23; ++i) AppendPoint(state.session.SourcePoints, "S" + std::to_string(i), i, i);
        for (int i = 1; i <= c.targetPoints; ++i) {
            AppendPoint(state.session.TargetPoints, "T" + std::to_string(i), i, i);
        }
        WriteCoordinateLists(state.options, state.session, state.setup, state.report);

        // The last source line marks where the first list ends, so the check can look at the
        // characters directly after it without spelling out the whole report.
        const std::string lastSource = "\r\n        S23                                        23.000       23.000          ";
        const auto end = state.report.Text.find(lastSource);
        // Must stop the test here: with npos the position computed below would be meaningless.
        ASSERT_NE(end, std::string::npos) << c.targetPoints;
        const std::string junction =
            c.samePage ? "\r\n\r\n\r\n" + TargetHeading : "\f\r\n" + ReportTitle + "     Page 2";
        EXPECT_EQ(state.report.Text.substr(end + lastSource.size(), junction.size()), junction) << c.targetPoints;
        // Counting form feeds over the whole text also catches a page break at some other place
        // than between the lists.
        EXPECT_EQ(std::count(state.report.Text.begin(), state.report.Text.end(), '\f'), c.samePage ? 0 : 1)
            << c.targetPoints;
    }
}

// An empty list leaves no heading, column titles or spacing behind. The target heading therefore
// follows the page header directly, without the three breaks that separate two lists.
TEST(CoordinateListsTest, EmptySourceListWritesNothingAndTheTargetListStartsThePage) {
    AppState state = test::WithEmptyHeader(AppState{});
    AppendPoint(state.session.TargetPoints, "7", 1.0, 2.0, 3.0);
    WriteCoordinateLists(state.options, state.session, state.setup, state.report);
    EXPECT_EQ(state.report.Text,
              ReportTitle + "     Page 1\r\n\r\n" + TargetHeading + "\r\n\r\n" + ColumnsFeet +
                  "\r\n        7                                           1.000        2.000     3.000\r\n");
}

// Three pairs, the third disabled, and one point of the source system's own,
// whose coordinates stand for the transformed ones.
AppState TransformedJob() {
    // The targets of P1 and P2 equal the transformed values set below; P3's target is 13, 23
    // against a transformed 13.25, 23.5, so printing the target in its place would show.
    AppState state = test::WithEmptyHeader(test::StateWithPairs({{1, 1, 11, 21}, {2, 2, 12, 22}, {3, 3, 13, 23}}));
    DisableControlPoint(state.session, 3);
    AppendPoint(state.session.SourcePoints, "100", 1.0, 2.0, 5.0);
    // Row i - 1 belongs to point i, as the points count from 1. Only slot 0 is replaced; the
    // readings in the later slots keep the source coordinates.
    const double transformed[][2] = {{11, 21}, {12, 22}, {13.25, 23.5}, {110.125, 220.75}};
    for (int i = 1; i <= 4; ++i) {
        state.session.SourcePoints[i].X[0] = transformed[i - 1][0];
        state.session.SourcePoints[i].Y[0] = transformed[i - 1][1];
    }
    // Transformed points are in the target system, so the list must use TgtUnits. Both SrcUnits
    // and the section's current setting are the opposite, which exposes a writer that keeps
    // either.
    state.options.SrcUnits = false;
    state.options.TgtUnits = true;
    state.report.Pages.SectionUnits = false;
    return state;
}

const std::string TransformedP1 = "\r\n       *P1                                         11.000       21.000          ";
const std::string TransformedP2 = "\r\n       *P2                                         12.000       22.000          ";
const std::string TransformedP3 = "\r\n        P3                                         13.250       23.500          ";
// The elevation is the 5.0 given to the source point; only X and Y were replaced.
const std::string Transformed100 = "\r\n        100                                       110.125      220.750     5.000";

TEST(CoordinateListsTest, TransformedListLeavesOutTheEnabledControlPoints) {
    AppState state = TransformedJob();
    // At 30 lines the list fits, so the text starts with the three separating breaks and no page
    // header appears.
    state.report.Pages.PageLineCount = 30;
    state.report.Pages.PageNumber = 3;
    WriteTransformedList(state.options, state.session, state.setup, state.report);
    EXPECT_EQ(state.report.Text, "\r\n\r\n\r\n" + Pad("        TRANSFORMED POINTS COORDINATE LIST") + "\r\n\r\n" +
                                    ColumnsFeet + TransformedP3 + Transformed100);

    EXPECT_TRUE(state.report.Pages.SectionUnits);
    // The enabled points P1 and P2 are left out of the print only; they must still be linked in
    // the session's list.
    EXPECT_EQ(NumbersInOrder(state.session.SourcePoints), (std::vector<std::string>{"P1", "P2", "P3", "100"}));
    EXPECT_EQ(state.session.SourcePoints[4].Y[0], 220.75);
}

TEST(CoordinateListsTest, TransformedListWithTheControlPointsMarksThemChanged) {
    AppState state = TransformedJob();
    // This one setting adds the enabled points to the list and the asterisk legend to its heading.
    // P3 is disabled and prints unmarked either way.
    state.setup.TransformControlPoints = true;
    state.report.Pages.PageLineCount = 30;
    WriteTransformedList(state.options, state.session, state.setup, state.report);
    EXPECT_EQ(state.report.Text,
              "\r\n\r\n\r\n" + Pad("        TRANSFORMED POINTS COORDINATE LIST (* INDICATES CHANGED CONTROL POINT)") +
                  "\r\n\r\n" + ColumnsFeet + TransformedP1 + TransformedP2 + TransformedP3 + Transformed100);
}

// The fit counts every pair, enabled or not: 4 points less 3 pairs is 1 line,
// and 50 + 6 + 1 = 57 fits; with the control points included 4 lines do not.
TEST(CoordinateListsTest, TransformedListFitCountsAllControlPoints) {
    for (const bool withControlPoints : {false, true}) {
        AppState state = TransformedJob();
        state.setup.TransformControlPoints = withControlPoints;
        // With the control points included the sum is 50 + 6 + 4 = 60, past the limit of 57, so
        // the page number goes from 1 to 2.
        state.report.Pages.PageLineCount = 50;
        state.report.Pages.PageNumber = 1;
        WriteTransformedList(state.options, state.session, state.setup, state.report);
        const bool newPage = state.report.Text.substr(0, 3) == "\f\r\n";
        EXPECT_EQ(newPage, withControlPoints);
        EXPECT_EQ(state.report.Pages.PageNumber, withControlPoints ? 2 : 1);
    }
}

}  // namespace
}  // namespace qv
