// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: the Quorvel developers

#pragma once

#include <cmath>
#include <cstddef>
#include <numbers>
#include <string>
#include <vector>

#include "core/app_state.h"
#include "transform/control_points.h"
#include "transform/fit_analysis.h"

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
        AppendPoint(state.session.SourcePoints, number, pairs[i].xSource, pairs[i].ySource);
        AppendPoint(state.session.TargetPoints, number, pairs[i].xTarget, pairs[i].yTarget);
    }
    BuildControlPoints(state.session);
    return state;
}

// The analysis of a solution a test set by hand in state.analysis.Parameters, as
// a solve would make it from the control points and the weights switch.
inline void AnalyseSolutionSetByHand(AppState& state) {
    state.analysis = AnalyseFit(state.session.ControlPoints, state.session.SourcePoints, state.session.TargetPoints, state.setup.UseWeights,
                           state.analysis.Parameters);
}

// Five pairs of a site related by a near-similarity with closure errors of
// a centimetre or two.
inline const std::vector<PairCoordinates> FivePairs = {{1012.5, 987.25, 5011.234, 6988.969},
                                                       {2031.75, 1004.5, 6030.642, 7007.770},
                                                       {1987.0, 2013.25, 5984.361, 8016.639},
                                                       {1003.25, 1996.0, 5000.466, 7997.890},
                                                       {1520.5, 1478.75, 5518.616, 7481.316}};

// The five pairs' source points with targets in metres, as though the
// source in feet had been taken for metres: a scale factor near 0.3048 and a
// few millimetres of closure.
inline std::vector<PairCoordinates> FivePairsInMetres() {
    std::vector<PairCoordinates> pairs = FivePairs;
    for (std::size_t i = 0; i < pairs.size(); ++i) {
        pairs[i].xTarget = 500 + 0.3048 * pairs[i].xSource + 0.002 * static_cast<double>(i % 3);
        pairs[i].yTarget = 800 + 0.3048 * pairs[i].ySource - 0.001 * static_cast<double>(i % 2);
    }
    return pairs;
}

// A grid of columns x rows source points 50 apart, their targets under a
// near-similarity with a few millimetres of fixed noise; each blunder moves
// the target of the point at its position (0-based, rows first).
struct PlantedBlunder {
    std::size_t position;
    double dX;
    double dY;
};

inline std::vector<PairCoordinates> NoisyGrid(int columns, int rows, const std::vector<PlantedBlunder>& blunders = {}) {
    std::vector<PairCoordinates> pairs;
    for (int i = 0; i < columns; ++i)
        for (int j = 0; j < rows; ++j) {
            const double k = static_cast<double>(pairs.size());
            const double x = 1000.0 + 50.0 * i;
            const double y = 3000.0 + 50.0 * j;
            pairs.push_back({x, y, 52000.0 + 0.99 * x - 0.1 * y + 0.003 * std::sin(1.7 * k + 0.3),
                             71000.0 + 0.1 * x + 0.99 * y + 0.003 * std::cos(2.3 * k + 0.5)});
        }
    for (const PlantedBlunder& b : blunders) {
        pairs[b.position].xTarget += b.dX;
        pairs[b.position].yTarget += b.dY;
    }
    return pairs;
}

// Five points along a 450 ft line at 30 degrees, up to 0.3 ft off it, and a
// sixth 200 ft off it, their targets under X = 1000 + 0.8 x - 0.6 y,
// Y = 2000 + 0.6 x + 0.8 y with noise times a fixed pattern, the sixth
// target 5.6 ft wrong: the 6-parameter fit absorbs that error.
inline std::vector<PairCoordinates> LineAndOneOff(double noise) {
    const double c = std::cos(std::numbers::pi / 6), s = std::sin(std::numbers::pi / 6);
    const double alongAcross[][2] = {{0, 0.3}, {112.5, -0.2}, {225, 0.1}, {337.5, -0.3}, {450, 0.2}, {225, 200}};
    std::vector<PairCoordinates> pairs;
    for (int n = 0; n < 6; ++n) {
        const double x = 5000.0 + alongAcross[n][0] * c - alongAcross[n][1] * s;
        const double y = 10000.0 + alongAcross[n][0] * s + alongAcross[n][1] * c;
        pairs.push_back({x, y, 1000.0 + 0.8 * x - 0.6 * y + noise * std::sin(1.7 * n),
                         2000.0 + 0.6 * x + 0.8 * y + noise * std::cos(2.3 * n)});
    }
    pairs[5].xTarget += 2.0;
    pairs[5].yTarget += 5.2;
    return pairs;
}

}  // namespace qv::test
