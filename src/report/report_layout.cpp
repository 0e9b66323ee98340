#include "report/report_layout.h"

#include <string_view>

#include "report/number_format.h"
#include "report/report_fields.h"

namespace qv {

static constexpr std::string_view FormFeed = "\f";

static char UnitLetter(const AppState& state) { return state.CurrentUnits ? 'f' : 'm'; }

std::string CoordinateColumnHeader(const AppState& state) {
    const std::string unit(1, UnitLetter(state));
    std::string header = "        Point Num         Description            X (" + unit + ")        Y (" + unit +
                         ")     Elev (" + unit + ")";
    header += CrLf;
    header += "        ---------  -------------------------  -----------  -----------  --------";
    return header;
}

std::string ClosureColumnHeader(const AppState& state) {
    const std::string unit(1, UnitLetter(state));
    std::string titles = "            Point Num    X (" + unit + ")     Y (" + unit + ")    Length";
    std::string rules = "            ---------   -------   -------   ------";
    if (state.UseWeights) {
        titles += "   Weight";
        rules += "   ------";
    }
    return PadTo80(titles) + std::string(CrLf) + PadTo80(rules);
}

void WriteSectionHeading(AppState& state, ColumnHeaderKind kind) {
    ReportState& report = state.Report;
    std::string& heading = report.SectionHeading;
    if (!heading.empty()) {
        // A heading of several lines comes already padded and joined by CR LF.
        if (heading.size() < ReportWidth) heading = PadTo80("        " + heading);
        state.ReportText += heading;
        state.ReportText += CrLf;
        if (heading.size() > ReportWidth) {
            ++report.PageLineCount;
        } else {
            state.ReportText += CrLf;
        }
    }
    switch (kind) {
        case ColumnHeaderKind::CoordinateColumns:
            state.ReportText += CoordinateColumnHeader(state);
            break;
        case ColumnHeaderKind::ClosureColumns:
            state.ReportText += ClosureColumnHeader(state);
            break;
        case ColumnHeaderKind::NoColumns:
            report.PageLineCount -= 2;
            break;
    }
}

void BreakPage(AppState& state, ColumnHeaderKind kind) {
    ReportState& report = state.Report;
    if (report.PageNumber > 0) {
        state.ReportText += FormFeed;
        state.ReportText += CrLf;
    }
    ++report.PageNumber;
    report.PageLineCount = report.HeaderLineCount + 3;
    const std::size_t titleLength = report.ReportTitleLine.size();
    const std::size_t labelWidth = titleLength < ReportWidth ? ReportWidth - titleLength : 0;
    state.ReportText += report.ReportTitleLine;
    state.ReportText += RightAligned("       Page ", std::to_string(report.PageNumber), labelWidth);
    state.ReportText += CrLf;
    state.ReportText += report.ReportHeaderBlock;
    state.ReportText += CrLf;
    WriteSectionHeading(state, kind);
}

void AppendCoordinateFields(std::string& out, const AppState& state, const PointRecord& record, int shot) {
    const auto slot = static_cast<std::size_t>(shot);
    CoordinateBuffer buffer;
    AppendRightAligned(out, "        ", FormatCoordinate(buffer, record.X[slot], state.ReportHDecimals, true), 13);
    AppendRightAligned(out, "        ", FormatCoordinate(buffer, record.Y[slot], state.ReportHDecimals, true), 13);
    AppendRightAligned(out, "     ", FormatCoordinate(buffer, record.Elevation[slot], state.ReportVDecimals, true), 10);
}

std::string CoordinateFields(const AppState& state, const PointRecord& record, int shot) {
    std::string fields;
    AppendCoordinateFields(fields, state, record, shot);
    return fields;
}

void AppendPointLine(AppState& state, const PointRecord& record, int shot, bool markControl) {
    std::string& out = state.ReportText;
    out += CrLf;
    out += markControl && record.IsControl ? "       *" : "        ";
    AppendLeftAligned(out, record.PointNumber, 11);
    AppendLeftAligned(out, record.Description, 25);
    AppendCoordinateFields(out, state, record, shot);
    ++state.Report.PageLineCount;
}

}  // namespace qv
