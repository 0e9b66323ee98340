// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: the Quorvel developers

#pragma once

#include <cmath>
#include <cstddef>
#include <string>
#include <vector>

#include "core/app_state.h"
#include "support/control_pairs.h"
#include "transform/control_points.h"

namespace qv::test {

// Appends a point with an elevation but no position, as a reading of
// "number,0,0,elevation" leaves it.
inline void AppendHeightOnly(PointList& list, const std::string& number, double elevation) {
    AppendPoint(list, number, 0.0, 0.0, elevation);
    PointRecord& point = list[list.Count()];
    point.HorizontalShotCount = 0;
}

// The pairs of a grid (NoisyGrid, positions as given) with elevations: the
// source heights 100 m and more, the target heights 0.25 m higher with 20
// ppm of slope to the north and -10 ppm to the east and a millimetre or two of
// noise; heightBlunder is added to the target height of the pair at
// blunderPosition (0-based). After the pairs, "BM1" lies in the source at
// (1060, 3060) and is levelled in the target without a position: vertical
// control only.
inline AppState StateWithHeights(const std::vector<PairCoordinates>& pairs, std::size_t blunderPosition,
                                 double heightBlunder) {
    AppState state;
    const auto dH = [](double x, double y) { return 0.25 + 20e-6 * (y - 3000.0) - 10e-6 * (x - 1000.0); };
    for (std::size_t i = 0; i < pairs.size(); ++i) {
        const std::string number = "P" + std::to_string(i + 1);
        const PairCoordinates& p = pairs[i];
        const double height = 100.0 + 0.5 * static_cast<double>(i % 7);
        double target = height + dH(p.xSource, p.ySource) + 0.0015 * std::sin(2.1 * static_cast<double>(i) + 0.4);
        if (i == blunderPosition) target += heightBlunder;
        AppendPoint(state.session.SourcePoints, number, p.xSource, p.ySource, height);
        AppendPoint(state.session.TargetPoints, number, p.xTarget, p.yTarget, target);
    }
    AppendPoint(state.session.SourcePoints, "BM1", 1060.0, 3060.0, 104.0);
    AppendHeightOnly(state.session.TargetPoints, "BM1", 104.0 + dH(1060.0, 3060.0));
    BuildControlPoints(state.session);
    return state;
}

}  // namespace qv::test
