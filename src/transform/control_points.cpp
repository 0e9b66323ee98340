#include "transform/control_points.h"

#include <string_view>
#include <unordered_map>

namespace qv {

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

}  // namespace qv
