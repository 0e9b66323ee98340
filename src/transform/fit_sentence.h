// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: the Quorvel developers

#pragma once

#include <string>

#include "core/session.h"
#include "core/transform_state.h"

namespace qv {

// The decimals of a mean closure in the sentence, those of the report's closures.
inline constexpr int SentenceClosureDecimals = 4;

// The method's statistics of the last solve with its points' test figures
// gathered back in, the enabled points in the order of ControlPoints (the
// order the suspect is counted in).
FitStatistics TestedStatistics(const FitAnalysis& fit, TransformKind method);

// The plain sentence on the point tests of the method in the last solve
// (StatisticsSentence), the suspect named by its point number; empty when
// the solve left the method unavailable.
std::string FitSentence(const Session& session, const FitAnalysis& analysis, TransformKind method);

}  // namespace qv
