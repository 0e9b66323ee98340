// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: the Quorvel developers

#include "report/vertical_page.h"

#include <algorithm>
#include <array>
#include <optional>
#include <utility>

#include "core/aligned_fields.h"
#include "core/number_format.h"
#include "core/text.h"
#include "report/fit_figures.h"
#include "report/quality_appendix.h"
#include "report/report_layout.h"
#include "report/test_table.h"
#include "report/transform_summary.h"
#include "transform/point_flags.h"
#include "transform/vertical_sentence.h"

namespace qv {
namespace {

// Lays out the vertical adjustment as text lines and places them in the report with page breaks.
// VerticalPageLines puts the page together in reading order from small helpers, each turning one
// part of a finished VerticalFit into lines. WriteVerticalPage then takes the first of those lines
// as the page heading and writes the rest to the report's text, so the title has to stay first.
// Optional results shape the page: a missing one leaves its cell empty, drops its line or reads
// "none".
constexpr std::string_view Title = "        VERTICAL ADJUSTMENT OF THE ELEVATIONS";
constexpr std::string_view TableSubheading =
    "          Height residuals (calculated - control) and point tests:";

// The point number and eight fields.
constexpr std::array<TableColumn, 8> Columns = {{
    {"", "Used", 5},
    {"", "Weight", 7},
    {"", "dH", 9},  // with the units
    {"Redun-", "dancy", 7},
    {"Resid.", "if dis.", 9},
    {"", "T", 8},
    {"", "p-value", 8},
    {"", "Flag", 4},
}};
// Zero-based place of dH in Columns, not counting the point number; it has to follow dH if the
// columns are reordered, or the units land over another column.
constexpr std::size_t ResidualColumn = 2;

using Cells = std::array<std::string, Columns.size()>;

std::string Fixed(double value, int decimals) {
    return FormatCoordinate(value, decimals, false);
}

std::string TableLine(std::string_view pointNumber, const Cells& cells) {
    return TestTableLine(Columns, pointNumber, cells);
}

// Upper titles, lower titles (the residual with its units) and the rules.
std::vector<std::string> ColumnHeader(std::string_view units) {
    const auto lines = TestTableHeader(Columns, units, {ResidualColumn});
    return {lines.begin(), lines.end()};
}

// Cells are filled by position, so each index here must match the order of Columns. A value the
// fit could not give leaves its cell as an empty string, which keeps the later cells in their
// columns.
std::string PointLine(const VerticalFit& fit, std::size_t i, int decimals) {
    const VerticalPointFit& point = fit.points[i];
    const PointStatistics& test = point.test;
    Cells cells;
    cells[0] = point.used ? "yes" : "no";
    cells[1] = FormatWeight(point.weight);
    cells[2] = Fixed(point.residual, decimals);
    if (test.redundancy) cells[3] = Fixed(*test.redundancy, 3);
    if (point.residualIfDisabled) cells[4] = Fixed(*point.residualIfDisabled, decimals);
    cells[5] = TestStatisticText(test, 1);
    if (test.pValue) cells[6] = PValueText(*test.pValue);
    // The suspect is known by its index in fit.points, which is why the caller passes i rather
    // than the point itself.
    cells[7] = FlagLetters(FlagsOfTest(test, fit.suspect == i, point.used));
    return TableLine(point.number, cells);
}

std::string_view Formula(VerticalModel model) {
    // Every model but Plane gets the shift-only formula; VerticalPageLines has already returned
    // for None.
    return model == VerticalModel::Plane ? "dH = c + sN (N - N0) + sE (E - E0)" : "dH = c";
}

// The model and its parameters; for the plane the slopes and the origin.
std::vector<std::string> ParameterLines(const VerticalFit& fit, std::string_view units, int decimals) {
    const VerticalParameters& p = fit.parameters;
    std::vector<std::string> lines;
    // The units arrive with their leading space and parentheses, so " (m)" gives "Shift c (m):".
    lines.push_back(LabelLine("Shift c" + std::string(units) + ":", Fixed(p.shift, decimals)));
    if (fit.model != VerticalModel::Plane) return lines;
    lines.push_back(LabelLine("Slope to the north sN:", SlopePpmText(p.slopeNorth)));
    lines.push_back(LabelLine("Slope to the east sE:", SlopePpmText(p.slopeEast)));
    // Easting comes first to match the label, although the formula names the northing term first.
    lines.push_back(LabelLine("Origin E0, N0" + std::string(units) + ":",
                              Fixed(p.originEasting, decimals) + ", " + Fixed(p.originNorthing, decimals)));
    return lines;
}

// The point and size of the largest minimal detectable blunder among the
// points in use; none when no point has one.
std::optional<std::pair<std::string, double>> LargestDetectableBlunder(const VerticalFit& fit) {
    std::optional<std::pair<std::string, double>> largest;
    for (const VerticalPointFit& point : fit.points) {
        const std::optional<double>& blunder = point.test.minimalDetectableBlunder;
        // Points without a value are passed over, and a tie keeps the earlier point: for none,
        // 0.12, 0.30, 0.30 the third point is returned.
        if (!blunder || (largest && *blunder <= largest->second)) continue;
        largest = std::make_pair(point.number, *blunder);
    }
    return largest;
}

std::vector<std::string> FigureLines(const VerticalFit& fit, int decimals) {
    const FitStatistics& statistics = fit.statistics;
    std::vector<std::string> lines;
    lines.push_back(LabelLine("Points in use:", std::to_string(fit.usedCount) + " of " +
                                                     std::to_string(fit.points.size())));
    lines.push_back(LabelLine("RMS residual:", Fixed(fit.rms, decimals)));
    // The largest residual is held as an index into fit.points, so it is read only when present;
    // otherwise the line is left out.
    if (fit.largestResidual) {
        const VerticalPointFit& largest = fit.points[*fit.largestResidual];
        lines.push_back(
            LabelLine("Largest residual:", Fixed(largest.residual, decimals) + " (point " + largest.number + ")"));
    }
    lines.push_back(LabelLine("Degrees of freedom:", std::to_string(statistics.degreesOfFreedom)));
    lines.push_back(LabelLine("Standard error of unit weight (s0):",
                              statistics.sigma0 ? Fixed(*statistics.sigma0, decimals) : "none"));
    lines.push_back(LabelLine("Significance level:", SignificantText(statistics.alpha)));
    if (statistics.pointAlpha)
        lines.push_back(LabelLine("Level of each point test:", SignificantText(*statistics.pointAlpha)));
    lines.push_back(LabelLine("Critical value of T:",
                              statistics.criticalValue ? Fixed(*statistics.criticalValue, 1) : "none"));
    // The global test is reported only beneath the a-priori deviation; without a sigma both lines
    // are left out.
    if (fit.tests.Sigma) {
        lines.push_back(LabelLine("A-priori standard deviation:", SignificantText(*fit.tests.Sigma)));
        if (statistics.globalTest)
            lines.push_back(LabelLine("Global test (chi-square):", GlobalTestText(*statistics.globalTest)));
    }
    if (const auto largest = LargestDetectableBlunder(fit))
        lines.push_back(LabelLine("Largest detectable blunder:",
                                  Fixed(largest->second, decimals) + " (point " + largest->first + ")"));
    return lines;
}

// An empty line, then the text in lines of at most 80 characters.
void AddParagraph(std::vector<std::string>& lines, std::string_view text) {
    // The empty line comes first, so each paragraph is set off from whatever precedes it and the
    // page does not end in an empty line.
    lines.push_back("");
    for (std::string& line : WrapWords(text, FigureIndent)) lines.push_back(PadTo80(line));
}

}  // namespace

std::vector<std::string> VerticalPageLines(const VerticalFit& fit, std::string_view unitsName, int decimals) {
    if (fit.model == VerticalModel::None) return {};
    const std::string units = " (" + std::string(unitsName) + ")";
    std::vector<std::string> lines = {PadTo80(Title), "", LabelLine("Model:", VerticalModelName(fit.model)),
                                      LabelLine("Height difference:", Formula(fit.model))};
    // An unavailable fit stops here, before its parameters, points or statistics are read; only
    // the reason follows the model and formula.
    if (!fit.available) {
        AddParagraph(lines, fit.unavailableReason);
        return lines;
    }
    for (std::string& line : ParameterLines(fit, units, decimals)) lines.push_back(std::move(line));
    lines.push_back("");
    lines.push_back(PadTo80(TableSubheading));
    for (std::string& line : ColumnHeader(units)) lines.push_back(std::move(line));
    for (std::size_t i = 0; i < fit.points.size(); ++i) lines.push_back(PointLine(fit, i, decimals));
    lines.push_back("");
    for (std::string& line : FigureLines(fit, decimals)) lines.push_back(std::move(line));
    for (const std::string& warning : fit.warnings) AddParagraph(lines, "Warning: " + warning);
    AddParagraph(lines, VerticalSentence(fit));
    // The note is tested first because AddParagraph would put in its empty line even for an empty
    // text.
    if (const std::string note = DetectableBlunderNote(fit.statistics, 1); !note.empty()) AddParagraph(lines, note);
    AddParagraph(lines, FlagKey());
    return lines;
}

void WriteVerticalPage(const FitSetup& setup, const FitAnalysis& analysis, bool englishUnits, ReportBuild& report) {
    const std::vector<std::string> lines =
        VerticalPageLines(analysis.Vertical, englishUnits ? "f" : "m", report.VDecimals);
    if (lines.empty()) return;
    // The title is the page's section heading, repeated on every page; the
    // heading leaves an empty line under it, where the page's lines begin.
    report.Pages.SectionHeading = lines.front();
    // A count past the last line makes the first pass of the loop break the page, so the section
    // starts on a new one. The heading must be set before that break.
    report.Pages.PageLineCount = LastPageLine + 1;
    // Line ends are written before a line, not after it. This flag leaves out the one before the
    // first line of a new page, and the section's last line stays without a line end.
    bool atLineStart = false;
    for (std::size_t i = 1; i < lines.size(); ++i) {
        if (report.Pages.PageLineCount > LastPageLine) {
            BreakPage(setup, report, ColumnHeaderKind::NoColumns);
            atLineStart = true;
            // An empty line at the top of a page is dropped, and the flag stays set for the next
            // one. So the empty line after the title is skipped and "Model:" is the first line
            // written.
            if (lines[i].empty()) continue;
        }
        if (!atLineStart) report.Text += CrLf;
        report.Text += lines[i];
        atLineStart = false;
        ++report.Pages.PageLineCount;
    }
}

}  // namespace qv
