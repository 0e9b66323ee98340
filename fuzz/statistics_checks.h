// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: the Quorvel developers

#pragma once

#include <optional>
#include <string>

#include "core/fit_statistics_state.h"

namespace qv::fuzz {

// A value that is finite, or absent.
bool Finite(const std::optional<double>& value);

// What is wrong with a point's test figures: a value that is not finite, a
// redundancy or p-value outside 0 to 1, a negative T, significance without
// a test. Empty when nothing.
std::string PointStatisticsFault(const PointStatistics& p);

// What is wrong with a fit's statistics: a figure that is not finite, a
// point's fault, a suspect that is not a significant point. Empty when nothing.
std::string FitStatisticsFault(const FitStatistics& fit);

}  // namespace qv::fuzz
