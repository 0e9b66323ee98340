// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: the Quorvel developers

#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <vector>

#include "core/fit_statistics_state.h"
#include "core/fit_test_settings.h"

namespace qv {

// How the heights are carried from the source into the target system: as
// read, by a constant shift, or by an inclined plane fitted to the height
// differences of the vertical control points.
enum class VerticalModel { None, Shift, Plane };

// The height difference target minus source at a position,
//   dH(E, N) = shift + slopeNorth (N - originNorthing) + slopeEast (E - originEasting);
// the slopes are 0 for a shift. Model None carries the heights as read.
struct VerticalParameters {
    VerticalModel model = VerticalModel::None;
    double shift = 0.0;       // c, in the units of the heights
    double slopeNorth = 0.0;  // sN and sE, height per distance
    double slopeEast = 0.0;
    double originEasting = 0.0;  // E0 and N0
    double originNorthing = 0.0;
};

// One vertical control point in the fit.
struct VerticalPointFit {
    std::string number;
    bool used = true;
    double weight = 1.0;
    // Calculated minus control, (H source + dH(E, N)) - H target. A point out
    // of use shows its check residual: against the fit made without it.
    double residual = 0.0;
    // residual / r: the check residual the point would show out of use; empty
    // where its test figures have no closure (redundancy below
    // RedundancyFloor) and for a point out of use.
    std::optional<double> residualIfDisabled;
    // Redundancy, test, minimal detectable blunder and flags; all empty for a
    // point out of use.
    PointStatistics test;
};

// The fit of the vertical model to the vertical control points in use.
struct VerticalFit {
    VerticalModel model = VerticalModel::None;  // the model asked for
    FitTestSettings tests;                      // the vertical sigma and the level the points were tested with
    // Whether the model could be fitted; when not, why, in words, and the
    // heights are carried as read (parameters.model is None).
    bool available = false;
    std::string unavailableReason;
    VerticalParameters parameters;
    std::vector<VerticalPointFit> points;  // every vertical control point, in the order given
    int usedCount = 0;
    double rms = 0.0;  // sqrt(sum r^2 / n) over the n points in use
    // The point in use of the largest residual in size (the first of equals).
    std::optional<std::size_t> largestResidual;
    // The tests over the points in use, shared with the plane fit: degrees of
    // freedom n - 1 or n - 3, s0, the test level, the global test. Their
    // points' figures are in VerticalPointFit::test, so statistics.points is
    // empty.
    FitStatistics statistics;
    std::optional<std::size_t> suspect;  // position in points of the likely blunder
    std::vector<std::string> warnings;   // plausibility, in words
};

}  // namespace qv
