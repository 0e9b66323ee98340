// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: the Quorvel developers

#include <gtest/gtest.h>

#include "core/app_state.h"
#include "core/header_entry.h"

namespace qv {
namespace {

// Stores nine entered header texts in the options and checks that blanks are trimmed from both
// ends, that a text of blanks becomes empty, and that two unrelated flags keep their values.
TEST(HeaderEntry, StoresEveryTextWithoutBlanksAtItsEndsAndLeavesTheRestOfTheState) {
    AppState state;
    state.options.FileList = false;
    state.options.SortByPN = false;
    // The values are matched by position: three job texts, then three for the source and three for
    // the target.
    const HeaderValues entered{" T-12 ", "SP 7", "  Main St = phase 2\r\nnorth end  ", "  ", "NAVD88 ",
                               " Ashgrove County/North", "Local datum", "", "  "};
    StoreHeaderValues(state.options, entered);
    EXPECT_EQ(state.options.THNumber, "T-12");
    EXPECT_EQ(state.options.SPNumber, "SP 7");
    // The line break and the inner blanks stay.
    EXPECT_EQ(state.options.Comments, "Main St = phase 2\r\nnorth end");
    EXPECT_EQ(state.options.SrcHzDat, "");
    EXPECT_EQ(state.options.SrcVtDat, "NAVD88");
    EXPECT_EQ(state.options.SrcCoord, "Ashgrove County/North");
    EXPECT_EQ(state.options.TgtHzDat, "Local datum");
    EXPECT_EQ(state.options.TgtVtDat, "");
    EXPECT_EQ(state.options.TgtCoord, "");
    EXPECT_FALSE(state.options.FileList);
    EXPECT_FALSE(state.options.SortByPN);
}

}  // namespace
}  // namespace qv
