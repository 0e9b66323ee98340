// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: the Quorvel developers

#include "report/quality_appendix.h"

#include <algorithm>
#include <array>
#include <optional>
#include <utility>
#include <string_view>

#include "core/aligned_fields.h"
#include "core/number_format.h"
#include "core/text.h"
#include "report/fit_figures.h"
#include "report/report_layout.h"
#include "report/test_table.h"
#include "report/transform_summary.h"
#include "transform/fit_sentence.h"
#include "transform/parameter_covariance.h"
#include "transform/point_flags.h"
#include "transform/snooping.h"

namespace qv {
namespace {

// Writes the report's pages on the quality of the applied method's fit: a table with one line per
// control point, then a summary of figures, warnings and sentences. WriteQualityAppendix sets the
// units and runs WriteTable before WriteSummary, which goes on below the table if there is room.
// Both work on the page state in ReportBuild: SectionHeading is set before a page break, and
// PageLineCount grows with each line until it passes LastPageLine and a new page is due.
// WriteSearchLog puts the steps of the blunder search in a section of their own, with the same
// page handling.
constexpr std::string_view TableSubheading =
    "          Closures and point tests of every common control point:";

// The table keeps the report's left margin of eight blanks and fills the 72
// columns after it: the point number, eight right-aligned fields and the
// flag, left-aligned after a blank. The closure's length is in the summary's
// closure table; here its components stand beside the closure if disabled.
constexpr std::array<TableColumn, 9> Columns = {{
    {"", "Used", 5},
    {"", "Weight", 7},
    {"", "dX", 8},
    {"", "dY", 8},
    {"Redun-", "dancy", 6},
    {"Closure", "if dis.", 8},
    {"", "T", 8},
    {"", "p-value", 8},
    {"", "Flag", 4},
}};

std::string Fixed(double value, int decimals) { return FormatCoordinate(value, decimals, false); }

// Any kind other than Four is named SIX.
std::string MethodName(TransformKind method) { return method == TransformKind::Four ? "FOUR" : "SIX"; }

// Values of one table line, in the order of Columns after the point number.
using Cells = std::array<std::string, Columns.size()>;

std::string TableLine(std::string_view pointNumber, const Cells& cells) {
    return TestTableLine(Columns, pointNumber, cells);
}

// The three lines of the column header, with the units of the closures.
std::string ColumnHeader(const ReportBuild& report) {
    // Columns 2 and 3, counted from 0 without the point number, are dX and dY; inserting a column
    // before them shifts these indices.
    const auto lines = TestTableHeader(Columns, report.Pages.SectionUnits ? " (f)" : " (m)", {2, 3});
    return lines[0] + std::string(CrLf) + lines[1] + std::string(CrLf) + lines[2];
}

// Has to equal the number of lines ColumnHeader returns, because WriteTable adds it to the page's
// line count.
constexpr int ColumnHeaderLines = 3;

// A control point's line: its closure under the method applied and, when it
// is enabled, its test.
std::string PointLine(const Session& session, const FitAnalysis& analysis, std::size_t n, TransformKind method) {
    // The index n serves both analysis.Points and session.ControlPoints, so the two must be in the
    // same order.
    const ControlPointFit& fit = analysis.Points[n];
    const PointClosure& closure = fit.Under(method);
    const PointStatistics& test = fit.TestUnder(method);
    // The cells start empty, and a statistic without a value leaves its cell blank instead of
    // showing a zero. The indices follow the order of Columns, so a change there has to be made
    // here too.
    Cells cells;
    cells[0] = fit.Enabled ? "yes" : "no";
    cells[1] = FormatWeight(fit.Weight);
    cells[2] = Fixed(closure.dX, 4);
    cells[3] = Fixed(closure.dY, 4);
    if (test.redundancy) cells[4] = Fixed(*test.redundancy, 3);
    if (test.closureIfDisabled) cells[5] = Fixed(test.closureIfDisabled->length, 4);
    cells[6] = TestStatisticText(test, 1);
    if (test.pValue) cells[7] = PValueText(*test.pValue);
    cells[8] = FlagLetters(FlagsOf(analysis, n, method));
    // The point number is looked up in the source list through the control point's SourceIndex.
    const PointRecord& source = session.SourcePoints[session.ControlPoints[n].SourceIndex];
    return TableLine(TrimBlanks(source.PointNumber), cells);
}

// A heading of three lines: title, an empty line and the subheading.
std::string ThreeLineHeading(TransformKind method, std::string_view subheading) {
    std::string heading = PadTo80("        QUALITY OF THE " + MethodName(method) + "-PARAMETER TRANSFORMATION");
    heading += CrLf;
    heading += CrLf;
    heading += PadTo80(subheading);
    return heading;
}

// The line end goes before the line, so the text stays open after the last one and the next line
// closes it. One call counts one line, so the text passed must not contain a line end itself.
void AppendBodyLine(ReportBuild& report, std::string_view line) {
    report.Text += CrLf;
    report.Text += line;
    ++report.Pages.PageLineCount;
}

// A new page under the section heading, without column titles; the line
// end after the heading makes an empty line before the next body line.
void BreakPageWithoutColumns(const FitSetup& setup, ReportBuild& report) {
    BreakPage(setup, report, ColumnHeaderKind::NoColumns);
    // Counts the empty line that the next AppendBodyLine makes.
    ++report.Pages.PageLineCount;
}

void WriteTable(const Session& session, const FitSetup& setup, const FitAnalysis& analysis, ReportBuild& report, TransformKind method) {
    report.Pages.SectionHeading = ThreeLineHeading(method, TableSubheading);
    // Makes the page count as full, so that the first control point opens a new page. Without
    // control points the count stays there, and WriteSummary then opens the page.
    report.Pages.PageLineCount = LastPageLine + 1;
    for (std::size_t n = 0; n < session.ControlPoints.size(); ++n) {
        if (report.Pages.PageLineCount > LastPageLine) {
            BreakPage(setup, report, ColumnHeaderKind::NoColumns);
            // The titles end without a line end; the CR LF that AppendBodyLine puts first closes
            // them.
            report.Text += ColumnHeader(report);
            report.Pages.PageLineCount += ColumnHeaderLines;
        }
        AppendBodyLine(report, PointLine(session, analysis, n, method));
    }
}

// A standard error with three significant digits; 0 as "0".
std::string ErrorText(double value) {
    // SignificantText takes a logarithm and needs a positive value, so zero is caught here.
    return value > 0.0 ? SignificantText(value) : "0";
}

// The standard errors of the parameters, in pairs of the same cofactor, and
// what scales them; none without a covariance.
std::vector<std::string> ParameterErrorLines(const FitAnalysis& analysis, TransformKind method) {
    const std::optional<ParameterCovariance> covariance = CovarianceOf(analysis, method);
    if (!covariance) return {};
    const ParameterErrors e = ParameterStandardErrors(*covariance);
    std::vector<std::string> lines;
    lines.push_back(LabelLine("Standard errors scaled by:",
                              analysis.Tests.Sigma ? "the a-priori standard deviation" : "s0"));
    lines.push_back(LabelLine("Standard error of a0, b0:", ErrorText(e.a0) + ", " + ErrorText(e.b0)));
    lines.push_back(LabelLine("Standard error of a1, b1:", ErrorText(e.a1) + ", " + ErrorText(e.b1)));
    // The pair a2, b2 is listed for the six-parameter method alone.
    if (method == TransformKind::Six)
        lines.push_back(LabelLine("Standard error of a2, b2:", ErrorText(e.a2) + ", " + ErrorText(e.b2)));
    return lines;
}

// Each step of the search, and why it failed when it did.
std::vector<std::string> SearchLogLines(const BlunderSearch& search) {
    // Both WriteSummary and WriteSearchLog print these lines, each under its own title.
    std::vector<std::string> lines;
    const auto addWrapped = [&lines](std::string_view text) {
        for (std::string& line : WrapWords(text, FigureIndent)) lines.push_back(PadTo80(line));
    };
    for (const SnoopStep& step : search.Steps) addWrapped(SnoopStepText(step));
    // A search that disabled nothing still gets a line, which sets it apart from no search at all,
    // where the callers leave the section out.
    if (search.Steps.empty()) addWrapped("None.");
    if (const std::string failure = SearchFailure(search); !failure.empty()) {
        // The empty line parts the warning from the steps above it.
        lines.push_back("");
        addWrapped("Warning: " + failure);
    }
    return lines;
}

// The point number and size of the largest minimal detectable blunder among
// the enabled points; none when no point has one.
std::optional<std::pair<std::string, double>> LargestDetectableBlunder(const Session& session, const FitAnalysis& analysis,
                                                                       TransformKind method) {
    std::optional<std::pair<std::string, double>> largest;
    for (std::size_t n = 0; n < analysis.Points.size(); ++n) {
        const std::optional<double>& blunder = analysis.Points[n].TestUnder(method).minimalDetectableBlunder;
        // Only a strictly larger value replaces the one held, so the first point wins a tie: of
        // 0.02, 0.05 and 0.05 the second point is reported.
        if (!blunder || (largest && *blunder <= largest->second)) continue;
        const PointRecord& source = session.SourcePoints[session.ControlPoints[n].SourceIndex];
        largest = std::make_pair(std::string(TrimBlanks(source.PointNumber)), *blunder);
    }
    return largest;
}

// The figures of the fit, its warnings, the sentence and the key to the flags.
std::vector<std::string> SummaryLines(const Session& session, const FitAnalysis& analysis, const std::optional<BlunderSearch>& blunderSearch, TransformKind method) {
    const MethodFit& fit = analysis.Of(method);
    const FitStatistics& statistics = fit.Statistics;
    std::vector<std::string> lines;
    lines.push_back(LabelLine("Degrees of freedom:", std::to_string(fit.DegreesOfFreedom)));
    lines.push_back(LabelLine("Standard error of unit weight (s0):",
                              statistics.sigma0 ? Fixed(*statistics.sigma0, 4) : "none"));
    lines.push_back(LabelLine("Significance level:", SignificantText(statistics.alpha)));
    if (statistics.pointAlpha)
        lines.push_back(LabelLine("Level of each point test:", SignificantText(*statistics.pointAlpha)));
    lines.push_back(LabelLine("Critical value of T:",
                              statistics.criticalValue ? Fixed(*statistics.criticalValue, 1) : "none"));
    // The global test is listed only along with an a-priori standard deviation, and then only if
    // the statistics hold one.
    if (analysis.Tests.Sigma) {
        lines.push_back(LabelLine("A-priori standard deviation:", SignificantText(*analysis.Tests.Sigma)));
        if (statistics.globalTest)
            lines.push_back(LabelLine("Global test (chi-square):", GlobalTestText(*statistics.globalTest)));
    }
    for (std::string& line : ParameterErrorLines(analysis, method)) lines.push_back(std::move(line));
    if (const auto largest = LargestDetectableBlunder(session, analysis, method))
        lines.push_back(LabelLine("Largest detectable blunder:", Fixed(largest->second, 4) + " (point " +
                                                                      largest->first + ")"));
    // Unlike the helper in SearchLogLines, this one puts an empty line before each text, so that
    // warnings and sentences stand as separate paragraphs.
    const auto addWrapped = [&lines](std::string_view text) {
        lines.push_back("");
        for (std::string& line : WrapWords(text, FigureIndent)) lines.push_back(PadTo80(line));
    };
    for (const std::string& warning : fit.Warnings) addWrapped("Warning: " + warning);
    addWrapped(FitSentence(session, analysis, method));
    // Each point has two components here, dX and dY, hence two degrees of freedom. The note is
    // empty without a non-centrality, and skipping it then avoids a stray empty line.
    if (const std::string note = DetectableBlunderNote(statistics, 2); !note.empty()) addWrapped(note);
    if (blunderSearch) {
        lines.push_back("");
        lines.push_back(PadTo80(std::string(FigureIndent) + "Points disabled by the search for blunders:"));
        for (const std::string& line : SearchLogLines(*blunderSearch)) lines.push_back(line);
    }
    addWrapped(FlagKey());
    return lines;
}

void WriteSummary(const Session& session, const FitSetup& setup, const FitAnalysis& analysis, const std::optional<BlunderSearch>& search, ReportBuild& reportBuild, TransformKind method) {
    // All lines are built before any is written, because their number decides whether the summary
    // fits on the current page.
    const std::vector<std::string> lines = SummaryLines(session, analysis, search, method);
    // A reference, not a copy: the checks below have to see the counts that AppendBodyLine and the
    // page breaks change.
    ReportState& report = reportBuild.Pages;
    // Replaces the table's heading for any page break from here on. If the summary stays on the
    // table's page, this heading is not added there, and only an empty line parts the two.
    report.SectionHeading = ThreeLineHeading(method, "          The fit:");
    // The 1 stands for the empty line written in the other branch. With 20 lines, the summary
    // stays on the page if PageLineCount is at most LastPageLine - 21.
    if (report.PageLineCount + 1 + static_cast<int>(lines.size()) > LastPageLine) {
        BreakPageWithoutColumns(setup, reportBuild);
    } else {
        AppendBodyLine(reportBuild, "");
    }
    for (const std::string& line : lines) {
        // Takes effect only for a summary longer than a page; one that passed the check above ends
        // before the page is full.
        if (report.PageLineCount > LastPageLine) BreakPageWithoutColumns(setup, reportBuild);
        AppendBodyLine(reportBuild, line);
    }
}

}  // namespace

// Fills each line with as many words as fit within ReportWidth, the indent included, and starts
// the next with the indent again. Lines are not padded, and a text without words gives no lines.
std::vector<std::string> WrapWords(std::string_view text, std::string_view indent) {
    std::vector<std::string> lines;
    std::string line(indent);
    bool lineHasWord = false;
    while (!text.empty()) {
        const std::size_t end = text.find(' ');
        const std::string_view word = text.substr(0, end);
        text = end == std::string_view::npos ? std::string_view() : text.substr(end + 1);
        // Two blanks in a row yield an empty word; skipping it reduces them to one.
        if (word.empty()) continue;
        // The 1 is the blank before the word: after an indent of 10 and a word of 5, a word of 4
        // needs 15 + 1 + 4 = 20 characters. A line without a word is not broken, so a word too
        // long for the width stands alone and runs past it, with no empty line before it.
        if (lineHasWord && line.size() + 1 + word.size() > ReportWidth) {
            lines.push_back(line);
            line = indent;
            lineHasWord = false;
        }
        if (lineHasWord) line += ' ';
        line += word;
        lineHasWord = true;
    }
    // Adds the last line, which no following word has pushed out.
    if (lineHasWord) lines.push_back(line);
    return lines;
}

void WriteSearchLog(const FitSetup& setup, const std::optional<BlunderSearch>& search, ReportBuild& reportBuild) {
    if (!search) return;
    const std::string title = PadTo80("        POINTS DISABLED BY THE SEARCH FOR BLUNDERS");
    const std::vector<std::string> lines = SearchLogLines(*search);
    ReportState& report = reportBuild.Pages;
    report.SectionHeading = title;
    // The 3 counts the empty line, the title and the empty line that the other branch writes
    // before the steps.
    if (report.PageLineCount + 3 + static_cast<int>(lines.size()) > LastPageLine) {
        // The new page shows the title as its section heading, so it is appended as a body line
        // only in the other branch.
        BreakPageWithoutColumns(setup, reportBuild);
    } else {
        AppendBodyLine(reportBuild, "");
        AppendBodyLine(reportBuild, title);
        AppendBodyLine(reportBuild, "");
    }
    for (const std::string& line : lines) {
        if (report.PageLineCount > LastPageLine) BreakPageWithoutColumns(setup, reportBuild);
        AppendBodyLine(reportBuild, line);
    }
}

void WriteQualityAppendix(const Options& options, const Session& session, const FitSetup& setup, const FitAnalysis& analysis, const std::optional<BlunderSearch>& search, ReportBuild& report) {
    const TransformKind method = setup.TransformMethod;
    // Leaves the report and its units untouched when the analysis has no fit for the method.
    if (!analysis.Available(method)) return;
    // The closures are differences in the target system.
    report.Pages.SectionUnits = options.TgtUnits;
    // The table comes first because the summary takes up the page and line count where the table
    // ends.
    WriteTable(session, setup, analysis, report, method);
    WriteSummary(session, setup, analysis, search, report, method);
}

}  // namespace qv
