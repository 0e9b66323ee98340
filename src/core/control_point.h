// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: the Quorvel developers

#pragma once

namespace qv {

// A pair of points, one in each system, that carry the same point number.
struct ControlPoint {
    bool Enabled = true;
    double Weight = 1.0;
    int SourceIndex = 0;
    int TargetIndex = 0;
};

// A point number of both systems whose source point, target point or both
// carry no horizontal position (only elevations): no control point.
struct CommonPointWithoutPosition {
    int SourceIndex = 0;
    int TargetIndex = 0;
    bool SourcePositioned = false;
    bool TargetPositioned = false;
};

}  // namespace qv
