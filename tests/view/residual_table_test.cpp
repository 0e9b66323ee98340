// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: the Quorvel developers

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "core/app_state.h"
#include "core/number_format.h"
#include "support/control_pairs.h"
#include "support/height_pairs.h"
#include "transform/control_points.h"
#include "transform/solver.h"
#include "transform/transform_dialog.h"
#include "view/residual_table.h"

namespace qv {
namespace {

// Solves small sets of control pairs and compares the text of the residual table's cells with
// known figures. SolveTransformation fills the analysis from the session and setup,
// MakeResidualTable turns the three into rows, and the helpers read them back as displayed text.
// Tests that switch points or change weights must solve again before making a new table, while a
// change between the four- and six-parameter methods needs a new table alone. Sorting is checked
// apart from any fit on rows made by hand, and the last tests add a vertical fit whose heights
// share the rows of the positions.
std::string Cell(const ResidualTable& table, std::size_t row, ResidualColumn column) {
    return ResidualCellText(table.Rows.at(row), column);
}

// The point numbers of the rows, top to bottom.
std::vector<std::string> Numbers(const ResidualTable& table) {
    std::vector<std::string> numbers;
    for (const ResidualRow& row : table.Rows) numbers.push_back(row.Number);
    return numbers;
}

// The redundancy numbers of both coordinates: each point's counts for X and Y.
double RedundancySum(const ResidualTable& table) {
    double sum = 0.0;
    // The sum is taken from displayed text, so it carries the rounding of the cells and callers
    // compare it with a tolerance. A disabled point's cell is empty; atof reads that as 0, so the
    // point adds nothing.
    for (std::size_t row = 0; row < table.Rows.size(); ++row)
        sum += std::atof(Cell(table, row, ResidualColumn::Redundancy).c_str());
    return 2 * sum;
}

// The closure figures of the five pairs come from an exact rational
// least-squares fit (the engine's dialog tests hold the derivation).
class ResidualTableTest : public ::testing::Test {
protected:
    // GoogleTest builds a new fixture for each test, so what one test disables or weights doesn't
    // reach the next.
    AppState state = test::StateWithPairs(test::FivePairs);

    // Solving here gives each test a finished analysis of the five pairs. A test that then alters
    // the pairs or replaces the state has to solve again, or the table would show the old fit.
    ResidualTableTest() { SolveTransformation(state.session, state.setup, state.analysis); }

