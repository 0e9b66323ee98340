// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: the Quorvel developers

#include "core/report_decimals.h"

#include <algorithm>

namespace qv {

// Chooses the report's decimal places from the options. Two functions keep ModifyDP and
// DecimalsEnglish up to date, and OptionReportDecimals reads them.
ReportDecimals DefaultReportDecimals(bool english) {
    return {english ? 3 : 4, 3};
}

ReportDecimals OptionReportDecimals(const Options& options) {
    if (!options.ModifyDP) return DefaultReportDecimals(options.DecimalsEnglish);
    // A stored 0 gives 1 and a stored 7 gives 4; the options keep their own values.
    return {std::clamp(options.HDecimal, 1, 4), std::clamp(options.VDecimal, 1, 4)};
}

void DefaultDecimalsFollowSystemUnits(Options& options) {
    options.DecimalsEnglish = options.SrcUnits && options.TgtUnits;
}

void SetModifyDecimals(Options& options, bool modify, bool lastUnitsEnglish) {
    options.ModifyDP = modify;
    if (!modify) options.DecimalsEnglish = lastUnitsEnglish;
}

}  // namespace qv
