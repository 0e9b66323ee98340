// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: the Quorvel developers

#pragma once

#include <optional>
#include <vector>

#include "transform/fit_statistics.h"

namespace qv {

// The redundancy number of every point in the weighted 4- or 6-parameter
// fit, the diagonal of Qvv P (the same for X and Y), in closed form from the
// weights and the source coordinates reduced to their weighted centroid:
//   4 parameters: r = 1 - p / sum(p) - p d^2 / sum(p d^2), d the distance
//                 from the centroid;
//   6 parameters: r = 1 - p (1 / sum(p) + D^T M^-1 D), D the reduced point,
//                 M = sum of p D D^T.
// Each is held to [0, 1] against rounding. Empty when the geometry fixes no
// fit: all points at one place, or (6 parameters) on one line (OnOneLine,
// the solver's rule). Weights must be positive.
std::optional<std::vector<double>> RedundancyNumbers(const std::vector<StatisticsPoint>& points, int parameters);

}  // namespace qv
