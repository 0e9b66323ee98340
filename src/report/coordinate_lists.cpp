// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: the Quorvel developers

#include "report/coordinate_lists.h"

#include <string_view>
#include <vector>

#include "core/aligned_fields.h"
#include "core/room.h"
#include "core/two_thread_texts.h"
#include "report/report_layout.h"

namespace qv {
namespace {

constexpr std::string_view ListHeadingTail = " POINTS COORDINATE LIST (* INDICATES ENABLED CONTROL POINT)";

// The two empty lines, the heading, its empty line and the two column header
// lines that a list started on the current page puts before its points.
constexpr int ListOpeningLines = 6;

// Starts the list of count points on the current page, after two empty
// lines, when it fits there; otherwise its first point starts a new page.
void StartList(const FitSetup& setup, ReportBuild& report, int count) {
    if (report.Pages.PageLineCount + ListOpeningLines + count <= LastPageLine) {
        for (int i = 0; i < 3; ++i) report.Text += CrLf;
        WriteSectionHeading(setup, report, ColumnHeaderKind::CoordinateColumns);
    } else {
        report.Pages.PageLineCount = LastPageLine + 1;
    }
}

// Room in the report for about lines more point lines with their page
// headers, made at once, so that a large report is never moved while it grows;
// none when an outlet takes the pages as they fill.
void ReserveReportLines(ReportBuild& report, std::size_t lines) {
    if (report.Pages.Outlet) return;
    ReserveRoom(report.Text, lines * (CrLf.size() + ReportWidth) * 6 / 5 + 65536);
}

// One line per point of the list in list order, breaking pages as they fill.
// The lines are made on two threads; this one alone writes the report.
void WritePointLines(const FitSetup& setup, ReportBuild& report, const PointList& points, bool skipControlPoints) {
    const std::vector<int> order = Walk(points);
    ReserveReportLines(report, order.size());
    const auto makeLine = [&](std::size_t i, std::string& out) {
        const PointRecord& point = points[order[i]];
        if (!skipControlPoints || !point.IsControl) AppendPointLineText(report, point, 0, true, out);
    };
    MakeTextsInOrder(order.size(), makeLine, [&](std::size_t, std::string_view line) {
        if (line.empty()) return;  // a control point left out
        if (report.Pages.PageLineCount > LastPageLine) BreakPage(setup, report, ColumnHeaderKind::CoordinateColumns);
        report.Text += line;
        ++report.Pages.PageLineCount;
    });
}

}  // namespace

void WriteCoordinateLists(const Options& options, const Session& session, const FitSetup& setup, ReportBuild& report) {
    // The source list, the target list and later the transformed list.
    ReserveReportLines(report, 2 * static_cast<std::size_t>(session.SourcePoints.Count()) +
                                  static_cast<std::size_t>(session.TargetPoints.Count()));
    report.Pages.SectionUnits = options.SrcUnits;
    report.Pages.SectionHeading = "SOURCE" + std::string(ListHeadingTail);
    report.Pages.PageLineCount = LastPageLine + 1;
    WritePointLines(setup, report, session.SourcePoints, false);

    report.Pages.SectionUnits = options.TgtUnits;
    report.Pages.SectionHeading = "TARGET" + std::string(ListHeadingTail);
    StartList(setup, report, session.TargetPoints.Count());
    WritePointLines(setup, report, session.TargetPoints, false);
    report.Text += CrLf;
}

void WriteTransformedList(const Options& options, const Session& session, const FitSetup& setup, ReportBuild& report) {
    report.Pages.SectionUnits = options.TgtUnits;
    std::string& heading = report.Pages.SectionHeading;
    heading = "TRANSFORMED POINTS COORDINATE LIST";
    int count = session.SourcePoints.Count();
    if (setup.TransformControlPoints) {
        heading += " (* INDICATES CHANGED CONTROL POINT)";
    } else {
        count -= static_cast<int>(session.ControlPoints.size());
    }
    StartList(setup, report, count);
    WritePointLines(setup, report, session.SourcePoints, !setup.TransformControlPoints);
}

void WritePointList(const FitSetup& setup, ReportBuild& report, const PointList& points, const std::string& heading) {
    ReserveReportLines(report, static_cast<std::size_t>(points.Count()));
    report.Pages.SectionHeading = heading;
    StartList(setup, report, points.Count());
    WritePointLines(setup, report, points, false);
}

}  // namespace qv
