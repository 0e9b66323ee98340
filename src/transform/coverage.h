// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: the Quorvel developers

#pragma once

#include <cstddef>
#include <string>
#include <vector>

#include "core/fit_setup.h"
#include "core/session.h"
#include "core/transform_state.h"
#include "transform/saved_transformation.h"

namespace qv {

// How many of the transformed points lie outside the area of the enabled
// control points of the last solve (ControlArea, in the source system, from
// the positions as read), and the point numbers of the first few of them in
// the order they were read.
struct Coverage {
    std::size_t TransformedCount = 0;
    std::size_t OutsideCount = 0;
    std::vector<std::string> FirstOutside;  // at most CoverageNamesShown
};

inline constexpr std::size_t CoverageNamesShown = 5;

// The coverage of the points the transformation carries (CarriedByTransformation).
Coverage CoverageOf(const Session& session, const FitSetup& setup, const FitAnalysis& analysis);

// Whether each source record (by index; 0 the list's header) lies in the
// area of the enabled control points.
std::vector<bool> InsideControlArea(const Session& session, const FitAnalysis& analysis);

// The coverage of the points a saved transformation carried, against the
// area of its control points in the source system: forward, the points as
// read; inverse, the points carried back. Nothing is counted for a file
// that keeps no control positions.
Coverage AppliedCoverageOf(const Session& session, const SavedTransformation& saved, ApplyDirection direction);

// "1,037 of 1,297 transformed points lie outside the area of the enabled
// control points; the transformation is extrapolated there: 2001, 2002,
// ..." with the first few named; empty when none lies outside.
std::string CoverageWarning(const Coverage& coverage);

}  // namespace qv
