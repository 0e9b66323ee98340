// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: the Quorvel developers

#include <gtest/gtest.h>

#include <vector>

#include "core/point_list.h"

namespace qv {
namespace {

// Checks the storage under the point lists: the values in ShotSlots survive growth, resizing,
// copying and moving, copied lists are independent, and an emptied list keeps only its header.
// Values copies the slots into a vector so that a whole content compares at once.
std::vector<double> Values(const ShotSlots& slots) { return {slots.begin(), slots.end()}; }

// A new ShotSlots already holds one slot of 0.0, so pushing 1 to 40 puts each value at the index
// equal to it and gives 41 slots.
TEST(ShotSlots, GrowsPastItsInlineSlotsKeepingEveryValue) {
    ShotSlots slots;
    EXPECT_EQ(Values(slots), std::vector<double>{0.0});
    for (int shot = 1; shot <= 40; ++shot) slots.push_back(shot);
    ASSERT_EQ(slots.size(), 41u);
    for (int shot = 0; shot <= 40; ++shot) EXPECT_EQ(slots[shot], shot);
    slots.resize(2);
    EXPECT_EQ(Values(slots), (std::vector<double>{0.0, 1.0}));
    slots.resize(4, 7.5);
    EXPECT_EQ(Values(slots), (std::vector<double>{0.0, 1.0, 7.5, 7.5}));
}

TEST(ShotSlots, CopiesShareNothingAndMovesKeepTheValues) {
    for (std::size_t shots : {1u, 5u}) {  // inline and heap storage
        ShotSlots original;
        original.resize(shots + 1, 3.0);
        // The fill value of resize goes only to added slots; slot 0 was there before.
        original[0] = 3.0;
        ShotSlots copy = original;
        copy[0] = 9.0;
        EXPECT_EQ(original[0], 3.0);
        ShotSlots moved = std::move(copy);
        EXPECT_EQ(moved[0], 9.0);
        EXPECT_EQ(moved.size(), shots + 1);
        original = moved;
        EXPECT_TRUE(original == moved);
    }
}

TEST(PointList, CopiedListsShareNoArrays) {
    PointList source;
    PointRecord& point = source.Records.emplace_back();
    point.PointNumber = "1";
    point.X = {1000.0, 1000.0};
    // Record 0 is the header, so the point just added is record 1.
    source[0].Next = 1;

    PointList working = source;
    working[1].X[0] = 2000.0;
    working[1].X.push_back(3000.0);
    EXPECT_EQ(Values(source[1].X), (std::vector<double>{1000.0, 1000.0}));
    source = working;
    working[1].X[1] = 5.0;
    EXPECT_EQ(source[1].X[1], 1000.0);
}

TEST(PointList, EmptyListHasOnlyItsHeader) {
    PointList list;
    list.Records.resize(12);
    // A link left at 3 would point past the end of the emptied list.
    list[0].Next = 3;
    EmptyList(list);
    EXPECT_EQ(list.Count(), 0);
    EXPECT_EQ(list[0].Next, 0);
    EXPECT_TRUE(Walk(list).empty());
}

}  // namespace
}  // namespace qv
