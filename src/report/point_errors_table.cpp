// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: the Quorvel developers

#include "report/point_errors_table.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/aligned_fields.h"
#include "core/number_format.h"
#include "core/source_positions.h"
#include "core/text.h"
#include "report/report_layout.h"
#include "transform/coverage.h"
#include "transform/parameter_covariance.h"
#include "transform/transform_points.h"

namespace qv {
namespace {

// The report's margin of eight blanks, the point number, X and Y, the
// standard error and the area flag after a blank.
constexpr std::string_view Margin = "        ";
constexpr std::size_t PointNumberWidth = 9;
constexpr std::size_t CoordinateWidth = 17;
constexpr std::size_t ErrorWidth = 12;

// Titles, rules and point lines all pass through here, which keeps their columns in step. The
// fields take 8 + 9 + 17 + 17 + 12 + 1 = 64 characters, so the flag begins in column 65 and
// PadTo80 fills the rest.
std::string Line(std::string_view pointNumber, std::string_view x, std::string_view y, std::string_view error,
                 std::string_view flag) {
    std::string line(Margin);
    line += LeftAligned(pointNumber, PointNumberWidth);
    line += RightAligned(std::string(CoordinateWidth, ' '), x, CoordinateWidth);
    line += RightAligned(std::string(CoordinateWidth, ' '), y, CoordinateWidth);
    line += RightAligned(std::string(ErrorWidth, ' '), error, ErrorWidth);
    line += ' ';
    line += flag;
    return PadTo80(line);
}

std::string ColumnHeader(const ReportBuild& report) {
    const std::string unit = report.Pages.SectionUnits ? " (f)" : " (m)";
    std::string header = Line("", "", "", "Std. error", "Area");
    header += CrLf;
    header += Line("Point Num", "X" + unit, "Y" + unit, "of X, Y" + unit, "");
    header += CrLf;
    // The rules of the number columns are shorter than their fields, 15 dashes in 17 and 11 in 12,
    // so that blanks stay between the columns.
    header += Line(std::string(PointNumberWidth, '-'), std::string(CoordinateWidth - 2, '-'),
                   std::string(CoordinateWidth - 2, '-'), std::string(ErrorWidth - 1, '-'), "----");
    return header;
}

// Has to equal the number of lines ColumnHeader returns, because WritePointErrors adds it to the
// page's line count.
constexpr int ColumnHeaderLines = 3;

std::string Heading(const ParameterCovariance& covariance, bool sigmaGiven) {
    std::string heading = PadTo80("        STANDARD ERRORS OF THE TRANSFORMED POINTS");
    heading += CrLf;
    heading += CrLf;
    heading += PadTo80(std::string("          From the parameters' covariance, scaled by ") +
                       (sigmaGiven ? "the a-priori standard deviation " : "s0 ") +
                       FormatCoordinate(covariance.Scale, 4, false) + ":");
    return heading;
}

}  // namespace

void WritePointErrors(const Options& options, Session& session, const FitSetup& setup, const FitAnalysis& analysis, ReportBuild& report) {
    if (!session.PointsTransformed || !analysis.Available(setup.TransformMethod)) return;
    const std::optional<ParameterCovariance> covariance = CovarianceOf(analysis, setup.TransformMethod);
    if (!covariance) return;
    // Indexed by a point's index in SourcePoints, the value Walk yields, not by its place in the
    // walk.
    const std::vector<bool> inside = InsideControlArea(session, analysis);
    // Set before the first ColumnHeader call, which reads the units for its titles.
    report.Pages.SectionUnits = options.TgtUnits;
    report.Pages.SectionHeading = Heading(*covariance, analysis.Tests.Sigma.has_value());
    // Makes the page count as full, so that the first carried point opens a new page. If no point
    // is carried, no page is opened.
    report.Pages.PageLineCount = LastPageLine + 1;
    for (const int i : Walk(session.SourcePoints)) {
        const PointRecord& point = session.SourcePoints[i];
        if (!CarriedByTransformation(setup, point)) continue;
        if (report.Pages.PageLineCount > LastPageLine) {
            // This table has its own column titles, so the page break is asked for none; they are
            // appended after it and counted separately.
            BreakPage(setup, report, ColumnHeaderKind::NoColumns);
            report.Text += ColumnHeader(report);
            report.Pages.PageLineCount += ColumnHeaderLines;
        }
        // The standard error is worked out at the position as read in the source system, while the
        // line below prints the point's X[0] and Y[0].
        const PlanePoint asRead = SourcePositionAsRead(session, i);
        const PlanePoint error = PointStandardError(*covariance, asRead.X, asRead.Y);
        report.Text += CrLf;
        report.Text += Line(TrimBlanks(point.PointNumber), FormatCoordinate(point.X[0], report.HDecimals, false),
                                 FormatCoordinate(point.Y[0], report.HDecimals, false),
                                 FormatCoordinate(error.X, 4, false),
                                 inside[static_cast<std::size_t>(i)] ? "" : "out");
        ++report.Pages.PageLineCount;
    }
}

}  // namespace qv
