// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: the Quorvel developers

#pragma once

#include <optional>
#include <vector>

#include "core/fit_statistics_state.h"

namespace qv {

// An enabled control point as the statistics of one method see it: its
// source coordinates, its weight p (1 while weights are off) and its closure
// error e, target minus transformed.
struct StatisticsPoint {
    double xSource = 0.0;
    double ySource = 0.0;
    double weight = 1.0;
    double dx = 0.0;
    double dy = 0.0;
};

struct StatisticsOptions {
    int parameters = 4;           // 4 or 6
    std::optional<double> sigma;  // a-priori standard deviation of a target coordinate at weight 1
    double alpha = 0.05;          // overall significance level, 0 < alpha < 1
};

// The redundancy numbers, closures if disabled, point tests, suspect and
// global test of one method's fit, in closed forms (time linear in the points).
FitStatistics AnalyseStatistics(const std::vector<StatisticsPoint>& points, const StatisticsOptions& options);

}  // namespace qv
