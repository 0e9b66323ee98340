// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: the Quorvel developers

#include "core/source_positions.h"

#include <algorithm>

namespace qv {

void KeepSourcePositionsAsRead(AppState& state) {
    const PointList& list = state.SourcePoints;
    state.SourcePositionsAsRead.assign(list.Records.size(), PlanePoint{});
    for (int i = 1; i <= list.Count(); ++i)
        state.SourcePositionsAsRead[static_cast<std::size_t>(i)] = {list[i].X[0], list[i].Y[0]};
}

void RestoreSourcePositionsAsRead(AppState& state) {
    if (state.PointsTransformed) {
        PointRecords& records = state.SourcePoints.Records;
        const std::size_t kept = std::min(records.size(), state.SourcePositionsAsRead.size());
        for (std::size_t i = 1; i < kept; ++i) {
            records[i].X[0] = state.SourcePositionsAsRead[i].X;
            records[i].Y[0] = state.SourcePositionsAsRead[i].Y;
        }
    }
    state.SourcePositionsAsRead.clear();
    state.PointsTransformed = false;
}

PlanePoint SourcePositionAsRead(const AppState& state, int i) {
    const std::size_t index = static_cast<std::size_t>(i);
    if (state.PointsTransformed && index < state.SourcePositionsAsRead.size())
        return state.SourcePositionsAsRead[index];
    return {state.SourcePoints[i].X[0], state.SourcePoints[i].Y[0]};
}

}  // namespace qv
