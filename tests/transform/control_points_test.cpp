// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: the Quorvel developers

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/app_state.h"
#include "support/control_pairs.h"
#include "transform/control_points.h"

namespace qv {
namespace {

using test::AppendPoint;

// The (source index, target index) of every pair, in pair order.
std::vector<std::pair<int, int>> PairIndexes(const AppState& state) {
    std::vector<std::pair<int, int>> pairs;
    for (const ControlPoint& pair : state.session.ControlPoints) pairs.emplace_back(pair.SourceIndex, pair.TargetIndex);
    return pairs;
}

TEST(BuildControlPoints, PairsFollowTheTargetListAndMatchNumbersExactly) {
    AppState state;
    for (const char* number : {"7", "A1", "5", "12"}) AppendPoint(state.session.SourcePoints, number, 1.0, 2.0);
    for (const char* number : {"12", "a1", "7", "9", "5"}) AppendPoint(state.session.TargetPoints, number, 3.0, 4.0);
    // Target list order 5, 7, 9, a1, 12: the chain, not the record order, decides.
    PointList& targets = state.session.TargetPoints;
    // Entry 0 is the head of the chain and a Next of 0 ends it, so the walk goes through records
    // 5, 3, 4, 2, 1. Records themselves are numbered from 1 in the order they were appended.
    targets[0].Next = 5;
    targets[5].Next = 3;
    targets[3].Next = 4;
    targets[4].Next = 2;
    targets[2].Next = 1;
    targets[1].Next = 0;

    BuildControlPoints(state.session);

    // Target record 5 holds "5", which is source record 3, hence {3, 5}; "7" then gives {1, 3} and
    // "12" gives {4, 1}. "9" has no partner, and "a1" does not match "A1" because case counts.
    EXPECT_EQ(PairIndexes(state), (std::vector<std::pair<int, int>>{{3, 5}, {1, 3}, {4, 1}}));
    for (const ControlPoint& pair : state.session.ControlPoints) {
        EXPECT_TRUE(pair.Enabled);
        EXPECT_EQ(pair.Weight, 1.0);
    }
    // Reads the flags in record order, not chain order, so the first value belongs to record 1.
    // Points left without a partner must stay false.
    const auto flags = [](const PointList& list) {
        std::vector<bool> flags;
        for (int i = 1; i <= list.Count(); ++i) flags.push_back(list[i].IsControl);
        return flags;
    };
    EXPECT_EQ(flags(state.session.SourcePoints), (std::vector<bool>{true, false, true, true}));
    EXPECT_EQ(flags(state.session.TargetPoints), (std::vector<bool>{true, false, true, false, true}));
}

// A rebuild makes the pairs anew and keeps no earlier edits: the switched-off pair 2 comes back on
// and the weight 4 of pair 1 returns to 1.0. Edits meant to last must therefore follow the build.
TEST(BuildControlPoints, RebuildingEnablesEveryPairAgain) {
    AppState state = test::StateWithPairs({{1, 1, 2, 2}, {3, 3, 4, 4}, {5, 5, 6, 6}});
    DisableControlPoint(state.session, 2);
    SetControlPointWeight(state.session, state.surroundings.DecimalSeparator, 1, "4");
    BuildControlPoints(state.session);
    // An ASSERT, because the lines below index the vector and must not run if pairs are absent.
    ASSERT_EQ(state.session.ControlPoints.size(), 3u);
    EXPECT_TRUE(state.session.ControlPoints[1].Enabled);
    EXPECT_TRUE(state.session.SourcePoints[2].IsControl);
    EXPECT_EQ(state.session.ControlPoints[0].Weight, 1.0);
}

TEST(BuildControlPoints, NoTargetPointsNoPairs) {
    AppState state;
    AppendPoint(state.session.SourcePoints, "1", 1.0, 2.0);
    BuildControlPoints(state.session);
    EXPECT_TRUE(state.session.ControlPoints.empty());
    EXPECT_FALSE(state.session.SourcePoints[1].IsControl);
}

// A point read with an elevation only (a position of 0, 0 means none) is no
// control point: it is named, with the system that lacks its position.
TEST(BuildControlPoints, PointsWithoutAPositionInEitherSystemAreNamedNotPaired) {
    struct Case {
        bool sourcePositioned;
        bool targetPositioned;
    } const cases[] = {{true, false}, {false, true}, {false, false}, {true, true}};
    for (const Case& c : cases) {
        AppState state = test::StateWithPairs(test::FivePairs);
        // Both points start with a position, which the loop below takes away where the case says
        // so. They follow five pairs, so each is record 6 of its list.
        AppendPoint(state.session.SourcePoints, "7", 1500.0, 1500.0, 812.33);
        AppendPoint(state.session.TargetPoints, "7", 5500.0, 7500.0, 812.33);
        // The pairs hold pointers to the lists, so the changes reach the session and not a copy.
        for (auto [list, positioned] : {std::pair{&state.session.SourcePoints, c.sourcePositioned},
                                        std::pair{&state.session.TargetPoints, c.targetPositioned}}) {
            if (positioned) continue;
            PointRecord& point = (*list)[list->Count()];
            // The elevation 812.33 is left in place, which makes this a point with a height only.
            point.HorizontalShotCount = 0;
            point.X = {0.0, 0.0};
            point.Y = {0.0, 0.0};
        }
        BuildControlPoints(state.session);
        const bool paired = c.sourcePositioned && c.targetPositioned;
        EXPECT_EQ(state.session.ControlPoints.size(), paired ? 6u : 5u);
        EXPECT_EQ(state.session.SourcePoints[6].IsControl, paired);
        EXPECT_EQ(state.session.TargetPoints[6].IsControl, paired);
        if (paired) {
            EXPECT_TRUE(state.session.CommonWithoutPosition.empty());
            continue;
        }
        // One entry for each common number, not for each missing position: the case lacking both
        // positions also gives a single entry, with both flags false.
        ASSERT_EQ(state.session.CommonWithoutPosition.size(), 1u);
        const CommonPointWithoutPosition& left = state.session.CommonWithoutPosition[0];
        EXPECT_EQ(left.SourceIndex, 6);
        EXPECT_EQ(left.TargetIndex, 6);
        EXPECT_EQ(left.SourcePositioned, c.sourcePositioned);
        EXPECT_EQ(left.TargetPositioned, c.targetPositioned);
    }
}

}  // namespace
}  // namespace qv
