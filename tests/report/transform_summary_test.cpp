// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: the Quorvel developers

#include "core/app_state.h"
#include "report/transform_summary.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "report_text.h"
#include "support/control_pairs.h"
#include "transform/control_points.h"

namespace qv {
namespace {

using test::Pad;
using test::ReportTitle;

const std::string ClosureSubheading =
    Pad("          Closure errors from original target to transformed control points:");
const std::string AnalysisSubheading =
    Pad("          Transformation Analysis:                Transformation Parameters:");
const std::string Calculations = Pad("          Point Transformation Calculations:");
// Both formulas are 80 characters long as written, closing blank included, so they need no Pad.
const std::string FourFormula = "            X'= a0 + a1*xSource - b1*ySource   Y'= b0 + b1*xSource + a1*ySource ";
const std::string SixFormula = "            X'= a0 + a1*xSource + a2*ySource   Y'= b0 + b1*xSource + b2*ySource ";

// The words carry the weighting too: "WEIGHTED FOUR" opens a weighted summary, plain "FOUR" heads
// a page on which its analysis continues.
std::string Title(const std::string& words) {
    return Pad("        DETAILED SUMMARY OF THE " + words + "-PARAMETER TRANSFORMATION");
}

// Four pairs, the third disabled, weighted 2, 0.25, 3 and 1.5. The solution
// is set by hand (a solve is not the point here): the closure errors below
// are target minus transformed, worked out apart from the code.
AppState SummaryJob(TransformKind method, bool weighted) {
    AppState state = test::WithEmptyHeader(test::StateWithPairs({{1000, 5000, 1100.0123, 5200.0456},
                                                                 {2000, 5000, 2099.9877, 5199.9544},
                                                                 {3000, 6000, 3100, 6200},
                                                                 {2000, 7000, 2100.25, 7199.5}}));
    // Points are numbered from 1 here, while ControlPoints below is indexed from 0. P3 gets a
    // weight like the others but must not appear among the rows.
    DisableControlPoint(state.session, 3);
    const double weights[] = {2, 0.25, 3, 1.5};
    for (int i = 0; i < 4; ++i) state.session.ControlPoints[static_cast<std::size_t>(i)].Weight = weights[i];
    // For P1 this gives X' = 100.125 + 999.9876 - 0.05 = 1100.0626 and Y' = 199.75 + 0.01 +
    // 4999.938 = 5199.698. The errors are then 1100.0123 - 1100.0626 = -0.0503 and 5200.0456 -
    // 5199.698 = 0.3476, with length 0.3512.
    FourParameterSolution& four = state.analysis.Parameters.FourParameter;
    four.a0 = 100.125;
    four.a1 = 0.9999876;
    four.b0 = 199.75;
    four.b1 = 0.00001;
    // The plain mean of the lengths 0.3512, 0.2542 and 0.2861, without their weights; the standard
    // deviation divides by 3 - 1.
    four.MeanClosureError = 0.2971868077656432;
    four.StandardDeviation = 0.049443623805294164;
    // sqrt(a1^2 + b1^2); the angle is atan(b1 / a1), about 0.00001 radians or 2.06 seconds.
    four.ScaleFactor = 0.9999876000500006;
    four.RotationAngle = "0^00'02.06\"";
    four.Available = true;
    // P1 under these parameters: X' = 99.5 + 1000.02 - 0.15 = 1099.37, which leaves an error of
    // 1100.0123 - 1099.37 = 0.6423.
    SixParameterSolution& six = state.analysis.Parameters.SixParameter;
    six.a0 = 99.5;
    six.a1 = 1.00002;
    six.a2 = -0.00003;
    six.b0 = 200.5;
    six.b1 = 0.00004;
    six.b2 = 0.99997;
    six.MeanClosureError = 0.91961846340757;
    six.StandardDeviation = 0.30067170242709684;
    // The axes scale separately: sqrt(a1^2 + b1^2) for X and sqrt(a2^2 + b2^2) for Y.
    six.ScaleFactorX = 1.000020000799984;
    six.ScaleFactorY = 0.9999700004500135;
    six.RotationAngleX = "-0^00'08.25\"";
    six.RotationAngleY = "-0^00'06.19\"";
    six.Available = true;
    // Has to agree with the pairs left enabled above, since no solve counts them here.
    state.analysis.Parameters.EnabledCount = 3;
    state.setup.TransformMethod = method;
    state.setup.UseWeights = weighted;
    // Has to follow the weights, UseWeights and the parameters, because the analysis is made from
    // them; its result replaces the whole of state.analysis.
    test::AnalyseSolutionSetByHand(state);
    state.options.TgtUnits = false;
    state.report.Pages.SectionUnits = true;
    // A previous section that left room on its page.
    state.report.Text = "X";
    // With only 20 lines used, the page break expected after "X" comes from the summary itself and
    // not from a full page.
    state.report.Pages.PageNumber = 1;
    state.report.Pages.PageLineCount = 20;
    return state;
}

TEST(TransformSummaryTest, WeightedFourParameterSummary) {
    AppState state = SummaryJob(TransformKind::Four, true);
    WriteTransformationSummary(state.options, state.session, state.setup, state.analysis, state.report);
    // The section heading left behind is the one for a continued analysis, so it lacks "WEIGHTED"
    // although the page opened with that word.
    const std::string analysisHeading = Title("FOUR") + "\r\n\r\n" + AnalysisSubheading;
    const std::string expected =
        "X\f\r\n" + ReportTitle + "     Page 2\r\n\r\n" + Title("WEIGHTED FOUR") + "\r\n\r\n" + ClosureSubheading + "\r\n" +
        Pad("            Point Num    X (m)     Y (m)    Length   Weight") + "\r\n" +
        Pad("            ---------   -------   -------   ------   ------") +
        "\r\n" + Pad("            P1          -0.0503    0.3476   0.3512   2") +
        "\r\n" + Pad("            P2          -0.0625    0.2464   0.2542   0.25") +
        "\r\n" + Pad("            P4           0.2198   -0.1832   0.2861   1.5") +
        "\r\n\r\n" + AnalysisSubheading +
        "\r\n" + Pad("            Mean Closure Error:       0.2972        a0 =   100.1250000000") +
        "\r\n" + Pad("            Standard Deviation:       0.0494        a1 =     0.9999876000") +
        "\r\n" + Pad("            X-Y Rotation Angle:   0^00'02.06\"       b0 =   199.7500000000") +
        "\r\n" + Pad("            X-Y Scale Factor:   0.9999876001        b1 =     0.0000100000") +
        "\r\n\r\n" + Calculations + "\r\n" + FourFormula;
    EXPECT_EQ(state.report.Text, expected);
    EXPECT_EQ(state.report.Pages.PageNumber, 2);
    // A new page starts at 7 and the closure block adds 1 and its 3 rows; the analysis then adds
    // its 4 parameter lines and 4 more, 19 in all.
    EXPECT_EQ(state.report.Pages.PageLineCount, 7 + 1 + 3 + 4 + 4);
    EXPECT_EQ(state.report.Pages.SectionHeading, analysisHeading);
}

// With weighting off, the Weight column and the word "WEIGHTED" are gone although the pairs still
// carry their weights. The analysis grows to six lines, with an angle and a scale factor for each
// axis.
TEST(TransformSummaryTest, SixParameterSummary) {
    AppState state = SummaryJob(TransformKind::Six, false);
    WriteTransformationSummary(state.options, state.session, state.setup, state.analysis, state.report);
    const std::string expected =
        "X\f\r\n" + ReportTitle + "     Page 2\r\n\r\n" + Title("SIX") + "\r\n\r\n" + ClosureSubheading + "\r\n" +
        Pad("            Point Num    X (m)     Y (m)    Length") + "\r\n" +
        Pad("            ---------   -------   -------   ------") +
        "\r\n" + Pad("            P1           0.6423   -0.3444   0.7288") +
        "\r\n" + Pad("            P2           0.5977   -0.4756   0.7638") +
        "\r\n" + Pad("            P4           0.9200   -0.8700   1.2662") +
        "\r\n\r\n" + AnalysisSubheading +
        "\r\n" + Pad("            Mean Closure Error:       0.9196        a0 =    99.5000000000") +
        "\r\n" + Pad("            Standard Deviation:       0.3007        a1 =     1.0000200000") +
        "\r\n" + Pad("            X Rotation Angle:    -0^00'08.25\"       a2 =    -0.0000300000") +
        "\r\n" + Pad("            Y Rotation Angle:    -0^00'06.19\"       b0 =   200.5000000000") +
        "\r\n" + Pad("            X Scale Factor:     1.0000200008        b1 =     0.0000400000") +
        "\r\n" + Pad("            Y Scale Factor:     0.9999700005        b2 =     0.9999700000") +
        "\r\n\r\n" + Calculations + "\r\n" + SixFormula;
    EXPECT_EQ(state.report.Text, expected);
    EXPECT_EQ(state.report.Pages.PageLineCount, 7 + 1 + 3 + 6 + 4);
}

TEST(TransformSummaryTest, EveryNonEmptyLineIs80Characters) {
    for (const TransformKind method : {TransformKind::Four, TransformKind::Six}) {
        AppState state = SummaryJob(method, true);
        // The "X" and the form feed after it would make a line of two characters, so this report
        // starts out empty.
        state.report.Text.clear();
        state.report.Pages.PageNumber = 0;
        WriteTransformationSummary(state.options, state.session, state.setup, state.analysis, state.report);
        const auto lines = test::SplitLines(state.report.Text);
        // Keeps the loop from passing on a report with nothing in it.
        ASSERT_GT(lines.size(), 15u);
        for (const std::string& line : lines) {
            if (line.empty()) continue;
            EXPECT_EQ(line.size(), 80u) << static_cast<int>(method) << ": " << line;
        }
    }
}

// n pairs without closure errors, weighted 1: the closure rows leave
// PageLineCount at 8 + n when the analysis is placed.
AppState ExactJob(TransformKind method, int n) {
    std::vector<test::PairCoordinates> pairs;
    // Each target equals its source, so the identity set below (a1 = 1, and b2 = 1 for six
    // parameters) gives errors of exactly 0. The coefficients not set here have to start at 0.
    for (int i = 1; i <= n; ++i) pairs.push_back({1.0 * i, 2.0 * i, 1.0 * i, 2.0 * i});
    AppState state = test::WithEmptyHeader(test::StateWithPairs(pairs));
    state.analysis.Parameters.EnabledCount = n;
    state.analysis.Parameters.FourParameter.a1 = 1;
    state.analysis.Parameters.FourParameter.Available = true;
    state.analysis.Parameters.SixParameter.a1 = 1;
    state.analysis.Parameters.SixParameter.b2 = 1;
    state.analysis.Parameters.SixParameter.Available = true;
    state.setup.TransformMethod = method;
    // Weighting puts "WEIGHTED" in the opening title, so that a page break can show the later
    // title without it.
    state.setup.UseWeights = true;
    test::AnalyseSolutionSetByHand(state);
    return state;
}

// The analysis needs L + 5 lines (9 for four parameters, 11 for six): it
// moves to a new page, under the title without "WEIGHTED", when
// PageLineCount + L + 5 exceeds 57.
TEST(TransformSummaryTest, AnalysisBreaksThePageOnlyWhenItDoesNotFit) {
    // Both sides of the limit: 49 + 9 = 58 is over 57 and breaks the page, while 48 + 9 = 57 just
    // fits. For six parameters 47 + 11 and 46 + 11 do the same.
    struct Case {
        TransformKind method;
        int lineCountBefore;
        bool newPage;
    } const cases[] = {{TransformKind::Four, 49, true},
                       {TransformKind::Four, 48, false},
                       {TransformKind::Six, 47, true},
                       {TransformKind::Six, 46, false}};
    const std::string firstParameterLine = Pad("            Mean Closure Error:       0.0000        a0 =     0.0000000000");
    for (const Case& c : cases) {
        // This gives 38 to 41 rows. They are fewer than the 51 a page holds, so the rows cause no
        // break of their own, and their last labels have two digits, which the fixed blanks in
        // lastRow rely on.
        const int rows = c.lineCountBefore - 8;
        AppState state = ExactJob(c.method, rows);
        WriteTransformationSummary(state.options, state.session, state.setup, state.analysis, state.report);
        const std::string lastRow =
            Pad("            P" + std::to_string(rows) + "          0.0000    0.0000   0.0000   1");
        const auto end = state.report.Text.find(lastRow);
        ASSERT_NE(end, std::string::npos) << c.lineCountBefore;
        // Only what follows the last closure row matters here; the text before it is the same kind
        // of page in each case.
        const std::string after = state.report.Text.substr(end + lastRow.size());
        // The enumerator's value is the number of parameters, 4 or 6, and so also the number of
        // parameter lines.
        const int L = static_cast<int>(c.method);
        const std::string title = Title(c.method == TransformKind::Four ? "FOUR" : "SIX");
        // On a new page an empty line separates the subheading from the first parameter line; on
        // the same page they follow each other directly.
        const std::string junction =
            c.newPage ? "\f\r\n" + ReportTitle + "     Page 2\r\n\r\n" + title + "\r\n\r\n" + AnalysisSubheading +
                            "\r\n\r\n" + firstParameterLine
                      : "\r\n\r\n" + AnalysisSubheading + "\r\n" + firstParameterLine;
        EXPECT_EQ(after.substr(0, junction.size()), junction) << c.lineCountBefore;
        EXPECT_EQ(state.report.Pages.PageNumber, c.newPage ? 2 : 1) << c.lineCountBefore;
        // A new page starts at 4 + 3, plus 1 for the heading of three lines,
        // less 2 for no column header; then the analysis counts L + 4.
        EXPECT_EQ(state.report.Pages.PageLineCount, (c.newPage ? 4 + 3 + 1 - 2 : c.lineCountBefore) + L + 4)
            << c.lineCountBefore;
    }
}

// A closure error of -10000.0000 keeps its sign and a0 of 2095000.125 all
// its digits: a number longer than its field moves the rest of its line right.
TEST(TransformSummaryTest, LongNumbersAreWrittenWhole) {
    // The first pair maps to X' = 2095010.125, which is 10000 more than its target, and to Y' =
    // 220 exactly. The second misses by 100000 in both directions, a length of 141421.3562.
    AppState state = test::WithEmptyHeader(
        test::StateWithPairs({{10, 20, 2085010.125, 220}, {0, 0, 2195000.125, 100200}}));
    // SourcePoints counts from 1, so this is the first pair's point. Its row shows the number
    // without the outer blanks and cut to nine characters, the width of the column.
    state.session.SourcePoints[1].PointNumber = " 12345678901 ";
    FourParameterSolution& four = state.analysis.Parameters.FourParameter;
    four.a0 = 2095000.125;
    four.a1 = 1;
    four.b0 = 200;
    // Written with four decimals this takes 14 characters in a field of 13, which moves "a0 =" one
    // place right. The standard deviation fits, so its line keeps the usual columns.
    four.MeanClosureError = 123456789.5;
    four.StandardDeviation = 0.5;
    four.ScaleFactor = 1;
    four.RotationAngle = "0^00'00.00\"";
    four.Available = true;
    state.setup.TransformMethod = TransformKind::Four;
    test::AnalyseSolutionSetByHand(state);
    WriteTransformationSummary(state.options, state.session, state.setup, state.analysis, state.report);

    const auto lines = test::SplitLines(state.report.Text);
    // Compares whole lines, closing blanks included, so an overflowing line must still be padded
    // to 80.
    const auto contains = [&lines](const std::string& line) {
        return std::find(lines.begin(), lines.end(), line) != lines.end();
    };
    // -10000.0000 takes 11 characters in a field of 10, and the length 10000.0000 takes 10 in a
    // field of 9. The numbers touch, but no digit or sign is lost.
    EXPECT_TRUE(contains(Pad("            123456789-10000.0000    0.000010000.0000")));
    EXPECT_TRUE(contains(Pad("            P2       100000.0000100000.0000141421.3562")));
    EXPECT_TRUE(contains(Pad("            Mean Closure Error:123456789.5000        a0 =2095000.1250000000")));
    EXPECT_TRUE(contains(Pad("            Standard Deviation:       0.5000        a1 =     1.0000000000")));
}

TEST(TransformSummaryTest, NothingIsWrittenWithoutAnAvailableSolution) {
    // Both solutions are available here; it is the missing method that keeps the summary from
    // being written.
    AppState state = SummaryJob(TransformKind::None, false);
    WriteTransformationSummary(state.options, state.session, state.setup, state.analysis, state.report);
    EXPECT_EQ(state.report.Text, "X");

    state = SummaryJob(TransformKind::Six, false);
    // The four-parameter solution is still available, but the summary must not fall back on it. It
    // must not start a page either, so PageNumber stays 1.
    state.analysis.Parameters.SixParameter.Available = false;
    WriteTransformationSummary(state.options, state.session, state.setup, state.analysis, state.report);
    EXPECT_EQ(state.report.Text, "X");
    EXPECT_EQ(state.report.Pages.PageNumber, 1);
}

}  // namespace
}  // namespace qv
