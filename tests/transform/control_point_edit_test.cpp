// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: the Quorvel developers

#include <gtest/gtest.h>

#include "core/app_state.h"
#include "support/control_pairs.h"
#include "transform/control_points.h"

namespace qv {
namespace {

// Checks the edits made to a single control pair: switching it off or on, and giving it a weight
// as text. gtest builds a new fixture object for each test, so every test starts from three
// enabled pairs of weight 1.0. The edit calls count pairs from 1 while the ControlPoints vector
// counts from 0, so pair 2 is ControlPoints[1]. The tests look at both the returned result and the
// session left behind, including pairs that were not edited.
class ControlPointEdit : public ::testing::Test {
protected:
    AppState state = test::StateWithPairs({{1, 2, 10, 20}, {3, 4, 30, 40}, {5, 6, 50, 60}});

    // The switch is held in three places that must agree: the pair's Enabled and the IsControl of
    // its source and target points. SourceIndex and TargetIndex go into the point lists as they
    // are; only the pair number needs the minus one.
    void ExpectSwitch(int n, bool enabled) const {
        const ControlPoint& pair = state.session.ControlPoints[static_cast<std::size_t>(n - 1)];
        EXPECT_EQ(pair.Enabled, enabled) << "pair " << n;
        EXPECT_EQ(state.session.SourcePoints[pair.SourceIndex].IsControl, enabled) << "pair " << n;
        EXPECT_EQ(state.session.TargetPoints[pair.TargetIndex].IsControl, enabled) << "pair " << n;
    }
};

TEST_F(ControlPointEdit, DisableAndEnableReportOnlyARealChange) {
    EXPECT_TRUE(DisableControlPoint(state.session, 2));
    ExpectSwitch(2, false);
    ExpectSwitch(1, true);
    ExpectSwitch(3, true);

    EXPECT_FALSE(DisableControlPoint(state.session, 2));  // already off: nothing to solve again
    ExpectSwitch(2, false);

    EXPECT_TRUE(EnableControlPoint(state.session, 2));
    ExpectSwitch(2, true);
    EXPECT_FALSE(EnableControlPoint(state.session, 2));
    ExpectSwitch(2, true);
}

TEST_F(ControlPointEdit, PositionsOutOfRangeChangeNothing) {
    // 0 and 4 lie just outside the valid 1 to 3. The text "2" is a good weight, so only the
    // position can cause the refusal.
    for (int n : {0, -1, 4}) {
        EXPECT_FALSE(DisableControlPoint(state.session, n));
        EXPECT_FALSE(EnableControlPoint(state.session, n));
        EXPECT_EQ(SetControlPointWeight(state.session, state.surroundings.DecimalSeparator, n, "2"), WeightEntry::NoSuchPair);
    }
    for (int n = 1; n <= 3; ++n) {
        ExpectSwitch(n, true);
        EXPECT_EQ(state.session.ControlPoints[static_cast<std::size_t>(n - 1)].Weight, 1.0);
    }
}

struct WeightCase {
    const char* text;
    char localeSeparator;
    WeightEntry entry;
    double weight;  // the stored weight; the earlier 7.5 when the text is refused
};

TEST_F(ControlPointEdit, WeightTextIsOneDecimalNumberAboveZeroOrLeavesTheWeight) {
    constexpr WeightEntry stored = WeightEntry::Stored;
    constexpr WeightEntry notANumber = WeightEntry::NotANumber;
    constexpr WeightEntry notPositive = WeightEntry::NotPositive;
    // A point is a decimal sign under either separator, a comma only where it is the separator:
    // "1,5" gives 1.5 with ',' but is no number with '.'. Digit grouping ("1.234,5") and overflow
    // ("1e999") are refused, whereas 1e-300 is tiny yet above zero and is stored.
    const WeightCase cases[] = {
        {"2.5", '.', stored, 2.5},         {"+3", '.', stored, 3.0},           {".25", '.', stored, 0.25},
        {"4.", '.', stored, 4.0},          {"1e2", '.', stored, 100.0},        {"\t2E-1 ", '.', stored, 0.2},
        {"1,5", ',', stored, 1.5},         {"1.5", ',', stored, 1.5},          {"1e-300", '.', stored, 1e-300},
        {" 0 ", '.', notPositive, 7.5},    {"-1.5", '.', notPositive, 7.5},    {"-0", '.', notPositive, 7.5},
        {"0,0", ',', notPositive, 7.5},    {"-1e-300", '.', notPositive, 7.5}, {"-7.5", '.', notPositive, 7.5},
        {"", '.', notANumber, 7.5},        {"   ", '.', notANumber, 7.5},     {"abc", '.', notANumber, 7.5},
        {"2abc", '.', notANumber, 7.5},    {"1,5", '.', notANumber, 7.5},     {"1.2.3", '.', notANumber, 7.5},
        {"1.234,5", ',', notANumber, 7.5}, {"-", '.', notANumber, 7.5},       {".", '.', notANumber, 7.5},
        {"1e", '.', notANumber, 7.5},      {"1e999", '.', notANumber, 7.5},   {"nan", '.', notANumber, 7.5},
        {"inf", '.', notANumber, 7.5},     {"2 5", '.', notANumber, 7.5},
    };
    for (const auto& c : cases) {
        // Set anew for each case, so that a weight stored by the case before cannot be mistaken
        // for one left alone.
        state.session.ControlPoints[1].Weight = 7.5;
        state.surroundings.DecimalSeparator = c.localeSeparator;
        EXPECT_EQ(SetControlPointWeight(state.session, state.surroundings.DecimalSeparator, 2, c.text), c.entry) << '"' << c.text << '"';
        EXPECT_EQ(state.session.ControlPoints[1].Weight, c.weight) << '"' << c.text << '"';
        EXPECT_EQ(state.session.ControlPoints[0].Weight, 1.0);
        EXPECT_EQ(state.session.ControlPoints[2].Weight, 1.0);
    }
}

TEST_F(ControlPointEdit, WeightIsStoredWhileWeightsAreOffAndOnADisabledPair) {
    state.setup.UseWeights = false;
    ASSERT_TRUE(DisableControlPoint(state.session, 3));
    // UseWeights belongs to the setup, which this call is not given, so the weight is stored
    // regardless. Storing it must not switch the pair back on either.
    EXPECT_EQ(SetControlPointWeight(state.session, state.surroundings.DecimalSeparator, 3, "0.5"), WeightEntry::Stored);
    EXPECT_EQ(state.session.ControlPoints[2].Weight, 0.5);
    EXPECT_FALSE(state.session.ControlPoints[2].Enabled);
}

}  // namespace
}  // namespace qv
