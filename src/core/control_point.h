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

}  // namespace qv
