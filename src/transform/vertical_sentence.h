// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: the Quorvel developers

#pragma once

#include <string>

#include "transform/vertical_fit.h"

namespace qv {

// The decimals of the heights the sentence may name.
inline constexpr int SentenceHeightDecimals = 4;

// The vertical fit's statistics with the test figures of the points in use
// gathered back in, in the order of the points (the order the suspect is
// counted in).
FitStatistics TestedVerticalStatistics(const VerticalFit& fit);

// The plain sentence on the point tests of an available vertical fit
// (StatisticsSentence), the suspect named by its point number; empty when
// the model is unavailable or none.
std::string VerticalSentence(const VerticalFit& fit);

}  // namespace qv
