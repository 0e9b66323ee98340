// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: the Quorvel developers

#include <gtest/gtest.h>

#include "core/report_decimals.h"

namespace qv {
namespace {

void ExpectDecimals(const AppState& state, int horizontal, int vertical, const char* when) {
    const ReportDecimals decimals = OptionReportDecimals(state);
    EXPECT_EQ(decimals.Horizontal, horizontal) << when;
    EXPECT_EQ(decimals.Vertical, vertical) << when;
}

// The defaults follow a change of units: 3 horizontal places when both
// systems are English, 4 otherwise, 3 vertical; the user's own are held to 1..4.
TEST(ReportDecimals, DefaultsFollowBothSystemsUnitsUnlessTheUsersOwnAreInForce) {
    AppState state;
    ExpectDecimals(state, 3, 3, "at start-up");
    state.TgtUnits = false;
    DefaultDecimalsFollowSystemUnits(state);
    ExpectDecimals(state, 4, 3, "target Metric");
    state.TgtUnits = true;
    DefaultDecimalsFollowSystemUnits(state);
    ExpectDecimals(state, 3, 3, "both English");
    state.SrcUnits = false;
    DefaultDecimalsFollowSystemUnits(state);
    ExpectDecimals(state, 4, 3, "source Metric");

    SetModifyDecimals(state, true);
    const struct {
        int h, v;
        int heldH, heldV;
    } own[] = {{2, 1, 2, 1}, {7, 4, 4, 4}, {0, 9, 1, 4}, {-2, 3, 1, 3}};
    for (const auto& c : own) {
        state.HDecimal = c.h;
        state.VDecimal = c.v;
        ExpectDecimals(state, c.heldH, c.heldV, "the user's own");
        state.SrcUnits = true;
        DefaultDecimalsFollowSystemUnits(state);  // no change while they are in force
        ExpectDecimals(state, c.heldH, c.heldV, "the user's own after a change of units");
    }
}

// Switching the user's own off takes the defaults of the units of the system
// loaded last, even if the other system is Metric; a later load leaves them.
TEST(ReportDecimals, SwitchedOffTheDefaultsAreThoseOfTheSystemLoadedLast) {
    AppState state;
    state.TgtUnits = false;
    DefaultDecimalsFollowSystemUnits(state);
    SetModifyDecimals(state, true);
    state.HDecimal = 1;
    state.CurrentUnits = true;  // a source file in English units was loaded
    SetModifyDecimals(state, false);
    ExpectDecimals(state, 3, 3, "after the English load");
    EXPECT_FALSE(state.ModifyDP);
    EXPECT_EQ(state.HDecimal, 1);  // the user's own are kept for the next time
    state.CurrentUnits = false;  // then a target file in Metric units
    ExpectDecimals(state, 3, 3, "after the Metric load");
    SetModifyDecimals(state, false);
    ExpectDecimals(state, 4, 3, "switched off again after the Metric load");
}

}  // namespace
}  // namespace qv
