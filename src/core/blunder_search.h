// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: the Quorvel developers

#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <vector>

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

// Why the search for blunders stopped.
enum class SearchEnd {
    NoSuspect,         // the tests name no likely blunder
    GlobalTestPassed,  // the closures agree with the standard deviation given
    FewestPoints,      // another step would leave too few points to locate a blunder
    RemovalLimit,      // it disabled as many points as it may, a fifth of those enabled
};

// The search for blunders of a job: its steps in the order taken and how it
// ended.
struct BlunderSearch {
    std::vector<SnoopStep> Steps;
    int EnabledBefore = 0;   // the enabled control points it started from
    SearchEnd End = SearchEnd::NoSuspect;
    bool GlobalTestFailed = false;  // the global test of the last solve failed
};

}  // namespace qv
