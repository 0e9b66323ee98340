// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: the Quorvel developers

#include "input/units.h"

namespace qv {

bool CheckElevationUnits(bool englishUnits, double z) {
    if (z == 0.0) return false;
    return englishUnits ? z < 500.0 : z > 500.0;
}

}  // namespace qv
