// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: the Quorvel developers

#include "core/report_decimals.h"

#include <algorithm>

namespace qv {

ReportDecimals DefaultReportDecimals(bool english) {
    return {english ? 3 : 4, 3};
}

ReportDecimals OptionReportDecimals(const AppState& state) {
    if (!state.ModifyDP) return DefaultReportDecimals(state.DecimalsEnglish);
    return {std::clamp(state.HDecimal, 1, 4), std::clamp(state.VDecimal, 1, 4)};
}

void DefaultDecimalsFollowSystemUnits(AppState& state) {
    state.DecimalsEnglish = state.SrcUnits && state.TgtUnits;
}

void SetModifyDecimals(AppState& state, bool modify) {
    state.ModifyDP = modify;
    if (!modify) state.DecimalsEnglish = state.CurrentUnits;
}

}  // namespace qv
