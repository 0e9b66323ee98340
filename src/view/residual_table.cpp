// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: the Quorvel developers

#include "view/residual_table.h"

#include <algorithm>
#include <limits>

#include "core/number_format.h"
#include "transform/control_points.h"
#include "transform/fit_sentence.h"
#include "transform/point_flags.h"
#include "transform/transform_dialog.h"
#include "view/closure_plot.h"
#include "view/residual_figures.h"

namespace qv {
namespace {

// Builds the rows of the residual table from a session and its fit analysis, sorts them, and
// answers for each cell its text, mark and state. MakeResidualTable lays down one row per control
// point in session order, AddHeights joins the heights to those rows by index, and only then are
// the rows sorted. Each row keeps its Position from before the sort, which is how it is found
// again afterwards and how ties are settled. Optional values run through it all: an absent one
// gives an empty cell and sorts after the others.
std::optional<double> ClosureValue(const ResidualRow& row, double PointClosure::*member) {
    if (!row.Closure) return std::nullopt;
    return (*row.Closure).*member;
}

std::optional<double> IfDisabledLength(const ResidualRow& row) {
    if (!row.Test.closureIfDisabled) return std::nullopt;
    return row.Test.closureIfDisabled->length;
}

// T, or infinity for a point tested against others that fit exactly (it has a p-value but no T).
std::optional<double> TestValue(const PointStatistics& test) {
    if (test.testStatistic) return test.testStatistic;
    if (test.pValue) return std::numeric_limits<double>::infinity();
    return std::nullopt;
}

// The flag's weight for sorting: the mark, then weakly checked; none without either.
std::optional<double> FlagRank(const PointFlags& flags) {
    // Doubling the mark leaves room for the weak check without reaching the next mark: a mark of
    // value 1 ranks 2, or 3 when weakly checked, and a mark of value 2 starts at 4.
    const int rank = 2 * static_cast<int>(flags.Mark) + (flags.WeaklyChecked ? 1 : 0);
    // No flag counts as an empty cell, so such rows come last in both sort directions.
    if (rank == 0) return std::nullopt;
    return rank;
}

PointFlags PositionFlags(const ResidualRow& row) {
    return {row.Mark, row.Test.weaklyChecked};
}

bool IsVerticalColumn(ResidualColumn column) {
    // Relies on the enumeration holding the position columns first, numbered from 0, and the
    // vertical ones from ResidualColumnCount on. MakeResidualTable counts through the columns on
    // the same terms.
    return static_cast<int>(column) >= ResidualColumnCount;
}

// The value a vertical column sorts by; none for an empty cell.
std::optional<double> VerticalSortValue(const VerticalResidual& height, ResidualColumn column) {
    switch (column) {
        // As numbers, heights not in use come before those in use when ascending.
        case ResidualColumn::VerticalUse: return height.Used ? 1.0 : 0.0;
        case ResidualColumn::VerticalWeight: return height.Weight;
        case ResidualColumn::DH: return height.Residual;
        case ResidualColumn::VerticalRedundancy: return height.Test.redundancy;
        case ResidualColumn::VerticalTest: return TestValue(height.Test);
        case ResidualColumn::VerticalFlag: return FlagRank(height.Flags);
        default: return std::nullopt;
    }
}

// The value a numeric column sorts by; none for an empty cell.
std::optional<double> SortValue(const ResidualRow& row, ResidualColumn column) {
    if (IsVerticalColumn(column)) return row.Vertical ? VerticalSortValue(*row.Vertical, column) : std::nullopt;
    // A row that holds only a height has no position figures, so it sorts last by any of these
    // columns.
    if (!row.Horizontal) return std::nullopt;
    switch (column) {
        case ResidualColumn::Enabled: return row.Enabled ? 1.0 : 0.0;
        case ResidualColumn::Weight: return row.Weight;
        case ResidualColumn::DX: return ClosureValue(row, &PointClosure::dX);
        case ResidualColumn::DY: return ClosureValue(row, &PointClosure::dY);
        case ResidualColumn::Length: return ClosureValue(row, &PointClosure::Length);
        case ResidualColumn::Redundancy: return row.Test.redundancy;
        case ResidualColumn::IfDisabled: return IfDisabledLength(row);
        case ResidualColumn::TestStatistic: return TestValue(row.Test);
        case ResidualColumn::PValue: return row.Test.pValue;
        case ResidualColumn::Flag: return FlagRank(PositionFlags(row));
        // Point ends here too: it is text, and Before compares it with CompareNumbers instead.
        default: return std::nullopt;
    }
}

bool IsDigit(char c) {
    return c >= '0' && c <= '9';
}

// Point numbers compared with each run of digits read as a whole number, so
// that P2 comes before P10: negative, zero or positive.
int CompareNumbers(const std::string& a, const std::string& b) {
    // Walks both texts in step, a run of digits or a single character at a time. P2 and P10 agree
    // on the P, then the runs "2" and "10" decide by their length.
    std::size_t i = 0;
    std::size_t j = 0;
    while (i < a.size() && j < b.size()) {
        if (IsDigit(a[i]) && IsDigit(b[j])) {
            while (i < a.size() && a[i] == '0') ++i;
            while (j < b.size() && b[j] == '0') ++j;
            std::size_t endA = i;
            std::size_t endB = j;
            while (endA < a.size() && IsDigit(a[endA])) ++endA;
            while (endB < b.size() && IsDigit(b[endB])) ++endB;
            // With the leading zeros skipped, the longer run is the larger number and runs of
            // equal length compare as text. Nothing is converted, so a run of any length cannot
            // overflow.
            if (endA - i != endB - j) return endA - i < endB - j ? -1 : 1;
            if (const int c = a.compare(i, endA - i, b, j, endB - j); c != 0) return c;
            i = endA;
            j = endB;
        } else {
            // Compared unsigned, so that bytes above 127 come after ASCII whether or not char is
            // signed.
            if (a[i] != b[j]) return static_cast<unsigned char>(a[i]) < static_cast<unsigned char>(b[j]) ? -1 : 1;
            ++i;
            ++j;
        }
    }
    // One text is used up, and the one that goes on comes later: P1 before P1a.
    if (i < a.size()) return 1;
    if (j < b.size()) return -1;
    // P007 and P7 get this far as equals; the plain comparison puts P007 first, so different texts
    // never count as the same.
    return a.compare(b);  // equal but for leading zeros
}

// Whether row a comes before row b in the chosen order.
bool Before(const ResidualRow& a, const ResidualRow& b, const ResidualSort& sort) {
    int order = 0;
    // The caller has to make sure that a column is chosen, as it is read without a test.
    if (*sort.Column == ResidualColumn::Point) {
        order = CompareNumbers(a.Number, b.Number);
    } else {
        const std::optional<double> x = SortValue(a, *sort.Column);
        const std::optional<double> y = SortValue(b, *sort.Column);
        if (x.has_value() != y.has_value()) return x.has_value();  // empty cells last
        // Two infinite test values are equal here and fall through to the tie rule; against a
        // finite one, infinity is the larger.
        if (x && *x != *y) order = *x < *y ? -1 : 1;
    }
    if (order != 0) return sort.Ascending ? order < 0 : order > 0;
    // Ties keep the original order in both directions. As positions differ from row to row, the
    // order is complete and std::sort, which is not stable, still gives one definite result.
    return a.Position < b.Position;
}

std::string VerticalCellText(const VerticalPointTexts& texts, ResidualColumn column) {
    switch (column) {
        case ResidualColumn::VerticalUse: return texts.Used;
        case ResidualColumn::VerticalWeight: return texts.Weight;
        case ResidualColumn::DH: return texts.Residual;
        case ResidualColumn::VerticalRedundancy: return texts.Redundancy;
        case ResidualColumn::VerticalTest: return texts.Test;
        case ResidualColumn::VerticalFlag: return texts.Flag;
        default: return {};
    }
}

VerticalResidual HeightOf(const VerticalFit& fit, std::size_t k, VerticalPointTexts texts) {
    const VerticalPointFit& point = fit.points[k];
    VerticalResidual height;
    height.Position = k;
    height.Used = point.used;
    height.Weight = point.weight;
    // Without a solution the residual stays unset, so the cell takes part in sorting as an empty
    // one.
    if (fit.available) height.Residual = point.residual;
    height.Test = point.test;
    height.Flags = FlagsOfTest(point.test, fit.suspect == k, point.used);
    height.Texts = std::move(texts);
    return height;
}

// Every vertical control point's height goes to its pair's row, or to a row
// of its own after the control points; rows are still in the order of ControlPoints.
void AddHeights(const Session& session, const VerticalFit& fit, ResidualTable& table) {
    // The texts, the pairs and fit.points run in parallel, one entry per vertical point; the loop
    // stops at the shortest of them.
    std::vector<VerticalPointTexts> texts = VerticalPointRows(fit);
    const std::vector<std::optional<std::size_t>> pairs = ControlPointsOfVerticalPairs(session);
    std::size_t alone = 0;
    for (std::size_t k = 0; k < fit.points.size() && k < pairs.size() && k < texts.size(); ++k) {
        VerticalResidual height = HeightOf(fit, k, std::move(texts[k]));
        // Uses the control point's index as a row number, which holds only until the table is
        // sorted.
        if (pairs[k] && *pairs[k] < table.Rows.size()) {
            table.Rows[*pairs[k]].Vertical = std::move(height);
            continue;
        }
        ResidualRow& row = table.Rows.emplace_back();
        // Numbers the added rows on from the control points: with 5 of them, the first height
        // without a partner gets position 5 and the next one 6. They therefore never clash with a
        // control point's position.
        row.Position = session.ControlPoints.size() + alone++;
        // Blanks the position columns of this row, leaving its number and the vertical cells.
        row.Horizontal = false;
        row.Number = fit.points[k].number;
        row.Vertical = std::move(height);
    }
}

std::string SuggestionToolTip(const Session& session, const ResidualTable& table, bool heights) {
    // Without heights in the table there is nothing to tell apart, so the general wording does; it
    // also stands when nothing is suggested.
    if (!heights || !table.Suggested) return "Disable the likely blunder and calculate the transformation again.";
    const SuggestedDisable& s = *table.Suggested;
    // The component decides which list s.Position counts in: ControlPoints for a position,
    // VerticalPairs for a height. Both lead to the number through the source point.
    if (s.Component == PointComponent::Position) {
        const std::string number =
            session.SourcePoints[session.ControlPoints[s.Position].SourceIndex].PointNumber.str();
        return "Disable point " + number + " (its position) and calculate the transformation again.";
    }
    const std::string number = session.SourcePoints[session.VerticalPairs[s.Position].SourceIndex].PointNumber.str();
    return "Switch off the height of point " + number + " (its position stays as it is) and calculate the " +
           "transformation again.";
}

}  // namespace

ResidualTable MakeResidualTable(const Session& session, const FitSetup& setup, const FitAnalysis& analysis, const ResidualSort& sort) {
    ResidualTable table;
    table.Method = ShownMethod(setup);
    // Decides whether closures, tests and marks are filled in at all. Without a solution the table
    // still lists the points with their numbers, use and weights, under a note in place of the
    // sentence.
    const bool available = analysis.Available(table.Method);
    const MethodFit& fit = analysis.Of(table.Method);
    if (available) table.Suspect = fit.Suspect;
    // The vertical columns appear as soon as a vertical model is chosen, whether or not its fit
    // has a solution.
    const bool heights = analysis.Vertical.model != VerticalModel::None;
    for (int c = 0; c < ResidualColumnCount + (heights ? VerticalColumnCount : 0); ++c)
        table.Columns.push_back(static_cast<ResidualColumn>(c));

    table.Rows.reserve(analysis.Points.size());
    for (std::size_t n = 0; n < analysis.Points.size() && n < session.ControlPoints.size(); ++n) {
        const ControlPointFit& point = analysis.Points[n];
        ResidualRow& row = table.Rows.emplace_back();
        row.Position = n;
        row.Number = session.SourcePoints[session.ControlPoints[n].SourceIndex].PointNumber.str();
        row.Enabled = point.Enabled;
        row.Weight = point.Weight;
        // Closure, test and mark keep their defaults, which leaves the closure cells empty.
        if (!available) continue;
        row.Closure = point.Under(table.Method);
        row.Test = point.TestUnder(table.Method);
        // Only the mark is kept. The weak check is read from row.Test when PositionFlags puts the
        // two together.
        row.Mark = FlagsOf(analysis, n, table.Method).Mark;
    }

    if (!available) {
        table.Sentence = NoSolutionNote(table.Method);
    } else {
        table.Sentence = FitSentence(session, analysis, table.Method);
        table.Warnings = fit.Warnings;
    }
    if (heights) {
        // Has to run before the sort, while row n is still control point n. It does not wait for a
        // position solution, so heights are shown without one.
        AddHeights(session, analysis.Vertical, table);
        table.Warnings.insert(table.Warnings.end(), analysis.Vertical.warnings.begin(), analysis.Vertical.warnings.end());
    }
    table.Suggested = SuggestedDisableOf(setup, analysis);
    // Reads table.Suggested, so it comes after the line that sets it.
    table.DisableSuggestedToolTip = SuggestionToolTip(session, table, heights);
    SortResidualTable(table, sort);
    return table;
}

void SortResidualTable(ResidualTable& table, const ResidualSort& sort) {
    // The order is stored with the table, so that the table itself tells how its rows stand.
    table.Sort = sort;
    if (sort.Column) {
        std::sort(table.Rows.begin(), table.Rows.end(),
                  [&sort](const ResidualRow& a, const ResidualRow& b) { return Before(a, b, sort); });
    } else {
        // With no column chosen the rows go back to the order they were built in, control points
        // first and then the heights on their own. This works after any number of sorts, since
        // Position does not change.
        std::sort(table.Rows.begin(), table.Rows.end(),
                  [](const ResidualRow& a, const ResidualRow& b) { return a.Position < b.Position; });
    }
}

std::string ResidualColumnTitle(ResidualColumn column) {
    // There is no default label, so a compiler's switch warnings can point out a column without a
    // title. The return at the end serves values outside the enumeration.
    switch (column) {
        case ResidualColumn::Point: return "Point";
        case ResidualColumn::Enabled: return "Enabled";
        case ResidualColumn::Weight: return "Weight";
        case ResidualColumn::DX: return "dX";
        case ResidualColumn::DY: return "dY";
        case ResidualColumn::Length: return "Length";
        case ResidualColumn::Redundancy: return "Redundancy";
        case ResidualColumn::IfDisabled: return "If disabled";
        case ResidualColumn::TestStatistic: return "T";
        case ResidualColumn::PValue: return "p";
        case ResidualColumn::Flag: return "Flag";
        case ResidualColumn::VerticalUse: return "V use";
        case ResidualColumn::VerticalWeight: return "V weight";
        case ResidualColumn::DH: return "dH";
        case ResidualColumn::VerticalRedundancy: return "V redund.";
        case ResidualColumn::VerticalTest: return "V T";
        case ResidualColumn::VerticalFlag: return "V flag";
    }
    return {};
}

std::string ResidualColumnToolTip(ResidualColumn column) {
    // Covers the same columns as ResidualColumnTitle, and a new column needs an entry in both.
    switch (column) {
        case ResidualColumn::Point: return "The control point's number.";
        case ResidualColumn::Enabled: return "Whether the transformation uses the point.";
        case ResidualColumn::Weight: return "The weight the last calculation used (1 while weighting is off).";
        case ResidualColumn::DX: return "Control X - Transformed X (for a disabled point, Target X - Transformed X).";
        case ResidualColumn::DY: return "Control Y - Transformed Y (for a disabled point, Target Y - Transformed Y).";
        case ResidualColumn::Length: return "The length of the closure error.";
        case ResidualColumn::Redundancy:
            return "The share of an error in this point that shows in its own closure (below 0.3: weakly checked).";
        case ResidualColumn::IfDisabled:
            return "The closure error the point would show if it were disabled and the transformation calculated "
                   "again.";
        case ResidualColumn::TestStatistic:
            return "The point's test statistic: the larger, the less the point agrees with the others.";
        case ResidualColumn::PValue: return "The chance of a test statistic this large without a blunder.";
        case ResidualColumn::Flag:
            return "Suspect: the likely blunder. Significant: its test is above the critical value. Weakly checked: "
                   "the other points hardly check it.";
        case ResidualColumn::VerticalUse: return "Whether the vertical adjustment uses the point's height.";
        case ResidualColumn::VerticalWeight: return "The weight of the point's height in the vertical adjustment.";
        case ResidualColumn::DH:
            return "The height residual: source elevation adjusted - target elevation (for a height not in use, "
                   "against the adjustment made without it).";
        case ResidualColumn::VerticalRedundancy:
            return "The share of an error in this height that shows in its own residual (below 0.3: weakly checked).";
        case ResidualColumn::VerticalTest:
            return "The height's test statistic: the larger, the less the height agrees with the others.";
        case ResidualColumn::VerticalFlag:
            return "The flag of the height: Suspect, Significant or Weakly checked, as for the positions.";
    }
    return {};
}

std::string ResidualCellText(const ResidualRow& row, ResidualColumn column) {
    if (IsVerticalColumn(column)) return row.Vertical ? VerticalCellText(row.Vertical->Texts, column) : std::string();
    // The point number is the one position cell that a row with only a height fills.
    if (!row.Horizontal && column != ResidualColumn::Point) return {};
    switch (column) {
        case ResidualColumn::Point: return row.Number;
        case ResidualColumn::Enabled: return row.Enabled ? "Yes" : "No";
        case ResidualColumn::Weight: return FormatCoordinate(row.Weight, ResidualDecimals, false);
        case ResidualColumn::DX:
        case ResidualColumn::DY:
        case ResidualColumn::Length:
        // Takes the value from SortValue, so the figure shown is the one the column sorts by,
        // rounded to the decimals given; an absent one gives an empty cell.
        case ResidualColumn::IfDisabled: return DecimalsText(SortValue(row, column), ResidualDecimals);
        case ResidualColumn::Redundancy: return DecimalsText(row.Test.redundancy, RedundancyDecimals);
        case ResidualColumn::TestStatistic: return TestStatisticText(row.Test, TestDecimals);
        case ResidualColumn::PValue: return row.Test.pValue ? PValueText(*row.Test.pValue) : std::string();
        case ResidualColumn::Flag: return FlagWords(PositionFlags(row));
        default: return {};
    }
}

ResidualMark CellMark(const ResidualRow& row, ResidualColumn column) {
    const ResidualMark height = row.Vertical ? row.Vertical->Flags.Mark : ResidualMark::None;
    // The number stands for both parts of the row, so it takes the greater of the two marks. This
    // relies on the marks being declared in rising order of weight.
    if (column == ResidualColumn::Point) return std::max(row.Mark, height);
    return IsVerticalColumn(column) ? height : row.Mark;
}

bool CellInUse(const ResidualRow& row, ResidualColumn column) {
    const bool height = row.Vertical && row.Vertical->Used;
    // The number counts as in use when either part is: a disabled position with a height in use
    // still shows as used.
    if (column == ResidualColumn::Point) return (row.Horizontal && row.Enabled) || height;
    return IsVerticalColumn(column) ? height : row.Enabled;
}

bool CellCheckable(const ResidualRow& row, ResidualColumn column) {
    // Only the height's use can be ticked, and only in a row that has a height.
    return column == ResidualColumn::VerticalUse && row.Vertical.has_value();
}

bool CellEditable(const ResidualRow& row, ResidualColumn column) {
    // The height's weight is the only figure open to typing; the position weights are shown as
    // calculated.
    return column == ResidualColumn::VerticalWeight && row.Vertical.has_value();
}

std::optional<std::size_t> RowOfPosition(const ResidualTable& table, std::size_t position) {
    // Searches the rows one by one, because after a sort a row's place says nothing about its
    // position. The result holds until the next sort.
    for (std::size_t row = 0; row < table.Rows.size(); ++row)
        if (table.Rows[row].Position == position) return row;
    return std::nullopt;
}

}  // namespace qv
