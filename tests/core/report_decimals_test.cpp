// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: the Quorvel developers

#include <gtest/gtest.h>

#include "core/app_state.h"
#include "core/report_decimals.h"

namespace qv {
namespace {

void ExpectDecimals(const AppState& state, int horizontal, int vertical, const char* when) {
    const ReportDecimals decimals = OptionReportDecimals(state.options);
    EXPECT_EQ(decimals.Horizontal, horizontal) << when;
    EXPECT_EQ(decimals.Vertical, vertical) << when;
}

// The defaults follow a change of units: 3 horizontal places when both
// systems are English, 4 otherwise, 3 vertical; the user's own are held to 1..4.
TEST(ReportDecimals, DefaultsFollowBothSystemsUnitsUnlessTheUsersOwnAreInForce) {
    AppState state;
    const bool lastUnitsEnglish = true;
    ExpectDecimals(state, 3, 3, "at start-up");
    state.options.TgtUnits = false;
    DefaultDecimalsFollowSystemUnits(state.options);
    ExpectDecimals(state, 4, 3, "target Metric");
    state.options.TgtUnits = true;
    DefaultDecimalsFollowSystemUnits(state.options);
    ExpectDecimals(state, 3, 3, "both English");
    state.options.SrcUnits = false;
    DefaultDecimalsFollowSystemUnits(state.options);
    ExpectDecimals(state, 4, 3, "source Metric");

    SetModifyDecimals(state.options, true, lastUnitsEnglish);
    const struct {
        int h, v;
        int heldH, heldV;
    } own[] = {{2, 1, 2, 1}, {7, 4, 4, 4}, {0, 9, 1, 4}, {-2, 3, 1, 3}};
    for (const auto& c : own) {
        state.options.HDecimal = c.h;
        state.options.VDecimal = c.v;
        ExpectDecimals(state, c.heldH, c.heldV, "the user's own");
        state.options.SrcUnits = true;
        DefaultDecimalsFollowSystemUnits(state.options);  // no change while they are in force
        ExpectDecimals(state, c.heldH, c.heldV, "the user's own after a change of units");
    }
}

// Switching the user's own off takes the defaults of the units of the system
// loaded last, even if the other system is Metric; a later load leaves them.
TEST(ReportDecimals, SwitchedOffTheDefaultsAreThoseOfTheSystemLoadedLast) {
    AppState state;
    bool lastUnitsEnglish = true;
    state.options.TgtUnits = false;
    DefaultDecimalsFollowSystemUnits(state.options);
    SetModifyDecimals(state.options, true, lastUnitsEnglish);
    state.options.HDecimal = 1;
    lastUnitsEnglish = true;  // a source file in English units was loaded
    SetModifyDecimals(state.options, false, lastUnitsEnglish);
    ExpectDecimals(state, 3, 3, "after the English load");
    EXPECT_FALSE(state.options.ModifyDP);
    EXPECT_EQ(state.options.HDecimal, 1);  // the user's own are kept for the next time
    lastUnitsEnglish = false;  // then a target file in Metric units
    ExpectDecimals(state, 3, 3, "after the Metric load");
    SetModifyDecimals(state.options, false, lastUnitsEnglish);
    ExpectDecimals(state, 4, 3, "switched off again after the Metric load");
}

}  // namespace
}  // namespace qv
