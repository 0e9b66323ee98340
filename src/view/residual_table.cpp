// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: the Quorvel developers

#include "view/residual_table.h"

#include <algorithm>
#include <limits>

#include "core/number_format.h"
#include "transform/fit_sentence.h"
#include "transform/point_flags.h"
#include "transform/transform_dialog.h"
#include "view/closure_plot.h"
#include "view/residual_figures.h"

namespace qv {
namespace {

std::optional<double> ClosureValue(const ResidualRow& row, double PointClosure::*member) {
    if (!row.Closure) return std::nullopt;
    return (*row.Closure).*member;
}

std::optional<double> IfDisabledLength(const ResidualRow& row) {
    if (!row.Test.closureIfDisabled) return std::nullopt;
    return row.Test.closureIfDisabled->length;
}

// T, or infinity for a point tested against others that fit exactly (it has a p-value but no T).
std::optional<double> TestValue(const ResidualRow& row) {
    if (row.Test.testStatistic) return row.Test.testStatistic;
    if (row.Test.pValue) return std::numeric_limits<double>::infinity();
    return std::nullopt;
}

// The flag's weight for sorting: the mark, then weakly checked; none without either.
std::optional<double> FlagRank(const ResidualRow& row) {
    const int rank = 2 * static_cast<int>(row.Mark) + (row.Test.weaklyChecked ? 1 : 0);
    if (rank == 0) return std::nullopt;
    return rank;
}

// The value a numeric column sorts by; none for an empty cell.
std::optional<double> SortValue(const ResidualRow& row, ResidualColumn column) {
    switch (column) {
        case ResidualColumn::Enabled: return row.Enabled ? 1.0 : 0.0;
        case ResidualColumn::Weight: return row.Weight;
        case ResidualColumn::DX: return ClosureValue(row, &PointClosure::dX);
        case ResidualColumn::DY: return ClosureValue(row, &PointClosure::dY);
        case ResidualColumn::Length: return ClosureValue(row, &PointClosure::Length);
        case ResidualColumn::Redundancy: return row.Test.redundancy;
        case ResidualColumn::IfDisabled: return IfDisabledLength(row);
        case ResidualColumn::TestStatistic: return TestValue(row);
        case ResidualColumn::PValue: return row.Test.pValue;
        case ResidualColumn::Flag: return FlagRank(row);
        case ResidualColumn::Point: break;
    }
    return std::nullopt;
}

bool IsDigit(char c) {
    return c >= '0' && c <= '9';
}

// Point numbers compared with each run of digits read as a whole number, so
// that P2 comes before P10: negative, zero or positive.
int CompareNumbers(const std::string& a, const std::string& b) {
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
            if (endA - i != endB - j) return endA - i < endB - j ? -1 : 1;
            if (const int c = a.compare(i, endA - i, b, j, endB - j); c != 0) return c;
            i = endA;
            j = endB;
        } else {
            if (a[i] != b[j]) return static_cast<unsigned char>(a[i]) < static_cast<unsigned char>(b[j]) ? -1 : 1;
            ++i;
            ++j;
        }
    }
    if (i < a.size()) return 1;
    if (j < b.size()) return -1;
    return a.compare(b);  // equal but for leading zeros
}

// Whether row a comes before row b in the chosen order.
bool Before(const ResidualRow& a, const ResidualRow& b, const ResidualSort& sort) {
    int order = 0;
    if (*sort.Column == ResidualColumn::Point) {
        order = CompareNumbers(a.Number, b.Number);
    } else {
        const std::optional<double> x = SortValue(a, *sort.Column);
        const std::optional<double> y = SortValue(b, *sort.Column);
        if (x.has_value() != y.has_value()) return x.has_value();  // empty cells last
        if (x && *x != *y) order = *x < *y ? -1 : 1;
    }
    if (order != 0) return sort.Ascending ? order < 0 : order > 0;
    return a.Position < b.Position;
}

std::string FlagText(const ResidualRow& row) {
    return FlagWords({row.Mark, row.Test.weaklyChecked});
}

}  // namespace

ResidualTable MakeResidualTable(const Session& session, const FitSetup& setup, const FitAnalysis& analysis, const ResidualSort& sort) {
    ResidualTable table;
    table.Method = ShownMethod(setup);
    const bool available = analysis.Available(table.Method);
    const MethodFit& fit = analysis.Of(table.Method);
    if (available) table.Suspect = fit.Suspect;

    table.Rows.reserve(analysis.Points.size());
    for (std::size_t n = 0; n < analysis.Points.size() && n < session.ControlPoints.size(); ++n) {
        const ControlPointFit& point = analysis.Points[n];
        ResidualRow& row = table.Rows.emplace_back();
        row.Position = n;
        row.Number = session.SourcePoints[session.ControlPoints[n].SourceIndex].PointNumber.str();
        row.Enabled = point.Enabled;
        row.Weight = point.Weight;
        if (!available) continue;
        row.Closure = point.Under(table.Method);
        row.Test = point.TestUnder(table.Method);
        row.Mark = FlagsOf(analysis, n, table.Method).Mark;
    }

    if (!available) {
        table.Sentence = NoSolutionNote(table.Method);
    } else {
        table.Sentence = FitSentence(session, analysis, table.Method);
        table.Warnings = fit.Warnings;
    }
    SortResidualTable(table, sort);
    return table;
}

void SortResidualTable(ResidualTable& table, const ResidualSort& sort) {
    table.Sort = sort;
    if (sort.Column) {
        std::sort(table.Rows.begin(), table.Rows.end(),
                  [&sort](const ResidualRow& a, const ResidualRow& b) { return Before(a, b, sort); });
    } else {
        std::sort(table.Rows.begin(), table.Rows.end(),
                  [](const ResidualRow& a, const ResidualRow& b) { return a.Position < b.Position; });
    }
}

std::string ResidualColumnTitle(ResidualColumn column) {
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
    }
    return {};
}

std::string ResidualColumnToolTip(ResidualColumn column) {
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
    }
    return {};
}

std::string ResidualCellText(const ResidualRow& row, ResidualColumn column) {
    switch (column) {
        case ResidualColumn::Point: return row.Number;
        case ResidualColumn::Enabled: return row.Enabled ? "Yes" : "No";
        case ResidualColumn::Weight: return FormatCoordinate(row.Weight, ResidualDecimals, false);
        case ResidualColumn::DX:
        case ResidualColumn::DY:
        case ResidualColumn::Length:
        case ResidualColumn::IfDisabled: return DecimalsText(SortValue(row, column), ResidualDecimals);
        case ResidualColumn::Redundancy: return DecimalsText(row.Test.redundancy, RedundancyDecimals);
        case ResidualColumn::TestStatistic: return TestStatisticText(row.Test, TestDecimals);
        case ResidualColumn::PValue: return row.Test.pValue ? PValueText(*row.Test.pValue) : std::string();
        case ResidualColumn::Flag: return FlagText(row);
    }
    return {};
}

std::optional<std::size_t> RowOfPosition(const ResidualTable& table, std::size_t position) {
    for (std::size_t row = 0; row < table.Rows.size(); ++row)
        if (table.Rows[row].Position == position) return row;
    return std::nullopt;
}

}  // namespace qv
