// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: the Quorvel developers

#include "report/multi_shot_report.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "core/aligned_fields.h"
#include "core/number_format.h"
#include "report/report_layout.h"

namespace qv {
namespace {

constexpr std::string_view BlockIndent = "        ";
constexpr int ClosureDecimals = 4;

// The label and width of the horizontal and the vertical fields of the
// closure and deviation lines, and the blanks before the label that always
// stay: the vertical field's one blank parts it from the horizontal value.
struct FieldLayout {
    std::string_view Label;
    std::size_t Width;
    std::size_t KeptBlanks;
};
constexpr FieldLayout HorizontalField{" Horizontal = ", 19, 0};
constexpr FieldLayout VerticalField{"   Vertical = ", 20, 1};

// The label and the value, right-aligned in the field's width. A value too
// long for the field takes the label's leading blanks (all but those kept)
// and then widens the field, so that the label always stays whole.
std::string LabelledValue(const FieldLayout& layout, const std::string& value) {
    std::string_view label = layout.Label;
    const std::size_t length = label.size() + value.size();
    const std::size_t spareBlanks = label.find_first_not_of(' ') - layout.KeptBlanks;
    if (length > layout.Width) label.remove_prefix(std::min(length - layout.Width, spareBlanks));
    return std::string(label) + value;
}

// Distances of the readings from their mean: their sum and the sum of their squares.
struct DistanceSums {
    double s1 = 0.0;
    double s2 = 0.0;
};

// The mean closure error field (blank below two readings) and the standard
// deviation field (blank below three) of k readings of one kind.
struct ClosureFields {
    std::string Closure;
    std::string Deviation;
};

ClosureFields MakeClosureFields(const FieldLayout& layout, int k, const DistanceSums& sums) {
    ClosureFields fields{std::string(layout.Width, ' '), std::string(layout.Width, ' ')};
    if (k >= 2) fields.Closure = LabelledValue(layout, FormatCoordinate(sums.s1 / k, ClosureDecimals, false));
    if (k >= 3)
        fields.Deviation = LabelledValue(layout, FormatCoordinate(std::sqrt(sums.s2 / (k - 1)), ClosureDecimals, false));
    return fields;
}

DistanceSums HorizontalDistances(const PointRecord& point) {
    DistanceSums sums;
    const double Xm = point.X[0];
    const double Ym = point.Y[0];
    for (int j = 1; j <= point.ShotCount; ++j) {
        const auto slot = static_cast<std::size_t>(j);
        if (point.X[slot] == 0.0 || point.Y[slot] == 0.0) continue;
        const double dX = Xm - point.X[slot];
        const double dY = Ym - point.Y[slot];
        const double d2 = dX * dX + dY * dY;
        sums.s2 = sums.s2 + d2;
        sums.s1 = sums.s1 + std::sqrt(d2);
    }
    return sums;
}

DistanceSums VerticalDistances(const PointRecord& point) {
    DistanceSums sums;
    const double Zm = point.Elevation[0];
    for (int j = 1; j <= point.ShotCount; ++j) {
        const auto slot = static_cast<std::size_t>(j);
        if (point.Elevation[slot] == 0.0) continue;
        const double d = std::fabs(Zm - point.Elevation[slot]);
        sums.s1 = sums.s1 + d;
        sums.s2 = sums.s2 + d * d;
    }
    return sums;
}

// Only a block longer than a page finds the page full before one of its lines.
void BreakPageIfFull(const FitSetup& setup, ReportBuild& report) {
    if (report.Pages.PageLineCount > LastPageLine) BreakPage(setup, report, ColumnHeaderKind::CoordinateColumns);
}

void AppendBlockLine(const FitSetup& setup, ReportBuild& report, std::string_view title, std::string_view rest) {
    BreakPageIfFull(setup, report);
    report.Text += CrLf;
    report.Text += BlockIndent;
    report.Text += title;
    report.Text += rest;
}

// The reading lines and the mean line of a point with at least two horizontal readings.
void WriteReadings(const FitSetup& setup, ReportBuild& report, const PointRecord& point) {
    for (int j = 1; j <= point.ShotCount; ++j) {
        BreakPageIfFull(setup, report);
        AppendPointLine(report, point, j, false);
    }
    AppendBlockLine(setup, report, "           Mean Computed Coordinate ", CoordinateFields(report, point, 0));
}

void WritePointBlock(const FitSetup& setup, ReportBuild& report, const PointRecord& point, std::string_view systemName) {
    const int n = point.ShotCount;
    if (report.Pages.PageLineCount > LastPageLine - n) {
        report.Pages.SectionHeading = std::string(systemName) + " POINTS STUBBED COORDINATES REPORT";
        BreakPage(setup, report, ColumnHeaderKind::CoordinateColumns);
    } else {
        report.Text += CrLf;  // closes the previous block: an empty line between blocks
    }

    const int nH = point.HorizontalShotCount;
    const int nZ = point.VerticalShotCount;
    const ClosureFields horizontal = MakeClosureFields(HorizontalField, nH, HorizontalDistances(point));
    const ClosureFields vertical = MakeClosureFields(VerticalField, nZ, VerticalDistances(point));
    const bool sdWritten = nH >= 3 || nZ >= 3;

    if (nH >= 2) WriteReadings(setup, report, point);
    AppendBlockLine(setup, report, "           Mean Closure Error:   ", horizontal.Closure + vertical.Closure);
    if (sdWritten)
        AppendBlockLine(setup, report, "           Standard Deviation:   ", horizontal.Deviation + vertical.Deviation);
    report.Pages.PageLineCount += 3 + n + (sdWritten ? 1 : 0);
}

}  // namespace

void WriteMultiShotReport(const FitSetup& setup, ReportBuild& report, const PointList& points, std::string_view systemName) {
    report.Pages.PageLineCount = LastPageLine + 1;
    for (int index : Walk(points))
        if (points[index].ShotCount > 1) WritePointBlock(setup, report, points[index], systemName);
}

}  // namespace qv
