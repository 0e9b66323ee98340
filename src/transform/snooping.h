// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: the Quorvel developers

#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <vector>

#include "core/app_state.h"

namespace qv {

// One point disabled by the search for blunders: its position in
// ControlPoints, its point number, its test statistic (empty when the other
// points fitted it exactly) and the critical value it exceeded.
struct SnoopStep {
    std::size_t Position = 0;
    std::string PointNumber;
    std::optional<double> TestStatistic;
    double CriticalValue = 0.0;
};

// Searches the control points for blunders under the method: solves, then
// while the fit names a suspect (which it does only while a blunder can be
// located) disables it and solves again. The steps in the order taken; the
// state is left solved with those points disabled.
std::vector<SnoopStep> SnoopBlunders(AppState& state, TransformKind method);

// "Disabled point 7 (T = 45.1, critical 9.4)."
std::string SnoopStepText(const SnoopStep& step);

}  // namespace qv
