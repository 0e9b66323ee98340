// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: the Quorvel developers

#pragma once

#include <optional>

namespace qv {

// How the control points are tested: the a-priori standard deviation of a
// target coordinate at weight 1, when known, and the overall significance level.
struct FitTestSettings {
    std::optional<double> Sigma;
    double Alpha = 0.05;
};

}  // namespace qv
