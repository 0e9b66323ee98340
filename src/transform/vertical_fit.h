// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: the Quorvel developers

#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/fit_statistics_state.h"
#include "core/vertical_state.h"
#include "core/transform_state.h"

namespace qv {

// The one name of each model wherever it is written or read: "none",
// "shift", "plane".
std::string_view VerticalModelName(VerticalModel model);

// The model of a name as VerticalModelName writes it (letter case
// significant); empty for any other text.
std::optional<VerticalModel> ParseVerticalModel(std::string_view name);

// A vertical control point: a point with an elevation in both systems, in
// the order of the control list.
struct VerticalControlPoint {
    std::string number;
    double easting = 0.0;  // E and N: its position after the horizontal transformation
    double northing = 0.0;
    double sourceHeight = 0.0;
    double targetHeight = 0.0;
    double weight = 1.0;  // its vertical weight, above 0
    bool used = true;     // its vertical use switch
};

// A slope in parts per million, as every view of the fit gives it, and its
// text: two decimals and " ppm".
double SlopePpm(double slope);
std::string SlopePpmText(double slope);

// dH(E, N); 0 under model None.
double HeightDifferenceAt(const VerticalParameters& parameters, double easting, double northing);

// The elevation carried into the target system: H + dH(E, N). An elevation of
// 0 is no elevation in this program's files and stays 0: a height that was
// never measured must not turn into one.
double AdjustedElevation(const VerticalParameters& parameters, double easting, double northing, double elevation);

// A slope of the plane steeper than this (100 ppm, 1 in 10,000) is warned of:
// the geoid and a datum's tilt rarely slope more than a few ppm over a site,
// so a steeper plane is more likely the work of wrong control heights.
inline constexpr double SteepVerticalSlope = 100e-6;

// A shift larger than this share of the mean elevation (the larger of the
// mean sizes of the source and of the target heights in use) is warned of.
// Heights of one system in feet and of the other in metres make the shift
// about 0.7 of the larger mean, and missing heights read as small ones make it
// nearly the whole; a datum shift of a survey is a small share of its heights,
// unless the site lies near the height datum's zero.
inline constexpr double ShiftElevationShare = 0.5;

// Fits the model by weighted least squares to the height differences of the
// points in use and tests them. The origin is the transformed position of the
// first point in use: a point switched out of use must not move the origin
// (and with it c) of the fit made without it. A shift needs 1 point in use,
// a plane 3 not on one line (OnOneLine); with fewer, or with a weight not
// above 0 or a value that is not finite, the model is unavailable. Throws
// nothing; no output is NaN or infinite.
VerticalFit FitVertical(const std::vector<VerticalControlPoint>& points, VerticalModel model,
                        const FitTestSettings& tests = {});

}  // namespace qv
