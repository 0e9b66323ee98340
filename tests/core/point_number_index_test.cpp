// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: the Quorvel developers

#include <gtest/gtest.h>

#include <string>

#include "core/point_number_index.h"

namespace qv {
namespace {

// A list of count points numbered "p0", "p1", ... in record order.
PointList NumberedList(int count) {
    PointList list;
    for (int i = 0; i < count; ++i) list.Records.emplace_back().PointNumber = "p" + std::to_string(i);
    return list;
}

TEST(PointNumberIndex, FindsEveryNumberAddedBeyondTheExpectedCount) {
    // Room for 64 slots at first: 5,000 numbers make the table grow several times.
    const PointList list = NumberedList(5000);
    for (const bool ignoreCase : {false, true}) {
        SCOPED_TRACE(ignoreCase);
        PointNumberIndex index(list, ignoreCase, 0);
        for (int i = 1; i <= list.Count(); ++i) index.Add(i);
        for (int i = 1; i <= list.Count(); ++i) ASSERT_EQ(index.Find(list[i].PointNumber), i);
        EXPECT_EQ(index.Find("P17"), ignoreCase ? 18 : 0);
        EXPECT_EQ(index.Find("p5000"), 0);
        EXPECT_EQ(index.Find(""), 0);
    }
}

}  // namespace
}  // namespace qv
