// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: the Quorvel developers

#pragma once

#include "core/transform_state.h"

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
};

}  // namespace qv
