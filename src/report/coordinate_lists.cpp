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
void StartList(AppState& state, int count) {
    if (state.Report.PageLineCount + ListOpeningLines + count <= LastPageLine) {
        for (int i = 0; i < 3; ++i) state.ReportText += CrLf;
        WriteSectionHeading(state, ColumnHeaderKind::CoordinateColumns);
    } else {
        state.Report.PageLineCount = LastPageLine + 1;
    }
}

// Room in the report for about lines more point lines with their page
// headers, made at once, so that a large report is never moved while it grows;
// none when an outlet takes the pages as they fill.
void ReserveReportLines(AppState& state, std::size_t lines) {
    if (state.Report.Outlet) return;
    ReserveRoom(state.ReportText, lines * (CrLf.size() + ReportWidth) * 6 / 5 + 65536);
}

// One line per point of the list in list order, breaking pages as they fill.
// The lines are made on two threads; this one alone writes the report.
void WritePointLines(AppState& state, const PointList& points, bool skipControlPoints) {
    const std::vector<int> order = Walk(points);
    ReserveReportLines(state, order.size());
    const auto makeLine = [&](std::size_t i, std::string& out) {
        const PointRecord& point = points[order[i]];
        if (!skipControlPoints || !point.IsControl) AppendPointLineText(state, point, 0, true, out);
    };
    MakeTextsInOrder(order.size(), makeLine, [&](std::size_t, std::string_view line) {
        if (line.empty()) return;  // a control point left out
        if (state.Report.PageLineCount > LastPageLine) BreakPage(state, ColumnHeaderKind::CoordinateColumns);
        state.ReportText += line;
        ++state.Report.PageLineCount;
    });
}

}  // namespace

void WriteCoordinateLists(AppState& state) {
    // The source list, the target list and later the transformed list.
    ReserveReportLines(state, 2 * static_cast<std::size_t>(state.SourcePoints.Count()) +
                                  static_cast<std::size_t>(state.TargetPoints.Count()));
    state.CurrentUnits = state.SrcUnits;
    state.Report.SectionHeading = "SOURCE" + std::string(ListHeadingTail);
    state.Report.PageLineCount = LastPageLine + 1;
    WritePointLines(state, state.SourcePoints, false);

    state.CurrentUnits = state.TgtUnits;
    state.Report.SectionHeading = "TARGET" + std::string(ListHeadingTail);
    StartList(state, state.TargetPoints.Count());
    WritePointLines(state, state.TargetPoints, false);
    state.ReportText += CrLf;
}

void WriteTransformedList(AppState& state) {
    state.CurrentUnits = state.TgtUnits;
    std::string& heading = state.Report.SectionHeading;
    heading = "TRANSFORMED POINTS COORDINATE LIST";
    int count = state.SourcePoints.Count();
    if (state.TransformControlPoints) {
        heading += " (* INDICATES CHANGED CONTROL POINT)";
    } else {
        count -= static_cast<int>(state.ControlPoints.size());
    }
    StartList(state, count);
    WritePointLines(state, state.SourcePoints, !state.TransformControlPoints);
}

void WritePointList(AppState& state, const PointList& points, const std::string& heading) {
    ReserveReportLines(state, static_cast<std::size_t>(points.Count()));
    state.Report.SectionHeading = heading;
    StartList(state, points.Count());
    WritePointLines(state, points, false);
}

}  // namespace qv
