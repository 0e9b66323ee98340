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

std::optional<UnitMismatch> MismatchOfScale(double scale) {
    if (std::fabs(scale / MetresPerFoot - 1.0) <= UnitFactorTolerance) return UnitMismatch::SourceInFeet;
    if (std::fabs(scale * MetresPerFoot - 1.0) <= UnitFactorTolerance) return UnitMismatch::SourceInMetres;
    return std::nullopt;
}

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
    if (mismatchX && mismatchX == MismatchOfScale(six.ScaleFactorY))
        warnings.push_back(UnitWarning(
            "The scale factors " + Scale(six.ScaleFactorX) + " and " + Scale(six.ScaleFactorY) + " are", *mismatchX));
    if (six.a1 * six.b2 - six.a2 * six.b1 < 0.0)
        warnings.push_back(
            "The 6-parameter fit is a mirror image (a1 b2 - a2 b1 is negative): X and Y of one system are "
            "probably swapped.");
    return warnings;
}

}  // namespace qv
