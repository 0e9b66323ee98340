// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: the Quorvel developers

#pragma once

#include <cmath>

namespace qv {

// Degrees in one radian, computed as 45 / arctan(1) (57.29577951308232).
inline const double DegreesPerRadian = 45.0 / std::atan(1.0);

}  // namespace qv
