// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: the Quorvel developers

#include "view/vertical_texts.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace qv {
namespace {

// Height differences of binary fractions under a shift: 1/2, 17/32 and, at
// weight 2, 31/64 make c = 1/2; D, out of use, differs by 3/4. By hand:
// residuals 0, -1/32, 1/64, -1/4 (ties at four decimals go to the even
// digit); redundancies 1 - w / 4; T = 0, 8 and 2 against F(1, 1), whose
// tail is 1 - (2 / pi) atan(sqrt T); RMS sqrt(5 / 12288).
std::vector<VerticalControlPoint> FractionShift() {
    return {{"A", 100.0, 200.0, 10.0, 10.5, 1.0, true},
            {"B", 180.0, 260.0, 20.0, 20.53125, 1.0, true},
            {"C", 150.0, 320.0, 30.0, 30.484375, 2.0, true},
            {"D", 120.0, 300.0, 40.0, 40.75, 1.0, false}};
}

bool operator==(const VerticalPointTexts& a, const VerticalPointTexts& b) {
    return a.Number == b.Number && a.Used == b.Used && a.Weight == b.Weight && a.Residual == b.Residual &&
           a.Redundancy == b.Redundancy && a.IfDisabled == b.IfDisabled && a.Test == b.Test && a.PValue == b.PValue &&
           a.Flag == b.Flag;
}

TEST(VerticalTexts, RowsAndSummaryOfAShift) {
    const VerticalFit fit = FitVertical(FractionShift(), VerticalModel::Shift);
    const std::vector<VerticalPointTexts> expected = {
        {"A", "Yes", "1.0000", "0.0000", "0.750", "0.0000", "0.00", "1.0000", ""},
        {"B", "Yes", "1.0000", "-0.0312", "0.750", "-0.0417", "8.00", "0.2163", ""},
        {"C", "Yes", "2.0000", "0.0156", "0.500", "0.0312", "2.00", "0.3918", ""},
        {"D", "No", "1.0000", "-0.2500", "", "", "", "", ""},
    };
    const std::vector<VerticalPointTexts> rows = VerticalPointRows(fit);
    ASSERT_EQ(rows.size(), expected.size());
    for (std::size_t i = 0; i < rows.size(); ++i) EXPECT_TRUE(rows[i] == expected[i]) << i;
    EXPECT_EQ(VerticalSummaryText(fit), "Shift: c = 0.5000, RMS 0.0202 (3 points)");
    EXPECT_FALSE(VerticalSuggestionText(fit).has_value());
}

TEST(VerticalTexts, PlaneSummaryGivesTheSlopesInPartsPerMillion) {
    // 4 mm over 200 m to the east, 10 mm over 400 m to the north.
    const std::vector<VerticalControlPoint> points = {{"1", 1000, 5000, 80.0, 80.5, 1, true},
                                                      {"2", 1200, 5000, 81.0, 81.504, 1, true},
                                                      {"3", 1000, 5400, 82.0, 82.51, 1, true}};
    EXPECT_EQ(VerticalSummaryText(FitVertical(points, VerticalModel::Plane)),
              "Plane: c = 0.5000, sN = 25.00 ppm, sE = 20.00 ppm, RMS 0.0000 (3 points)");
}

// The suspect and weakly checked points are flagged in words, and Disable
// Suggested names the height of the suspect. Points 1 and 2 agree, point 3
// does not: the others fit it exactly (c = 7/12, its residual -1/6).
TEST(VerticalTexts, SuspectIsOfferedByItsHeight) {
    const std::vector<VerticalControlPoint> points = {{"1", 0, 0, 10.0, 10.5, 1, true},
                                                      {"2", 50, 0, 11.0, 11.5, 1, true},
                                                      {"3", 0, 50, 12.0, 12.75, 1, true}};
    const VerticalFit fit = FitVertical(points, VerticalModel::Shift);
    const std::vector<VerticalPointTexts> rows = VerticalPointRows(fit);
    EXPECT_EQ(rows[2].Flag, "Suspect");
    EXPECT_EQ(rows[2].Test, "inf");
    EXPECT_EQ(rows[2].PValue, "<0.0001");
    EXPECT_EQ(rows[0].Flag, "");
    EXPECT_EQ(VerticalSuggestionText(fit),
              "Point 3: switch off its height (vertical residual -0.1667; the other points fit exactly)");

    // A weight of 9 among weights of 1 leaves redundancy 1 - 9 / 11.
    std::vector<VerticalControlPoint> heavy = points;
    heavy[0].weight = 9.0;
    EXPECT_EQ(VerticalPointRows(FitVertical(heavy, VerticalModel::Shift))[0].Flag, "Weakly checked");
}

TEST(VerticalTexts, UnavailableModelGivesItsReasonAndNoneNothing) {
    std::vector<VerticalControlPoint> points = FractionShift();
    points[0].used = false;
    const VerticalFit plane = FitVertical(points, VerticalModel::Plane);
    EXPECT_EQ(VerticalSummaryText(plane),
              "Plane unavailable: The inclined plane needs 3 vertical control points in use, not on one line; there "
              "are 2.");
    const std::vector<VerticalPointTexts> rows = VerticalPointRows(plane);
    ASSERT_EQ(rows.size(), 4u);
    EXPECT_EQ(rows[1].Residual, "");
    EXPECT_EQ(rows[0].Used, "No");
    const VerticalFit none = FitVertical(points, VerticalModel::None);
    EXPECT_EQ(VerticalSummaryText(none), "");
    EXPECT_TRUE(VerticalPointRows(none).empty());
}

}  // namespace
}  // namespace qv
