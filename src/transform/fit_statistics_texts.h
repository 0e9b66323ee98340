// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: the Quorvel developers

#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "transform/fit_statistics.h"

namespace qv {

// A suspect's test in words: "T = 45.1, critical 9.4", or "the other points
// fit exactly" for a point whose T has no finite value.
std::string SuspectTestText(std::optional<double> testStatistic, double criticalValue);

// The global test's verdict when it failed, "the closures are too large for
// the standard deviation given (chi-square 38.2, critical 26.3)"; empty when
// it passed or was not made.
std::optional<std::string> GlobalTestFailure(const FitStatistics& fit);

// The one plain sentence on the outcome of a method's point tests, e.g.
// "Point 7 is the likely blunder (T = 45.1, critical 9.4); disabling it
// leaves a mean closure of 0.0114." suspectNumber is the point number of the
// suspect (read only when there is one); meanClosureWithout is the mean
// closure of the fit solved without it, written with closureDecimals
// decimals, and its clause is left out when empty. Otherwise the sentence
// says that no point stands out, why a blunder cannot be located and how
// many points are needed, or why nothing could be tested.
std::string StatisticsSentence(const FitStatistics& fit, std::string_view suspectNumber,
                               std::optional<double> meanClosureWithout, int closureDecimals);

}  // namespace qv
