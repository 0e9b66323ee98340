// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: the Quorvel developers

#include "transform/control_points.h"

#include <string_view>
#include <vector>

#include "core/parse_number.h"
#include "core/point_number_index.h"

namespace qv {
namespace {

bool ValidPair(const AppState& state, int n) {
    return n >= 1 && n <= static_cast<int>(state.ControlPoints.size());
}

// Sets pair n's switch and both of its records' flags; true when it changed.
bool SwitchControlPoint(AppState& state, int n, bool enabled) {
    if (!ValidPair(state, n)) return false;
    ControlPoint& pair = state.ControlPoints[static_cast<std::size_t>(n - 1)];
    if (pair.Enabled == enabled) return false;
    pair.Enabled = enabled;
    state.SourcePoints[pair.SourceIndex].IsControl = enabled;
    state.TargetPoints[pair.TargetIndex].IsControl = enabled;
    return true;
}

}  // namespace

void BuildControlPoints(AppState& state) {
    state.ControlPoints.clear();
    state.CommonWithoutPosition.clear();
    const PointList& targets = state.TargetPoints;
    if (targets.Count() == 0) return;

    // Each target number keyed by its first record; every source point, in
    // creation order, claims the number for itself when none has before.
    PointNumberIndex targetIndex(targets, false, static_cast<std::size_t>(targets.Count()));
    for (int t = 1; t <= targets.Count(); ++t)
        if (targetIndex.Find(targets[t].PointNumber) == 0) targetIndex.Add(t);
    std::vector<int> firstSource(targets.Records.size(), 0);
    for (int i = 1; i <= state.SourcePoints.Count(); ++i) {
        const int t = targetIndex.Find(state.SourcePoints[i].PointNumber);
        if (t != 0 && firstSource[static_cast<std::size_t>(t)] == 0) firstSource[static_cast<std::size_t>(t)] = i;
    }

    for (int t : Walk(targets)) {
        const int s = firstSource[static_cast<std::size_t>(targetIndex.Find(targets[t].PointNumber))];
        if (s == 0) continue;
        // A point without a position (0 stands for none) would be paired at
        // (0, 0); it is named instead.
        const bool sourcePositioned = HasPosition(state.SourcePoints[s]);
        const bool targetPositioned = HasPosition(targets[t]);
        if (!sourcePositioned || !targetPositioned) {
            state.CommonWithoutPosition.push_back({s, t, sourcePositioned, targetPositioned});
            continue;
        }
        state.ControlPoints.push_back(ControlPoint{true, 1.0, s, t});
        state.SourcePoints[s].IsControl = true;
        state.TargetPoints[t].IsControl = true;
    }
}

bool DisableControlPoint(AppState& state, int n) {
    return SwitchControlPoint(state, n, false);
}

bool EnableControlPoint(AppState& state, int n) {
    return SwitchControlPoint(state, n, true);
}

WeightEntry ReadWeight(std::string_view text, char decimalSeparator, double& weight) {
    double number = 0.0;
    if (!ReadWholeNumber(text, decimalSeparator, number)) return WeightEntry::NotANumber;
    if (!(number > 0.0)) return WeightEntry::NotPositive;
    weight = number;
    return WeightEntry::Stored;
}

WeightEntry SetControlPointWeight(AppState& state, int n, std::string_view text) {
    if (!ValidPair(state, n)) return WeightEntry::NoSuchPair;
    return ReadWeight(text, state.LocaleDecimalSeparator, state.ControlPoints[static_cast<std::size_t>(n - 1)].Weight);
}

}  // namespace qv