    // The row counts from 0 in the table's present order: in an unsorted table row 0 is P1 and row
    // 4 is P5. The figures are compared as text, so the rounding to four decimals and the sign
    // count too.
    void ExpectClosure(const ResidualTable& table, std::size_t row, const char* dX, const char* dY) {
        EXPECT_EQ(Cell(table, row, ResidualColumn::DX), dX) << "row " << row;
        EXPECT_EQ(Cell(table, row, ResidualColumn::DY), dY) << "row " << row;
    }
};

// The stages build on one another in a single state: first the method changes, then P2 is disabled
// and enabled again, and last come the weights. Moving a stage changes the figures expected after
// it.
TEST_F(ResidualTableTest, RowsFollowEnableDisableWeightsAndTheMethod) {
    // No method chosen: the four-parameter figures, every pair tested.
    ResidualTable table = MakeResidualTable(state.session, state.setup, state.analysis);
    EXPECT_EQ(table.Method, TransformKind::Four);
    ASSERT_EQ(Numbers(table), (std::vector<std::string>{"P1", "P2", "P3", "P4", "P5"}));
    ExpectClosure(table, 0, "-0.0093", "-0.0014");
    ExpectClosure(table, 4, "0.0245", "-0.0121");
    EXPECT_EQ(Cell(table, 0, ResidualColumn::Enabled), "Yes");
    EXPECT_EQ(Cell(table, 0, ResidualColumn::Weight), "1.0000");
    // Five pairs give ten coordinates and the method takes four parameters, so f = 10 - 4 = 6. The
    // six-parameter method below leaves 10 - 6 = 4, and four enabled pairs under four parameters
    // leave 8 - 4 = 4.
    EXPECT_NEAR(RedundancySum(table), 2 * 5 - 4, 0.006);  // the redundancy numbers add up to f
    for (std::size_t row = 0; row < 5; ++row) {
        EXPECT_NE(Cell(table, row, ResidualColumn::TestStatistic), "") << row;
        EXPECT_NE(Cell(table, row, ResidualColumn::PValue), "") << row;
        EXPECT_NE(Cell(table, row, ResidualColumn::IfDisabled), "") << row;
    }
    EXPECT_FALSE(table.Suspect);
    // The largest T comes from the points' own figures, which the fit keeps apart from its statistics.
    EXPECT_EQ(table.Sentence.rfind("No point stands out as a blunder (largest T = ", 0), 0u) << table.Sentence;

    // No new solve follows: the analysis from the constructor already holds the six-parameter
    // solution, and the setup's method picks which one the table shows.
    ChooseMethod(state.setup, TransformKind::Six);
    table = MakeResidualTable(state.session, state.setup, state.analysis);
    EXPECT_EQ(table.Method, TransformKind::Six);
    ExpectClosure(table, 0, "-0.0079", "0.0036");
    EXPECT_NEAR(RedundancySum(table), 2 * 5 - 6, 0.006);

    // A disabled pair shows its check closure and has no test.
    ChooseMethod(state.setup, TransformKind::Four);
    // Control points are addressed by a number from 1, table rows by an index from 0: point 2 is
    // P2 in row 1.
    ASSERT_TRUE(DisableControlPoint(state.session, 2));
    SolveTransformation(state.session, state.setup, state.analysis);
    table = MakeResidualTable(state.session, state.setup, state.analysis);
    // P1's closure moves from -0.0093 to -0.0108 in X although P1 itself is untouched, which shows
    // that P2 no longer takes part in the fit.
    ExpectClosure(table, 0, "-0.0108", "0.0046");
    ExpectClosure(table, 1, "-0.0178", "0.0077");
    EXPECT_EQ(Cell(table, 1, ResidualColumn::Enabled), "No");
    // These cells must be empty rather than zero, since a zero would read as a computed figure.
    for (const ResidualColumn empty : {ResidualColumn::Redundancy, ResidualColumn::IfDisabled,
                                       ResidualColumn::TestStatistic, ResidualColumn::PValue, ResidualColumn::Flag})
        EXPECT_EQ(Cell(table, 1, empty), "") << static_cast<int>(empty);
    EXPECT_NEAR(RedundancySum(table), 2 * 4 - 4, 0.006);

    // Weights 3, 1, 0.5, 1, 2, all pairs enabled.
    ASSERT_TRUE(EnableControlPoint(state.session, 2));
    state.setup.UseWeights = true;
    // The first value is the point's number from 1. Points 2 and 4 are left out because they keep
    // the weight 1.
    const std::pair<int, const char*> weights[] = {{1, "3"}, {3, "0.5"}, {5, "2"}};
    // The weight goes in as text together with the decimal separator, as an entry by hand would.
    // Checking for Stored stops the test here if an entry is refused, before the closures fail for
    // a less obvious reason.
    for (const auto& [n, weight] : weights) ASSERT_EQ(SetControlPointWeight(state.session, state.surroundings.DecimalSeparator, n, weight), WeightEntry::Stored);
    SolveTransformation(state.session, state.setup, state.analysis);
    table = MakeResidualTable(state.session, state.setup, state.analysis);
    EXPECT_EQ(Cell(table, 0, ResidualColumn::Weight), "3.0000");
    EXPECT_EQ(Cell(table, 2, ResidualColumn::Weight), "0.5000");
    ExpectClosure(table, 2, "-0.0144", "0.0126");
    ChooseMethod(state.setup, TransformKind::Six);
    // The weighted solve above serves this method too, so a new table is enough.
    ExpectClosure(MakeResidualTable(state.session, state.setup, state.analysis), 2, "-0.0212", "0.0098");
}

TEST_F(ResidualTableTest, AMethodWithoutASolutionShowsNoFiguresAndSaysWhy) {
    // Two pairs remain, giving four equations: enough for four parameters, too few for six.
    for (const int n : {1, 2, 4}) ASSERT_TRUE(DisableControlPoint(state.session, n));
    SolveTransformation(state.session, state.setup, state.analysis);  // pairs 3 and 5: no six-parameter solution
    ChooseMethod(state.setup, TransformKind::Six);
    const ResidualTable table = MakeResidualTable(state.session, state.setup, state.analysis);
    EXPECT_EQ(table.Sentence, "No 6-parameter solution from the enabled control points.");
    EXPECT_FALSE(table.Suspect);
    // The rows stay although there is no solution. Row 2 is P3, which is enabled, so its empty
    // figures come from the missing solution and not from the point being out of use.
    ASSERT_EQ(table.Rows.size(), 5u);
    for (const ResidualColumn column : {ResidualColumn::DX, ResidualColumn::Length, ResidualColumn::TestStatistic})
        EXPECT_EQ(Cell(table, 2, column), "");
    EXPECT_EQ(Cell(table, 2, ResidualColumn::Enabled), "Yes");
}

TEST_F(ResidualTableTest, ShowsTheFitsWarnings) {
    // The target in metres, the source in feet: a scale factor of 0.3048.
    state = test::StateWithPairs(test::FivePairsInMetres());
    // The constructor solved the pairs that were just replaced, so the new state needs its own
    // solve.
    SolveTransformation(state.session, state.setup, state.analysis);
    const ResidualTable table = MakeResidualTable(state.session, state.setup, state.analysis);
    ASSERT_EQ(table.Warnings.size(), 1u);
    EXPECT_NE(table.Warnings[0].find("close to 0.3048, the metres in a foot"), std::string::npos) << table.Warnings[0];
}

// Rows made by hand: what each column sorts by, and empty cells.
ResidualTable HandMadeTable() {
    struct Made {
        const char* number;
        bool enabled;
        double dX;
        std::optional<double> t;
        ResidualMark mark;
        bool weak;
    } const made[] = {
        {"P10", true, -0.0093, 2.5, ResidualMark::None, true},
        {"P9", false, -0.0178, std::nullopt, ResidualMark::None, false},
        {"P100", true, 0.0245, 12.0, ResidualMark::Suspect, false},
        {"2", true, 0.001, 0.3, ResidualMark::None, false},
        {"A1", true, -0.0021, 9.75, ResidualMark::Significant, false},
    };
    ResidualTable table;
    // Position keeps the place in the original list and stays with the row through sorting, which
    // makes it usable for finding a row again. The p-value is left unset in all rows, so that
    // column serves as the all-empty case.
    for (std::size_t n = 0; n < std::size(made); ++n) {
        // The reference holds until the next emplace_back, which may move the rows, so a row is
        // filled completely within its own pass.
        ResidualRow& row = table.Rows.emplace_back();
        row.Position = n;
        row.Number = made[n].number;
        row.Enabled = made[n].enabled;
        // With dY at 0 the length is simply |dX|.
        row.Closure = PointClosure{made[n].dX, 0.0, std::abs(made[n].dX)};
        row.Test.testStatistic = made[n].t;
        row.Test.weaklyChecked = made[n].weak;
        row.Mark = made[n].mark;
    }
    return table;
}

TEST(ResidualTableSort, NumbersAsNumbersAndEmptyCellsLast) {
    using Order = std::vector<std::string>;
    // An empty column stands for the original order of the points.
    struct Case {
        std::optional<ResidualColumn> column;
        bool ascending;
        Order expected;
    } const cases[] = {
        {std::nullopt, true, {"P10", "P9", "P100", "2", "A1"}},
        {ResidualColumn::Point, true, {"2", "A1", "P9", "P10", "P100"}},
        {ResidualColumn::Point, false, {"P100", "P10", "P9", "A1", "2"}},
        {ResidualColumn::DX, true, {"P9", "P10", "A1", "2", "P100"}},
        {ResidualColumn::DX, false, {"P100", "2", "A1", "P10", "P9"}},
        {ResidualColumn::TestStatistic, true, {"2", "P10", "A1", "P100", "P9"}},
        {ResidualColumn::TestStatistic, false, {"P100", "A1", "P10", "2", "P9"}},
        {ResidualColumn::Enabled, true, {"P9", "P10", "P100", "2", "A1"}},
        {ResidualColumn::Flag, false, {"P100", "A1", "P10", "P9", "2"}},
        {ResidualColumn::PValue, true, {"P10", "P9", "P100", "2", "A1"}},  // all empty: the order of the points
    };
    // T sorts by value: 0.3, 2.5, 9.75, 12 gives 2, P10, A1, P100, and P9 without a T comes last
    // in both directions. Equal cells keep the order of the points even when descending: by flag,
    // Suspect, Significant and Weakly checked are followed by P9 and then 2, at positions 1 and 3.
    for (const Case& c : cases) {
        ResidualTable table = HandMadeTable();
        SortResidualTable(table, {ResidualColumn::Length, false});  // an earlier order leaves no trace
        SortResidualTable(table, {c.column, c.ascending});
        EXPECT_EQ(Numbers(table), c.expected) << (c.column ? static_cast<int>(*c.column) : -1) << " " << c.ascending;
        // RowOfPosition has to undo the sorting: looking up a row's own position leads back to
        // that row.
        for (std::size_t row = 0; row < table.Rows.size(); ++row)
            EXPECT_EQ(RowOfPosition(table, table.Rows[row].Position), row);
    }
    // Five rows have positions 0 to 4, so 5 is the first one not found.
    EXPECT_EQ(RowOfPosition(HandMadeTable(), 5), std::nullopt);
}

TEST(ResidualTableSort, FlagsAndTestStatisticsAreWritten) {
    const ResidualTable table = HandMadeTable();
    // P10 has no mark of its own, so its weak check supplies the flag.
    EXPECT_EQ(Cell(table, 0, ResidualColumn::Flag), "Weakly checked");
    EXPECT_EQ(Cell(table, 2, ResidualColumn::Flag), "Suspect");
    EXPECT_EQ(Cell(table, 4, ResidualColumn::Flag), "Significant");
    EXPECT_EQ(Cell(table, 3, ResidualColumn::Flag), "");
    EXPECT_EQ(Cell(table, 4, ResidualColumn::TestStatistic), "9.75");
    EXPECT_EQ(Cell(table, 1, ResidualColumn::TestStatistic), "");
}

TEST(ResidualTableBlunder, DisableSuggestedDisablesTheSuspectAndNothingStandsOutAfterwards) {
    AppState state = test::StateWithPairs(test::NoisyGrid(5, 5, {{12, 0.05, 0.0}}));
    SolveTransformation(state.session, state.setup, state.analysis);
    ResidualTable table = MakeResidualTable(state.session, state.setup, state.analysis, {ResidualColumn::TestStatistic, false});
    // Suspect is a position in the original list and not a row: it is 12 although the sorting puts
    // that point in row 0.
    ASSERT_EQ(table.Suspect, 12u);
    EXPECT_EQ(table.Rows[0].Position, 12u);  // the largest T on top
    EXPECT_EQ(Cell(table, 0, ResidualColumn::Point), "P13");
    EXPECT_EQ(Cell(table, 0, ResidualColumn::Flag), "Suspect");
    EXPECT_EQ(table.Sentence.rfind("Point P13 is the likely blunder (T = ", 0), 0u) << table.Sentence;

    TransformDialogState dialog;
    // Starting at another point makes the move to 13 visible. CurrentPoint counts from 1, so
    // position 12 becomes 13.
    dialog.CurrentPoint = 3;
    ASSERT_TRUE(DisableSuggestedPoint(state.session, state.setup, state.analysis, dialog));
    EXPECT_EQ(dialog.CurrentPoint, 13);
    for (std::size_t k = 0; k < 25; ++k) EXPECT_EQ(state.session.ControlPoints[k].Enabled, k != 12) << k;
    EXPECT_EQ(state.analysis.Parameters.EnabledCount, 24);  // solved again

    // The sentence told the mean closure of this very solve.
    const std::string meanClosure = FormatCoordinate(state.analysis.Parameters.FourParameter.MeanClosureError, 4, false);
    // The table is still the one made before the point was disabled. Its forecast is compared with
    // the mean closure of the solve that followed, formatted to the same four decimals.
    EXPECT_NE(table.Sentence.find("; disabling it leaves a mean closure of " + meanClosure + "."), std::string::npos)
        << table.Sentence;

    table = MakeResidualTable(state.session, state.setup, state.analysis, {ResidualColumn::TestStatistic, false});
    EXPECT_FALSE(table.Suspect);
    for (const ResidualRow& row : table.Rows) EXPECT_EQ(row.Mark, ResidualMark::None) << row.Number;
    EXPECT_EQ(Cell(table, 24, ResidualColumn::Point), "P13");  // disabled: no T, so last
    // The 24 remaining pairs no longer absorb part of the error, so the check closure shows nearly
    // the whole 0.05 put into the point.
    EXPECT_NEAR(std::atof(Cell(table, 24, ResidualColumn::DX).c_str()), 0.05, 0.005);
    // With no suspect left there is nothing to disable, and the call reports that by returning
    // false.
    EXPECT_FALSE(DisableSuggestedPoint(state.session, state.setup, state.analysis, dialog));
}

// Twelve pairs with heights, P6's height 8 cm wrong, and the benchmark BM1
// levelled without a target position.
class HeightRowsTest : public ::testing::Test {
protected:
    AppState state = test::StateWithHeights(test::NoisyGrid(4, 3), 5, 0.08);

