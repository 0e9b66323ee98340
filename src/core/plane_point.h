// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: the Quorvel developers

#pragma once

namespace qv {

// A horizontal position: X the easting, Y the northing.
struct PlanePoint {
    double X = 0.0;
    double Y = 0.0;
};

}  // namespace qv
