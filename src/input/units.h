// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: the Quorvel developers

#pragma once

namespace qv {

// True when the elevation does not fit the units: below 500 in English
// units, above 500 in Metric units; 0 always fits.
bool CheckElevationUnits(bool englishUnits, double z);

}  // namespace qv
