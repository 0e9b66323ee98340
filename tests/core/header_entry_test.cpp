// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: the Quorvel developers

#include <gtest/gtest.h>

#include "core/header_entry.h"

namespace qv {
namespace {

TEST(HeaderEntry, StoresEveryTextWithoutBlanksAtItsEndsAndLeavesTheRestOfTheState) {
    AppState state;
    state.FileList = false;
    state.SortByPN = false;
    const HeaderValues entered{" T-12 ", "SP 7", "  Main St = phase 2\r\nnorth end  ", "  ", "NAVD88 ",
                               " Ashgrove County/North", "Local datum", "", "  "};
    StoreHeaderValues(state, entered);
    EXPECT_EQ(state.THNumber, "T-12");
    EXPECT_EQ(state.SPNumber, "SP 7");
    EXPECT_EQ(state.Comments, "Main St = phase 2\r\nnorth end");
    EXPECT_EQ(state.SrcHzDat, "");
    EXPECT_EQ(state.SrcVtDat, "NAVD88");
    EXPECT_EQ(state.SrcCoord, "Ashgrove County/North");
    EXPECT_EQ(state.TgtHzDat, "Local datum");
    EXPECT_EQ(state.TgtVtDat, "");
    EXPECT_EQ(state.TgtCoord, "");
    EXPECT_FALSE(state.FileList);
    EXPECT_FALSE(state.SortByPN);
}

}  // namespace
}  // namespace qv