    // Solving on every call lets a test change the vertical model or a height's use and see the
    // effect in the next table.
    ResidualTable Table(const ResidualSort& sort = {}) {
        SolveTransformation(state.session, state.setup, state.analysis);
        return MakeResidualTable(state.session, state.setup, state.analysis, sort);
    }

    // A number that isn't found gives the row count, which is no valid row, so a comparison with
    // an expected row fails without reading past the end.
    static std::size_t RowNumbered(const ResidualTable& table, const std::string& number) {
        for (std::size_t row = 0; row < table.Rows.size(); ++row)
            if (table.Rows[row].Number == number) return row;
        return table.Rows.size();
    }
};

TEST_F(HeightRowsTest, WithoutAModelTheTableHasThePositionsAlone) {
    const ResidualTable table = Table();
    ASSERT_EQ(table.Columns.size(), static_cast<std::size_t>(ResidualColumnCount));
    ASSERT_EQ(table.Rows.size(), 12u);
    for (const ResidualRow& row : table.Rows) EXPECT_FALSE(row.Vertical) << row.Number;
    EXPECT_FALSE(table.Suggested);
    EXPECT_EQ(table.DisableSuggestedToolTip, "Disable the likely blunder and calculate the transformation again.");
}

// The heights' columns after the positions'; the benchmark in a row of its
// own after the control points, its positions' cells empty.
TEST_F(HeightRowsTest, APlaneAddsTheHeightsAndARowForTheBenchmark) {
    state.setup.Vertical = VerticalModel::Plane;
    const ResidualTable table = Table();
    ASSERT_EQ(table.Columns.size(), static_cast<std::size_t>(ResidualColumnCount + VerticalColumnCount));
    // The positions' columns take the indexes 0 to ResidualColumnCount - 1, so the count is also
    // the index of the first height column.
    EXPECT_EQ(table.Columns[ResidualColumnCount], ResidualColumn::VerticalUse);
    EXPECT_EQ(table.Columns.back(), ResidualColumn::VerticalFlag);
    ASSERT_EQ(Numbers(table), (std::vector<std::string>{"P1", "P2", "P3", "P4", "P5", "P6", "P7", "P8", "P9", "P10",
                                                        "P11", "P12", "BM1"}));
    const ResidualRow& bm = table.Rows[12];
    EXPECT_FALSE(bm.Horizontal);
    EXPECT_EQ(bm.Position, 12u);
    EXPECT_EQ(RowOfPosition(table, 12), 12u);  // no control point has that position
    // Column 0 is passed over because it holds the point number, which the benchmark does have.
    for (int c = 1; c < ResidualColumnCount; ++c)
        EXPECT_EQ(Cell(table, 12, static_cast<ResidualColumn>(c)), "") << c;
    EXPECT_EQ(Cell(table, 12, ResidualColumn::VerticalUse), "Yes");
    EXPECT_EQ(Cell(table, 12, ResidualColumn::VerticalWeight), "1.0000");
    EXPECT_NE(Cell(table, 12, ResidualColumn::DH), "");
    EXPECT_TRUE(CellCheckable(bm, ResidualColumn::VerticalUse));
    EXPECT_TRUE(CellEditable(bm, ResidualColumn::VerticalWeight));
    EXPECT_FALSE(CellEditable(bm, ResidualColumn::Weight));
    // Enabled can't be ticked in the table even for a control point, unlike the use of a height.
    EXPECT_FALSE(CellCheckable(table.Rows[0], ResidualColumn::Enabled));
    // P6's wrong height tilts the plane beyond 100 ppm: the vertical fit's warning follows the positions'.
    ASSERT_FALSE(table.Warnings.empty());
    EXPECT_NE(table.Warnings.back().find("more than 100 ppm"), std::string::npos) << table.Warnings.back();

    // The height figures are those of the vertical fit, point by point.
    const std::vector<VerticalPointTexts> heights = VerticalPointRows(state.analysis.Vertical);
    // Thirteen rows are the twelve control points and the benchmark. The table is unsorted, so its
    // rows and those of the vertical fit share one index.
    for (std::size_t row = 0; row < 13; ++row) {
        EXPECT_EQ(Cell(table, row, ResidualColumn::DH), heights[row].Residual) << row;
        EXPECT_EQ(Cell(table, row, ResidualColumn::VerticalTest), heights[row].Test) << row;
    }
    // The positions' figures are as without a model.
    state.setup.Vertical = VerticalModel::None;
    const ResidualTable positions = Table();
    // The table without a model has no row for the benchmark, so the comparison stops at the
    // twelve control points.
    for (std::size_t row = 0; row < 12; ++row)
        for (int c = 0; c < ResidualColumnCount; ++c)
            EXPECT_EQ(Cell(table, row, static_cast<ResidualColumn>(c)), Cell(positions, row, static_cast<ResidualColumn>(c)));
}

// The wrong height marks its height's cells and the point number, not the
// position's; Disable Suggested names the height.
TEST_F(HeightRowsTest, TheHeightSuspectIsMarkedAndOfferedByItsHeight) {
    state.setup.Vertical = VerticalModel::Plane;
    ResidualTable table = Table({ResidualColumn::VerticalTest, false});
    EXPECT_EQ(Cell(table, 0, ResidualColumn::Point), "P6");  // the largest T of the heights on top
    EXPECT_EQ(Cell(table, 0, ResidualColumn::VerticalFlag), "Suspect");
    EXPECT_EQ(CellMark(table.Rows[0], ResidualColumn::DH), ResidualMark::Suspect);
    EXPECT_EQ(CellMark(table.Rows[0], ResidualColumn::Point), ResidualMark::Suspect);
    EXPECT_EQ(CellMark(table.Rows[0], ResidualColumn::DX), ResidualMark::None);
    EXPECT_EQ(Cell(table, 0, ResidualColumn::Flag), "");
    ASSERT_TRUE(table.Suggested);
    EXPECT_EQ(table.Suggested->Component, PointComponent::Height);
    EXPECT_EQ(table.DisableSuggestedToolTip,
              "Switch off the height of point P6 (its position stays as it is) and calculate the transformation again.");

    // Out of use, its height is greyed and last by T; its point number and position stay plain.
    state.session.VerticalPairs[5].Used = false;
    table = Table({ResidualColumn::VerticalTest, false});
    // This reference points into the table's rows, so it must not be used after the table is
    // assigned anew below.
    const ResidualRow& p6 = table.Rows.back();
    EXPECT_EQ(p6.Number, "P6");
    EXPECT_EQ(Cell(table, 12, ResidualColumn::VerticalUse), "No");
    EXPECT_FALSE(CellInUse(p6, ResidualColumn::DH));
    EXPECT_TRUE(CellInUse(p6, ResidualColumn::DX));
    EXPECT_TRUE(CellInUse(p6, ResidualColumn::Point));
    EXPECT_FALSE(table.Suggested);

    // Sorted by a position's column, the benchmark's empty cell comes last either way.
    for (const bool ascending : {true, false}) {
        table = Table({ResidualColumn::DX, ascending});
        EXPECT_EQ(table.Rows.back().Number, "BM1") << ascending;
    }
    table = Table({ResidualColumn::Point, true});
    // BM1 comes first because its letters sort before the P of the other numbers; being a
    // benchmark gives it no fixed place at the end.
    EXPECT_EQ(RowNumbered(table, "BM1"), 0u);
}

}  // namespace
}  // namespace qv
