// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: the Quorvel developers

#pragma once

#include "core/options.h"

namespace qv {

// The report's decimal places, horizontal (X and Y) and vertical (elevations).
struct ReportDecimals {
    int Horizontal = 3;
    int Vertical = 3;
};

// The defaults: 3 horizontal places for English units, 4 for Metric; 3 vertical.
ReportDecimals DefaultReportDecimals(bool english);

// The places the report options give, which Compute takes: with ModifyDP the
// user's own (HDecimal, VDecimal) held to 1..4, otherwise the defaults for
// the units DecimalsEnglish names.
ReportDecimals OptionReportDecimals(const Options& options);

// After a change of either system's units the defaults are those for both
// systems: English only when both are.
void DefaultDecimalsFollowSystemUnits(Options& options);

// Modify Default Decimal Places switched on or off. Off takes the defaults
// for the units given: those of the system loaded or listed last.
void SetModifyDecimals(Options& options, bool modify, bool lastUnitsEnglish);

}  // namespace qv
