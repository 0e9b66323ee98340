// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: the Quorvel developers

#include "transform/fit_warnings.h"

#include <cmath>
#include <optional>

#include "core/number_format.h"

namespace qv {
namespace {

// Which way a unit mismatch would go.
enum class UnitMismatch { SourceInFeet, SourceInMetres };

// Tests the scale against the factor and against its inverse, each as a ratio to 1. 0.304801 /
// 0.3048 is 1.000003, so the source is in feet; 3.2808 * 0.3048 is 0.99999, so it is in metres.
// The two ranges, about 0.3033 to 0.3063 and 3.264 to 3.297, lie apart, so the order of the tests
// does not matter. A scale that is not a number matches neither.
std::optional<UnitMismatch> MismatchOfScale(double scale) {
    if (std::fabs(scale / MetresPerFoot - 1.0) <= UnitFactorTolerance) return UnitMismatch::SourceInFeet;
    if (std::fabs(scale * MetresPerFoot - 1.0) <= UnitFactorTolerance) return UnitMismatch::SourceInMetres;
    return std::nullopt;
}

// Six decimals keep 0.304800 and the survey foot's 0.304801 apart.
std::string Scale(double value) {
    return FormatCoordinate(value, 6, false);
}

// subject: "The scale factor 0.304801 is", or the two factors of 6 parameters.
std::string UnitWarning(const std::string& subject, UnitMismatch mismatch) {
    if (mismatch == UnitMismatch::SourceInFeet)
        return subject + " close to 0.3048, the metres in a foot: the source may be in feet and the target in metres.";
    return subject + " close to 3.2808, the feet in a metre: the source may be in metres and the target in feet.";
}

}  // namespace

std::vector<std::string> FitWarnings(const FourParameterSolution& four) {
    std::vector<std::string> warnings;
    if (const auto mismatch = MismatchOfScale(four.ScaleFactor))
        warnings.push_back(UnitWarning("The scale factor " + Scale(four.ScaleFactor) + " is", *mismatch));
    return warnings;
}

// Both scale factors must match: a unit mismatch scales X and Y alike.
std::vector<std::string> FitWarnings(const SixParameterSolution& six) {
    std::vector<std::string> warnings;
    const auto mismatchX = MismatchOfScale(six.ScaleFactorX);
    // mismatchX must hold a value first: two empty optionals compare equal, and without that check
    // ordinary scales near 1 would pass and the empty mismatch would be read.
    if (mismatchX && mismatchX == MismatchOfScale(six.ScaleFactorY))
        warnings.push_back(UnitWarning(
            "The scale factors " + Scale(six.ScaleFactorX) + " and " + Scale(six.ScaleFactorY) + " are", *mismatchX));
    if (std::string mirror = MirrorWarning(six); !mirror.empty()) warnings.push_back(std::move(mirror));
    return warnings;
}

// Swapped axes, a1 = 0, a2 = 1, b1 = 1, b2 = 0, give 0 - 1 = -1 and the warning. A determinant of
// 0 or one that is not a number gives none.
std::string MirrorWarning(const SixParameterSolution& six) {
    if (!(six.a1 * six.b2 - six.a2 * six.b1 < 0.0)) return {};
    return "The 6-parameter fit is a mirror image (a1 b2 - a2 b1 is negative): X and Y of one system are "
           "probably swapped.";
}

std::vector<std::string> DeterminationWarnings(const FourParameterSolution& four, const SixParameterSolution& six,
                                               bool almostOnOneLine) {
    std::vector<std::string> warnings;
    if (almostOnOneLine)
        warnings.push_back(
            "The control points lie almost on one line: the 6-parameter fit is poorly determined across it.");
    // Compares by ratio, so the limit is relative: 1.0005 against 1 agrees, 1.002 against 1
    // differs. The negated test makes a ratio that is not a number count as differing.
    const auto differ = [](double a, double b) { return !(std::fabs(a / b - 1.0) <= ScaleAgreement); };
    const bool apart = differ(six.ScaleFactorY, six.ScaleFactorX);
    // One factor away from the 4-parameter scale is enough, even when the two agree with each
    // other.
    const bool fromFour = differ(six.ScaleFactorX, four.ScaleFactor) || differ(six.ScaleFactorY, four.ScaleFactor);
    if ((apart || fromFour) && MirrorWarning(six).empty()) {
        // The variants that name the 4-parameter scale end in a space because its value follows;
        // "from each other" has none, as the next piece begins with one.
        const std::string from = apart && fromFour ? "from each other and from the 4-parameter scale factor "
                                 : apart           ? "from each other"
                                                   : "from the 4-parameter scale factor ";
        warnings.push_back("The 6-parameter scale factors " + Scale(six.ScaleFactorX) + " and " +
                           Scale(six.ScaleFactorY) + " differ " + from + (fromFour ? Scale(four.ScaleFactor) : "") +
                           " by more than 1 part in 1,000: the 6-parameter fit distorts the points, as when it "
                           "absorbs a blunder.");
    }
    return warnings;
}

// Makes the text only; deciding that the weight is dominant is left to the caller.
std::string DominantWeightWarning(const std::string& pointNumber) {
    return "Point " + pointNumber +
           " carries nearly all the weight and cannot be checked: the fit follows it wherever its target lies.";
}

}  // namespace qv
