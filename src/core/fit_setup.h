// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: the Quorvel developers

#pragma once

#include <optional>

#include "core/transform_state.h"
#include "core/vertical_state.h"

namespace qv {

// How the control points are fitted and what the report adds to the fit:
// the room of the transformation dialog and of the batch program's options.
struct FitSetup {
    TransformKind TransformMethod = TransformKind::None;
    bool UseWeights = false;
    bool TransformControlPoints = false;
    FitTestSettings FitTests;
    bool QualityAppendix = false;  // the report ends with the quality of the fit
    bool PointErrors = false;      // and with the standard errors of the transformed points
    // The heights: carried as read, or adjusted by a model fitted to the
    // vertical control points, tested against the vertical sigma when given.
    VerticalModel Vertical = VerticalModel::None;
    std::optional<double> VerticalSigma;
};

}  // namespace qv
