// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: the Quorvel developers

#include "report/applied_report.h"

#include <string_view>
#include <vector>

#include "core/aligned_fields.h"
#include "core/file_io.h"
#include "core/number_format.h"
#include "report/report_layout.h"
#include "report/transform_summary.h"

namespace qv {
namespace {

constexpr std::string_view RowIndent = "          ";  // ten spaces
constexpr std::string_view ValueIndent = "  ";  // of a parameter and the formulas, after the row's

std::string Title(const AppliedTransformation& applied) {
    std::string title = "        APPLIED ";
    // Every method other than Four is titled SIX, the same split that Parameters makes.
    title += applied.Saved.Method == TransformKind::Four ? "FOUR" : "SIX";
    title += "-PARAMETER TRANSFORMATION, ";
    title += applied.Direction == ApplyDirection::Forward ? "SOURCE TO TARGET" : "INVERSE: TARGET TO SOURCE";
    return title;
}

void AppendLine(ReportBuild& report, std::string_view line) {
    // The line break comes before the text, so the last line stays open until the next one is
    // appended. Empty lines get no padding but count on the page like the others. No page is
    // broken here: the caller must have room for its rows.
    report.Text += CrLf;
    if (!line.empty()) report.Text += PadTo80(line);
    ++report.Pages.PageLineCount;
}

std::string DateText(const std::optional<CalendarDate>& date) {
    return date ? FormatReportDate(*date) : "unknown";
}

// "Source System:  feet    HD:...  CS:...  VD:...".
std::string SystemLine(std::string_view label, const SavedSystem& system) {
    std::string line(label);
    // The units name is padded to 8 characters so that the first datum text starts in the same
    // column for both systems.
    line += LeftAligned(UnitsName(system.English), 8);
    if (!system.HzDat.empty()) line += "HD:" + system.HzDat + "  ";
    if (!system.Coord.empty()) line += "CS:" + system.Coord + "  ";
    if (!system.VtDat.empty()) line += "VD:" + system.VtDat;
    // The caller puts RowIndent in front, so the text may take only ReportWidth less ten
    // characters. Longer datum names are cut at the end, and a shorter line is returned whole.
    return line.substr(0, ReportWidth - RowIndent.size());
}

std::string OriginLine(const SavedTransformation& saved) {
    std::string line = "Created: " + DateText(saved.Created);
    line += "   Control Points: " + std::to_string(saved.ControlPoints.size());
    line += "   Mean Closure Error: " + FormatCoordinate(saved.MeanClosureError, 4, false);
    return line;
}

// The job texts of the saved header, when it has any.
std::string JobLine(const SavedTransformation& saved) {
    std::string job;
    if (!saved.THNumber.empty()) job += "T.H.:" + saved.THNumber + "   ";
    if (!saved.SPNumber.empty()) job += "S.P.:" + saved.SPNumber + "   ";
    // The comments come last, so an overlong line loses the end of the free text before it loses
    // either number.
    if (!saved.Comments.empty()) job += "Desc:" + saved.Comments;
    // Without any text the result is empty, which tells SavedTransformationLines to leave the row
    // out instead of showing a bare label.
    if (job.empty()) return {};
    return ("Job:  " + job).substr(0, ReportWidth - RowIndent.size());
}

std::vector<std::pair<const char*, double>> Parameters(const SavedTransformation& saved) {
    if (saved.Method == TransformKind::Four) {
        const FourParameterSolution& p = saved.Parameters.FourParameter;
        // The labels are string literals, so the pointers stay valid after the return. The order
        // here is the order of the printed rows.
        return {{"a0 =", p.a0}, {"a1 =", p.a1}, {"b0 =", p.b0}, {"b1 =", p.b1}};
    }
    const SixParameterSolution& p = saved.Parameters.SixParameter;
    return {{"a0 =", p.a0}, {"a1 =", p.a1}, {"a2 =", p.a2}, {"b0 =", p.b0}, {"b1 =", p.b1}, {"b2 =", p.b2}};
}

std::string ParameterLine(const char* label, double value) {
    std::string line(ValueIndent);
    line += label;
    line += RightAligned("        ", FormatCoordinate(value, 10, false), 24);
    return line;
}

}  // namespace

std::vector<std::string> SavedTransformationLines(const SavedTransformation& saved) {
    // The lines carry no row indent, since the dialog shows them too; the report adds its own.
    // With a job row, a six-parameter transformation gives 15 entries: 4 on its origin and
    // systems, a blank, a heading, 6 parameters, a blank, a heading and the formula. A
    // four-parameter one gives 13.
    std::vector<std::string> lines{OriginLine(saved)};
    if (std::string job = JobLine(saved); !job.empty()) lines.push_back(std::move(job));
    lines.push_back(SystemLine("Source System:  ", saved.Source));
    lines.push_back(SystemLine("Target System:  ", saved.Target));
    lines.push_back("");
    lines.push_back("Transformation Parameters:");
    for (const auto& [label, value] : Parameters(saved)) lines.push_back(ParameterLine(label, value));
    lines.push_back("");
    lines.push_back("Point Transformation Calculations:");
    lines.push_back(std::string(ValueIndent) + std::string(TransformationFormula(saved.Method)));
    return lines;
}

void WriteAppliedTransformation(const FitSetup& setup, ReportBuild& report, const AppliedTransformation& applied,
                                std::optional<bool> convertedFromEnglish) {
    // The heading must be in place before BreakPage, which starts the page of this section with
    // the pages' current state. It holds two padded lines, with two line breaks between them that
    // leave one line empty.
    report.Pages.SectionHeading =
        PadTo80(Title(applied)) + std::string(CrLf) + std::string(CrLf) +
        PadTo80(std::string(RowIndent) + "Saved Transformation:  " + FileNamePart(applied.FileName));
    BreakPage(setup, report, ColumnHeaderKind::NoColumns);
    const auto appendRow = [&report](std::string_view text) {
        // An empty text is passed on without the indent; otherwise AppendLine would take it for a
        // line of ten spaces and pad it to full width.
        AppendLine(report, text.empty() ? std::string() : std::string(RowIndent) + std::string(text));
    };
    for (const std::string& line : SavedTransformationLines(applied.Saved)) appendRow(line);
    if (applied.Direction == ApplyDirection::Inverse)
        appendRow(std::string(ValueIndent) + "applied inversely: xSource, ySource from X', Y'");
    // This asks whether a conversion took place, not which one. An optional holding false still
    // writes the row, then with the English units as the ones converted to.
    if (convertedFromEnglish) {
        appendRow("");
        appendRow(std::string("The points read were converted from ") + UnitsName(*convertedFromEnglish) + " to " +
                  UnitsName(!*convertedFromEnglish) + ".");
    }
}

std::string ReadListHeading(ApplyDirection direction) {
    // Applied inversely, the points loaded as source points are in the target system, so the
    // heading follows the direction and not the list they are kept in.
    return direction == ApplyDirection::Forward ? "SOURCE POINTS COORDINATE LIST"
                                                : "TARGET POINTS COORDINATE LIST";
}

std::string TransformedListHeading(ApplyDirection direction) {
    return direction == ApplyDirection::Forward ? "TRANSFORMED POINTS COORDINATE LIST"
                                                : "INVERSELY TRANSFORMED POINTS COORDINATE LIST";
}

}  // namespace qv
