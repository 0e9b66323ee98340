// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: the Quorvel developers

#include "transform/fit_statistics_texts.h"

#include <algorithm>

#include "core/number_format.h"

namespace qv {
namespace {

// Words the outcome of a fit's point tests from figures already computed. StatisticsSentence
// answers the statuses without a test first, then chooses a builder by whether a blunder can be
// located and whether there is a suspect. The builders therefore count on a Computed status, and
// SuspectSentence also on a suspect that indexes a filled point list. GlobalTestFailure and
// SuspectTestText supply clauses that fit inside a longer sentence.
std::string OneDecimal(double value) {
    return FormatCoordinate(value, 1, false);
}

// Only 1 takes the singular, so 0 reads "0 points".
std::string Points(int count) {
    return std::to_string(count) + (count == 1 ? " point" : " points");
}

std::string NeededToLocate(const FitStatistics& fit) {
    return Points(fit.pointsToLocate) + " are needed to locate it.";
}

// Goes from the weakest fit upwards: no degrees of freedom, then a failed global test, then a fit
// that could still reveal a blunder. Each ending names the number of points needed.
std::string WithoutRedundancy(const FitStatistics& fit) {
    const std::string start = "With " + Points(fit.pointCount) + " ";
    if (fit.degreesOfFreedom == 0)
        return start + "the fit has no check: a blunder can be neither detected nor located; " + NeededToLocate(fit);
    if (const auto failure = GlobalTestFailure(fit))
        return start + *failure + ", but a blunder cannot be located; " + NeededToLocate(fit);
    return start + "a blunder can be detected but not located; " + NeededToLocate(fit);
}

// Needs fit.suspect set and fit.points in the order it counts in. The 0.0 standing in for an
// absent critical value is printed only if T has a value.
std::string SuspectSentence(const FitStatistics& fit, std::string_view suspectNumber,
                            std::optional<double> meanClosureWithout, int closureDecimals) {
    const PointStatistics& suspect = fit.points[*fit.suspect];
    std::string text = "Point " + std::string(suspectNumber) + " is the likely blunder (";
    text += SuspectTestText(suspect.testStatistic, fit.criticalValue.value_or(0.0)) + ")";
    if (meanClosureWithout)
        text += "; disabling it leaves a mean closure of " +
                FormatCoordinate(*meanClosureWithout, closureDecimals, false);
    return text + ".";
}

std::string NoSuspectSentence(const FitStatistics& fit) {
    std::optional<double> largest;
    // Points without T are passed over: 1.2, none and 3.4 give 3.4. If no point has T, largest
    // stays empty, and the critical value is neither read nor printed.
    for (const PointStatistics& p : fit.points)
        if (p.testStatistic) largest = std::max(largest.value_or(0.0), *p.testStatistic);
    std::string text = "No point stands out as a blunder";
    if (largest) text += " (largest T = " + OneDecimal(*largest) + ", critical " + OneDecimal(*fit.criticalValue) + ")";
    // The closures as a whole can fail the global test while no single point stands out, so both
    // findings are told.
    if (const auto failure = GlobalTestFailure(fit)) text += ", but " + *failure;
    return text + ".";
}

}  // namespace

// The text starts in lower case and has no full stop, because callers join it to a sentence after
// "With 3 points " or ", but ".
std::optional<std::string> GlobalTestFailure(const FitStatistics& fit) {
    if (!fit.globalTest || fit.globalTest->passed) return std::nullopt;
    return "the closures are too large for the standard deviation given (chi-square " +
           OneDecimal(fit.globalTest->statistic) + ", critical " + OneDecimal(fit.globalTest->criticalValue) + ")";
}

std::string SuspectTestText(std::optional<double> testStatistic, double criticalValue) {
    if (!testStatistic) return "the other points fit exactly";
    return "T = " + OneDecimal(*testStatistic) + ", critical " + OneDecimal(criticalValue);
}

std::string StatisticsSentence(const FitStatistics& fit, std::string_view suspectNumber,
                               std::optional<double> meanClosureWithout, int closureDecimals) {
    switch (fit.status) {
        case StatisticsStatus::InvalidOptions:
            return "The points cannot be tested with this level or standard deviation.";
        case StatisticsStatus::InvalidPoints:
            return "The points can be tested only when every weight is above 0.";
        case StatisticsStatus::TooFewPoints:
            return "With " + Points(fit.pointCount) + " there is no fit to check; " + Points(fit.pointsToLocate) +
                   " are needed to locate a blunder.";
        case StatisticsStatus::OutOfRange:
            return "The points cannot be tested: the closures or weights are too large, or the standard deviation too "
                   "small, for the range of the numbers.";
        case StatisticsStatus::NoGeometry:
            // Four parameters need source points at two different places at least; six need them
            // off a common line as well.
            return fit.parameters == 4 ? "The source points lie at one place: the fit cannot be checked."
                                       : "The source points lie on one line: the fit cannot be checked.";
        case StatisticsStatus::Computed: break;
    }
    // Asked before the suspect, so that no point is named when the fit cannot locate a blunder.
    if (!fit.locatable) return WithoutRedundancy(fit);
    if (fit.suspect) return SuspectSentence(fit, suspectNumber, meanClosureWithout, closureDecimals);
    return NoSuspectSentence(fit);
}

}  // namespace qv
