#include "report/coordinate_lists.h"

#include <string_view>
#include <utility>
#include <vector>

#include "core/huge_pages.h"
#include "report/report_fields.h"
#include "report/report_layout.h"

namespace qv {
namespace {

constexpr std::string_view ListHeadingTail = " POINTS COORDINATE LIST (* INDICATES ENABLED CONTROL POINT)";

// The two empty lines, the heading, its empty line and the two column header
// lines that a list started on the current page puts before its points.
constexpr int ListOpeningLines = 6;

// Puts a list in the place of WorkingPoints while it is printed and gives it
// back after, even on an exception.
class LentToWorkingPoints {
public:
    LentToWorkingPoints(AppState& state, PointList& list) : working_(state.WorkingPoints), list_(list) {
        std::swap(working_, list_);
    }
    ~LentToWorkingPoints() { std::swap(working_, list_); }
    LentToWorkingPoints(const LentToWorkingPoints&) = delete;
    LentToWorkingPoints& operator=(const LentToWorkingPoints&) = delete;

private:
    PointList& working_;
    PointList& list_;
};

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
// headers, made at once and on huge pages, so that a large report is never
// moved while it grows.
void ReserveReportLines(AppState& state, std::size_t lines) {
    std::string& text = state.ReportText;
    const std::size_t needed = text.size() + lines * (CrLf.size() + ReportWidth) * 6 / 5 + 65536;
    if (text.capacity() >= needed) return;
    text.reserve(needed);
    AdviseHugePages(text.data() + text.size(), text.capacity() - text.size());
}

// One line per point of WorkingPoints in list order, breaking pages as they fill.
void WritePointLines(AppState& state, bool skipControlPoints) {
    const std::vector<int> order = Walk(state.WorkingPoints);
    ReserveReportLines(state, order.size());
    for (int point : order) {
        if (skipControlPoints && state.WorkingPoints[point].IsControl) continue;
        if (state.Report.PageLineCount > LastPageLine) BreakPage(state, ColumnHeaderKind::CoordinateColumns);
        state.ReportText += FormatPointLine(state, point, 0, true);
    }
}

}  // namespace

void WriteCoordinateLists(AppState& state) {
    // The source list, the target list and later the transformed list.
    ReserveReportLines(state, 2 * static_cast<std::size_t>(state.SourcePoints.Count()) +
                                  static_cast<std::size_t>(state.TargetPoints.Count()));
    state.CurrentUnits = state.SrcUnits;
    state.Report.SectionHeading = "SOURCE" + std::string(ListHeadingTail);
    state.Report.PageLineCount = LastPageLine + 1;
    {
        // WorkingPoints takes a copy of the target list right after, so the
        // source list is lent to it instead of copied.
        const LentToWorkingPoints lent(state, state.SourcePoints);
        WritePointLines(state, false);
    }

    state.CurrentUnits = state.TgtUnits;
    CopyList(state.WorkingPoints, state.TargetPoints);
    state.Report.SectionHeading = "TARGET" + std::string(ListHeadingTail);
    StartList(state, state.TargetPoints.Count());
    WritePointLines(state, false);
    state.ReportText += CrLf;
}

void WriteTransformedList(AppState& state) {
    state.CurrentUnits = state.TgtUnits;
    CopyList(state.WorkingPoints, state.SourcePoints);
    std::string& heading = state.Report.SectionHeading;
    heading = "TRANSFORMED POINTS COORDINATE LIST";
    int count = state.SourcePoints.Count();
    if (state.TransformControlPoints) {
        heading += " (* INDICATES CHANGED CONTROL POINT)";
    } else {
        count -= static_cast<int>(state.ControlPoints.size());
    }
    StartList(state, count);
    WritePointLines(state, !state.TransformControlPoints);
}

}  // namespace qv
