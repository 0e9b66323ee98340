// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: the Quorvel developers

#include "report/report_header.h"

#include <algorithm>
#include <string_view>

#include "core/aligned_fields.h"
#include "core/program_info.h"
#include "core/session.h"

namespace qv {

static constexpr std::string_view FirstIndent = "        ";          // eight spaces
static constexpr std::string_view ContinuationIndent = "          ";  // ten spaces
static constexpr char ForcedBreak = '`';

std::string MakeReportTitleLine(const CalendarDate& date) {
    std::string line(FirstIndent);
    line += ProgramName;
    line += " (";
    line += ProgramVersion;
    line += ")  Korvid Coordinate Transformation  ";
    line += FormatReportDate(date);
    return line;
}

static void AppendHeaderLine(ReportState& report, std::string_view line) {
    report.ReportHeaderBlock += PadTo80(line);
    report.ReportHeaderBlock += CrLf;
    ++report.HeaderLineCount;
}

// "T.H.:", "S.P.:" and "Desc:" with their texts; a backquote before the
// description forces it onto a line of its own when the whole does not fit.
static std::string JobText(const Options& options) {
    std::string job;
    if (!options.THNumber.empty()) job += "T.H.:" + options.THNumber + "   ";
    if (!options.SPNumber.empty()) job += "S.P.:" + options.SPNumber + "   ";
    if (!options.Comments.empty()) {
        if (!job.empty() && options.Comments.size() + job.size() + 8 + 5 > ReportWidth) job += ForcedBreak;
        job += "Desc:" + options.Comments;
    }
    return job;
}

// Where a header line ends: the line is the first End characters, the text
// goes on after Next characters (the break character at End is dropped).
struct LineBreak {
    std::size_t End;
    std::size_t Next;
    bool Forced;  // at a backquote: the indent of the next line stays as it was
};

// The first 81 columns of the next header line: indent and text. They alone
// decide where the line breaks, which keeps long texts linear.
static std::string LineWindow(std::string_view indent, std::string_view text) {
    std::string window(indent);
    window += text.substr(0, ReportWidth + 1 - indent.size());
    return window;
}

// The break of a job line window that starts with an indent of indentLength
// spaces: a backquote; the end of a line that fits; the last space that
// follows some text; else a cut at column 80.
static LineBreak JobLineBreak(std::string_view window, std::size_t indentLength) {
    const auto quote = window.find(ForcedBreak);
    if (quote != std::string_view::npos) return {quote, quote + 1, true};
    if (window.size() <= ReportWidth) return {window.size(), window.size(), false};
    const auto space = window.find_last_of(' ');
    if (space != std::string_view::npos && space > indentLength) return {space, space + 1, false};
    return {ReportWidth, ReportWidth, false};
}

static void AppendJobLines(ReportState& report, std::string_view job) {
    std::string_view indent = FirstIndent;
    while (!job.empty()) {
        const std::string window = LineWindow(indent, job);
        const LineBreak lineBreak = JobLineBreak(window, indent.size());
        AppendHeaderLine(report, std::string_view(window).substr(0, lineBreak.End));
        job.remove_prefix(lineBreak.Next - indent.size());
        if (!lineBreak.Forced) indent = ContinuationIndent;
    }
}

// The file list wraps after the last "+" within 80 columns, and is cut at
// column 80 when it has none there.
static void AppendFileListLines(ReportState& report, std::string_view list) {
    std::string_view indent = FirstIndent;
    while (!list.empty()) {
        const std::string window = LineWindow(indent, list);
        std::size_t end = std::min(window.size(), ReportWidth);
        if (window.size() > ReportWidth) {
            const auto plus = window.find_last_of('+', ReportWidth - 1);
            if (plus != std::string::npos) end = plus + 1;
        }
        AppendHeaderLine(report, std::string_view(window).substr(0, end));
        list.remove_prefix(end - indent.size());
        indent = ContinuationIndent;
    }
}

struct SystemTexts {
    std::string_view Label;  // "Source:  " or "Target:  "
    const std::string& HzDat;
    const std::string& Coord;
    const std::string& VtDat;
    std::string FileList;  // "Source Files:..." or "Target Files:..."
};

// The datum line of a system (when it has datum texts) and its file list.
static void AppendSystemLines(const Options& options, ReportState& report, const SystemTexts& system) {
    std::string files = system.FileList;
    if (!system.HzDat.empty() || !system.VtDat.empty() || !system.Coord.empty()) {
        std::string line(FirstIndent);
        line += system.Label;
        if (!system.HzDat.empty()) line += "HD:" + system.HzDat + "  ";
        if (!system.Coord.empty()) line += "CS:" + system.Coord + "  ";
        if (!system.VtDat.empty()) line += "VD:" + system.VtDat;
        AppendHeaderLine(report, std::string_view(line).substr(0, ReportWidth));
        // Under the datum line the list drops the word Source (or Target).
        files = " " + files.substr(6);
    }
    if (options.FileList) AppendFileListLines(report, files);
}

void BuildReportHeader(const Surroundings& surroundings, const Options& options, Session& session, ReportBuild& reportBuild) {
    ReportState& report = reportBuild.Pages;
    report.ReportTitleLine = MakeReportTitleLine(surroundings.Today);
    report.ReportHeaderBlock.clear();
    report.HeaderLineCount = 4;
    AppendJobLines(report, JobText(options));
    AppendSystemLines(options, report,
                      {"Source:  ", options.SrcHzDat, options.SrcCoord, options.SrcVtDat, FileListText(session, FileKind::Source)});
    AppendSystemLines(options, report,
                      {"Target:  ", options.TgtHzDat, options.TgtCoord, options.TgtVtDat, FileListText(session, FileKind::Target)});
}

}  // namespace qv
