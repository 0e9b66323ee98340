// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: the Quorvel developers

#include "report/report_layout.h"

#include <algorithm>
#include <string_view>
#include <tuple>

#include "core/aligned_fields.h"
#include "core/number_format.h"

namespace qv {

static constexpr std::string_view FormFeed = "\f";

static char UnitLetter(const ReportBuild& report) { return report.Pages.SectionUnits ? 'f' : 'm'; }

std::string CoordinateColumnHeader(const ReportBuild& report) {
    const std::string unit(1, UnitLetter(report));
    std::string header = "        Point Num         Description            X (" + unit + ")        Y (" + unit +
                         ")     Elev (" + unit + ")";
    header += CrLf;
    // 8+9+2+25+2+11+2+11+2+8 makes 80 columns, so no padding is needed. The last three rules end
    // at columns 57, 70 and 80, where the fields of a point line end.
    header += "        ---------  -------------------------  -----------  -----------  --------";
    return header;
}

std::string ClosureColumnHeader(const FitSetup& setup, const ReportBuild& report) {
    const std::string unit(1, UnitLetter(report));
    std::string titles = "            Point Num    X (" + unit + ")     Y (" + unit + ")    Length";
    std::string rules = "            ---------   -------   -------   ------";
    if (setup.UseWeights) {
        titles += "   Weight";
        rules += "   ------";
    }
    return PadTo80(titles) + std::string(CrLf) + PadTo80(rules);
}

void WriteSectionHeading(const FitSetup& setup, ReportBuild& reportBuild, ColumnHeaderKind kind) {
    ReportState& report = reportBuild.Pages;
    std::string& heading = report.SectionHeading;
    // heading refers to SectionHeading itself, so the padded text is kept. On the next page it is
    // already 80 long and is not indented a second time.
    if (!heading.empty()) {
        // A heading of several lines comes already padded and joined by CR LF.
        if (heading.size() < ReportWidth) heading = PadTo80("        " + heading);
        reportBuild.Text += heading;
        reportBuild.Text += CrLf;
        // A heading of several lines gets no empty line after it. Three lines take one more than
        // the single line and its empty line that BreakPage counts, hence the added 1.
        if (heading.size() > ReportWidth) {
            ++report.PageLineCount;
        } else {
            reportBuild.Text += CrLf;
        }
    }
    switch (kind) {
        case ColumnHeaderKind::CoordinateColumns:
            reportBuild.Text += CoordinateColumnHeader(reportBuild);
            break;
        case ColumnHeaderKind::ClosureColumns:
            reportBuild.Text += ClosureColumnHeader(setup, reportBuild);
            break;
        case ColumnHeaderKind::NoColumns:
            // BreakPage has already counted the two lines of a column header, which are not
            // written here.
            report.PageLineCount -= 2;
            break;
    }
}

void BreakPage(const FitSetup& setup, ReportBuild& reportBuild, ColumnHeaderKind kind) {
    ReportState& report = reportBuild.Pages;
    // Handed over before the form feed is added, so the part ends where a page ends.
    if (report.Outlet && reportBuild.Text.size() >= OutletPartBytes) report.Outlet->Take(reportBuild.Text);
    if (report.PageNumber > 0) {
        reportBuild.Text += FormFeed;
        reportBuild.Text += CrLf;
    }
    ++report.PageNumber;
    // PageLineCount becomes the number of the next line. With two header lines HeaderLineCount is
    // 6 and this gives 9, after title, two header lines, empty line, heading, empty line and two
    // column header lines. It is set before WriteSectionHeading, which corrects it for other
    // headings.
    report.PageLineCount = report.HeaderLineCount + 3;
    const std::size_t titleLength = report.ReportTitleLine.size();
    // The test keeps the unsigned subtraction from wrapping. A title of 80 or more gives width 0,
    // and RightAligned then returns the page number without its label.
    const std::size_t labelWidth = titleLength < ReportWidth ? ReportWidth - titleLength : 0;
    reportBuild.Text += report.ReportTitleLine;
    reportBuild.Text += RightAligned("       Page ", std::to_string(report.PageNumber), labelWidth);
    reportBuild.Text += CrLf;
    reportBuild.Text += report.ReportHeaderBlock;
    reportBuild.Text += CrLf;
    WriteSectionHeading(setup, reportBuild, kind);
}

namespace {

// A point line is built in a stack buffer and appended at once; the buffer
// holds the longest line: CR LF, marker, number, description and three
// fields of the longest number text.
constexpr std::size_t FieldsCapacity = 3 * std::tuple_size_v<CoordinateBuffer>;
// Put checks no bounds, so a wider marker, number or description must be added here too.
constexpr std::size_t LineCapacity = 2 + 8 + 11 + 25 + FieldsCapacity;

char* Put(char* out, std::string_view text) {
    return std::copy(text.begin(), text.end(), out);
}

// text cut or filled with blanks to width.
char* PutLeftAligned(char* out, std::string_view text, std::size_t width) {
    // After this cut the text is no longer than width, so the fill count below cannot wrap.
    text = text.substr(0, width);
    out = Put(out, text);
    return std::fill_n(out, width - text.size(), ' ');
}

char* PutRightAligned(char* out, std::string_view lead, std::string_view value, std::size_t width) {
    return Put(Put(out, LeadBefore(lead, value, width)), value);
}

char* PutCoordinateFields(char* out, const ReportBuild& report, const PointRecord& record, int shot) {
    const auto slot = static_cast<std::size_t>(shot);
    CoordinateBuffer buffer;
    // One buffer serves all three fields because each text is copied to out before the next call
    // reuses it. The widths 13, 13 and 10 fill columns 45 to 80.
    out = PutRightAligned(out, "        ", FormatCoordinate(buffer, record.X[slot], report.HDecimals, true), 13);
    out = PutRightAligned(out, "        ", FormatCoordinate(buffer, record.Y[slot], report.HDecimals, true), 13);
    return PutRightAligned(out, "     ", FormatCoordinate(buffer, record.Elevation[slot], report.VDecimals, true), 10);
}

}  // namespace

std::string CoordinateFields(const ReportBuild& report, const PointRecord& record, int shot) {
    char fields[FieldsCapacity];
    return std::string(fields, PutCoordinateFields(fields, report, record, shot));
}

void AppendPointLineText(const ReportBuild& report, const PointRecord& record, int shot, bool markControl,
                         std::string& out) {
    char line[LineCapacity];
    char* end = Put(line, CrLf);
    // Both markers are 8 wide; the star stands in column 8, directly before the point number.
    end = Put(end, markControl && record.IsControl ? "       *" : "        ");
    end = PutLeftAligned(end, record.PointNumber, 11);
    end = PutLeftAligned(end, record.Description, 25);
    end = PutCoordinateFields(end, report, record, shot);
    out.append(line, end);
}

void AppendPointLine(ReportBuild& report, const PointRecord& record, int shot, bool markControl) {
    // Does not break the page itself; the caller compares PageLineCount with LastPageLine first.
    AppendPointLineText(report, record, shot, markControl, report.Text);
    ++report.Pages.PageLineCount;
}

}  // namespace qv
