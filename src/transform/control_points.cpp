#include "transform/control_points.h"

#include <string_view>
#include <unordered_map>

#include "core/parse_number.h"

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
    if (state.TargetPoints.Count() == 0) return;

    std::unordered_map<std::string_view, int> firstSourceIndex;
    for (int i = 1; i <= state.SourcePoints.Count(); ++i)
        firstSourceIndex.try_emplace(state.SourcePoints[i].PointNumber, i);

    for (int t : Walk(state.TargetPoints)) {
        const auto match = firstSourceIndex.find(state.TargetPoints[t].PointNumber);
        if (match == firstSourceIndex.end()) continue;
        state.ControlPoints.push_back(ControlPoint{true, 1.0, match->second, t});
        state.SourcePoints[match->second].IsControl = true;
        state.TargetPoints[t].IsControl = true;
    }
}

bool ComputeAvailable(const AppState& state) {
    return state.ControlPoints.size() >= 3;
}

bool DisableControlPoint(AppState& state, int n) {
    return SwitchControlPoint(state, n, false);
}

bool EnableControlPoint(AppState& state, int n) {
    return SwitchControlPoint(state, n, true);
}

bool SetControlPointWeight(AppState& state, int n, std::string_view text) {
    if (!ValidPair(state, n)) return false;
    return ReadWholeNumber(text, state.LocaleDecimalSeparator,
                      state.ControlPoints[static_cast<std::size_t>(n - 1)].Weight);
}

}  // namespace qv
