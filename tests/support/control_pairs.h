#pragma once

#include <string>
#include <vector>

#include "core/app_state.h"
#include "transform/control_points.h"

namespace qv::test {

// Appends a point read once at (x, y, elevation) to the end of the list's chain.
inline void AppendPoint(PointList& list, const std::string& number, double x, double y,
                        double elevation = 0.0) {
    PointRecord point;
    point.PointNumber = number;
    point.ShotCount = 1;
    point.HorizontalShotCount = 1;
    point.VerticalShotCount = 1;
    point.X = {x, x};
    point.Y = {y, y};
    point.Elevation = {elevation, elevation};
    list.Records.push_back(point);
    list[list.Count() - 1].Next = list.Count();
}

struct PairCoordinates {
    double xSource;
    double ySource;
    double xTarget;
    double yTarget;
};

// A state whose source and target lists hold one point per pair, numbered
// "P1", "P2", ... in order, with the control points built from them.
inline AppState StateWithPairs(const std::vector<PairCoordinates>& pairs) {
    AppState state;
    for (std::size_t i = 0; i < pairs.size(); ++i) {
        const std::string number = "P" + std::to_string(i + 1);
        AppendPoint(state.SourcePoints, number, pairs[i].xSource, pairs[i].ySource);
        AppendPoint(state.TargetPoints, number, pairs[i].xTarget, pairs[i].yTarget);
    }
    BuildControlPoints(state);
    return state;
}

}  // namespace qv::test
