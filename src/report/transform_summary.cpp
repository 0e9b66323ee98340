// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: the Quorvel developers

#include "report/transform_summary.h"

#include <algorithm>
#include <cmath>
#include <string_view>
#include <vector>

#include "core/aligned_fields.h"
#include "core/number_format.h"
#include "core/text.h"
#include "report/report_layout.h"
#include "transform/solver.h"

namespace qv {
namespace {

constexpr std::string_view RowIndent = "            ";  // twelve spaces
constexpr std::string_view ClosureSubheading =
    "          Closure errors from original target to transformed control points:";
constexpr std::string_view AnalysisSubheading =
    "          Transformation Analysis:                Transformation Parameters:";
constexpr std::string_view CalculationsHeading = "          Point Transformation Calculations:";
// Both formulas are 32 + 3 + 32 characters and a closing blank, 68 in all. With the twelve of
// RowIndent they fill a line of 80, which is why WriteAnalysis appends them without padding.
constexpr std::string_view FourParameterFormula =
    "X'= a0 + a1*xSource - b1*ySource   Y'= b0 + b1*xSource + a1*ySource ";
constexpr std::string_view SixParameterFormula =
    "X'= a0 + a1*xSource + a2*ySource   Y'= b0 + b1*xSource + b2*ySource ";

// Whatever is not Four is treated as Six, here and in TransformationFormula, so
// WriteTransformationSummary checks MethodAvailable before anything relies on this.
bool IsFour(const FitSetup& setup) { return setup.TransformMethod == TransformKind::Four; }

std::string SectionTitle(const FitSetup& setup, bool weighted) {
    std::string title = "        DETAILED SUMMARY OF THE ";
    if (weighted) title += "WEIGHTED ";
    title += IsFour(setup) ? "FOUR" : "SIX";
    title += "-PARAMETER TRANSFORMATION";
    return title;
}

// A heading of three lines: title, an empty line and the subheading.
std::string ThreeLineHeading(std::string_view title, std::string_view subheading) {
    std::string heading = PadTo80(title);
    heading += CrLf;
    heading += CrLf;
    heading += PadTo80(subheading);
    return heading;
}

std::string Spaces(std::size_t count) { return std::string(count, ' '); }

// A value in the picture with exactly that many decimals ("0.0000", "0.0000000000").
std::string Fixed(double value, int decimals) { return FormatCoordinate(value, decimals, false); }

// CR LF goes before the line, not after it, because the column headers and the other body lines
// end without one.
void AppendBodyLine(ReportBuild& report, std::string_view line) {
    report.Text += CrLf;
    report.Text += line;
}

// The closure row of an enabled pair under the method applied.
std::string ClosureRow(const Session& session, const FitSetup& setup, const ControlPoint& pair, const ControlPointFit& fit) {
    const PointClosure& closure = fit.Under(setup.TransformMethod);
    std::string row(RowIndent);
    // The number takes 9 columns after the indent of 12, and the closure fields end at columns 31,
    // 41 and 50, under the rules of ClosureColumnHeader.
    row += LeftAligned(TrimBlanks(session.SourcePoints[pair.SourceIndex].PointNumber), 9);
    row += RightAligned(Spaces(5), Fixed(closure.dX, 4), 10);
    row += RightAligned(Spaces(5), Fixed(closure.dY, 4), 10);
    row += RightAligned(Spaces(5), Fixed(closure.Length, 4), 9);
    if (setup.UseWeights) {
        row += "   ";
        row += FormatWeight(fit.Weight);
    }
    return PadTo80(row);
}

void WriteClosureRows(Session& session, const FitSetup& setup, const FitAnalysis& analysis, ReportBuild& report) {
    report.Pages.SectionHeading = ThreeLineHeading(SectionTitle(setup, setup.UseWeights), ClosureSubheading);
    // Makes the first enabled pair start a page. With no pair enabled no row is written, and the
    // value left here makes WriteAnalysis break the page instead.
    report.Pages.PageLineCount = LastPageLine + 1;
    for (std::size_t n = 0; n < session.ControlPoints.size(); ++n) {
        // n also indexes analysis.Points, which therefore needs an entry for disabled pairs too,
        // in the same order as ControlPoints.
        const ControlPoint& pair = session.ControlPoints[n];
        if (!pair.Enabled) continue;
        if (report.Pages.PageLineCount > LastPageLine) BreakPage(setup, report, ColumnHeaderKind::ClosureColumns);
        AppendBodyLine(report, ClosureRow(session, setup, pair, analysis.Points[n]));
        ++report.Pages.PageLineCount;
    }
}

// One line of the analysis: a statistic on the left, a parameter on the right.
struct ParameterLine {
    std::string_view label;
    std::string value;
    // RightAligned does not stretch a short lead, so lead and value together must reach width: 7
    // blanks and the 6 characters of "0.0123" just make 13.
    std::size_t lead;   // spaces before the value
    std::size_t width;  // the value's field
    std::string_view parameterLabel;
    double parameter;
};

// In each row the label, the value's width and the parameter label add up to 44, so the equals
// signs line up in column 56: 19 + 13 + 12 for the mean closure error, 19 + 14 + 11 for the X-Y
// rotation angle. A changed label needs a changed width.
std::vector<ParameterLine> ParameterLines(const FitSetup& setup, const FitAnalysis& analysis) {
    if (IsFour(setup)) {
        const FourParameterSolution& p = analysis.Parameters.FourParameter;
        return {
            {"Mean Closure Error:", Fixed(p.MeanClosureError, 4), 7, 13, "        a0 =", p.a0},
            {"Standard Deviation:", Fixed(p.StandardDeviation, 4), 7, 13, "        a1 =", p.a1},
            {"X-Y Rotation Angle:", p.RotationAngle, 3, 14, "       b0 =", p.b0},
            {"X-Y Scale Factor:", Fixed(p.ScaleFactor, 10), 4, 15, "        b1 =", p.b1},
        };
    }
    const SixParameterSolution& p = analysis.Parameters.SixParameter;
    return {
        {"Mean Closure Error:", Fixed(p.MeanClosureError, 4), 7, 13, "        a0 =", p.a0},
        {"Standard Deviation:", Fixed(p.StandardDeviation, 4), 7, 13, "        a1 =", p.a1},
        {"X Rotation Angle:", p.RotationAngleX, 5, 16, "       a2 =", p.a2},
        {"Y Rotation Angle:", p.RotationAngleY, 5, 16, "       b0 =", p.b0},
        {"X Scale Factor:", Fixed(p.ScaleFactorX, 10), 6, 17, "        b1 =", p.b1},
        {"Y Scale Factor:", Fixed(p.ScaleFactorY, 10), 6, 17, "        b2 =", p.b2},
    };
}

std::string FormatParameterLine(const ParameterLine& line) {
    std::string text(RowIndent);
    text += line.label;
    text += RightAligned(Spaces(line.lead), line.value, line.width);
    text += line.parameterLabel;
    text += RightAligned(Spaces(6), Fixed(line.parameter, 10), 17);
    return PadTo80(text);
}

void WriteAnalysis(const FitSetup& setup, const FitAnalysis& analysis, ReportBuild& reportBuild) {
    ReportState& report = reportBuild.Pages;
    report.SectionHeading = ThreeLineHeading(SectionTitle(setup, false), AnalysisSubheading);
    const std::vector<ParameterLine> parameterLines = ParameterLines(setup, analysis);
    const int count = static_cast<int>(parameterLines.size());
    // Keeps count + 5 lines together: an empty line, the subheading, the parameters, an empty
    // line, the calculations heading and the formula. With four parameters a PageLineCount of 48
    // gives 57 and they stay on the page; 49 starts a new one.
    if (report.PageLineCount + count + 5 > LastPageLine) {
        BreakPage(setup, reportBuild, ColumnHeaderKind::NoColumns);
    } else {
        // The closure rows above already stand under a section title, so only the subheading is
        // written; on a new page BreakPage writes both from SectionHeading.
        AppendBodyLine(reportBuild, "");
        AppendBodyLine(reportBuild, PadTo80(AnalysisSubheading));
    }
    report.PageLineCount += count + 4;

    for (const ParameterLine& line : parameterLines) AppendBodyLine(reportBuild, FormatParameterLine(line));
    AppendBodyLine(reportBuild, "");
    AppendBodyLine(reportBuild, PadTo80(CalculationsHeading));
    std::string formula(RowIndent);
    formula += TransformationFormula(setup.TransformMethod);
    AppendBodyLine(reportBuild, formula);
}

}  // namespace

std::string_view TransformationFormula(TransformKind method) {
    return method == TransformKind::Four ? FourParameterFormula : SixParameterFormula;
}

std::string FormatWeight(double weight) {
    // Whole weights are taken first, since the trimming below would turn 2 into "2.0".
    if (weight == std::trunc(weight)) return Fixed(weight, 0);
    std::string text = Fixed(weight, 10);
    // The last digit kept is the last one that is not 0, but at least the first decimal. 0.25
    // becomes "0.2500000000" and is cut to "0.25"; a weight too small for ten decimals becomes
    // "0.0".
    const std::size_t lastKept = std::max(text.find_last_not_of('0'), text.find('.') + 1);
    text.erase(lastKept + 1);
    return text;
}

void WriteTransformationSummary(const Options& options, Session& session, const FitSetup& setup, const FitAnalysis& analysis, ReportBuild& report) {
    if (!MethodAvailable(analysis, setup.TransformMethod)) return;
    // The closure errors are differences in the target system.
    report.Pages.SectionUnits = options.TgtUnits;
    // The rows come first: WriteAnalysis decides from the PageLineCount they leave whether it fits
    // below them.
    WriteClosureRows(session, setup, analysis, report);
    WriteAnalysis(setup, analysis, report);
}

}  // namespace qv
