// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: the Quorvel developers

#include "export/vertical_json.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

namespace qv {
namespace {

// Height differences of binary fractions under a shift: 1/2, 17/32 and, at
// weight 2, 31/64 make c = 1/2; D, out of use, differs by 3/4. By hand:
// residuals 0, -1/32, 1/64, -1/4; redundancies 1 - w / 4; s0 = sqrt(3 / 4096);
// B's T = 8 against F(1, 1), p = 1 - (2 / pi) atan(sqrt 8).
std::vector<VerticalControlPoint> BinaryShift() {
    // The shift is the weighted mean of the differences in use, (0.5 + 0.53125 + 2 * 0.484375) / 4
    // = 0.5. These values are exact in binary, which lets the tests compare the shift and the
    // residuals with EXPECT_EQ; differences such as 0.1 would need a tolerance.
    return {{"A", 100.0, 200.0, 10.0, 10.5, 1.0, true},
            {"B", 180.0, 260.0, 20.0, 20.53125, 1.0, true},
            {"C", 150.0, 320.0, 30.0, 30.484375, 2.0, true},
            {"D", 120.0, 300.0, 40.0, 40.75, 1.0, false}};
}

std::vector<std::string> KeysOf(const OrderedJson& object) {
    std::vector<std::string> keys;
    // The keys are gathered in the order in which the object holds them, so comparing the vectors
    // checks the order as well as the presence of the keys.
    for (const auto& item : object.items()) keys.push_back(item.key());
    return keys;
}

TEST(VerticalJson, FitHasTheFiguresOfTheShiftInTheirOrder) {
    const VerticalFit fit = FitVertical(BinaryShift(), VerticalModel::Shift);
    const OrderedJson json = VerticalJson(fit);
    EXPECT_EQ(KeysOf(json), (std::vector<std::string>{"model", "shift", "slope_north_ppm", "slope_east_ppm", "origin",
                                                      "rms", "max_residual", "degrees_of_freedom",
                                                      "sigma0_a_posteriori", "suspect", "unavailable_reason",
                                                      "warnings"}));
    EXPECT_EQ(json["model"], "shift");
    EXPECT_EQ(json["shift"], 0.5);
    EXPECT_EQ(json["slope_north_ppm"], 0.0);
    EXPECT_EQ(json["slope_east_ppm"], 0.0);
    EXPECT_EQ(json["origin"], (OrderedJson{{"x", 100.0}, {"y", 200.0}}));  // A, the first in use
    // Weights do not enter here: sqrt((0 + 1/1024 + 1/4096) / 3), over the three points in use.
    EXPECT_NEAR(json["rms"].get<double>(), 0.020171788261496963, 1e-15);
    // A residual is the height plus the shift less the target height, for B 20 + 0.5 - 20.53125,
    // and it keeps its sign. D's -0.25 is larger in size but does not compete, being out of use.
    EXPECT_EQ(json["max_residual"], (OrderedJson{{"number", "B"}, {"value", -0.03125}}));
    EXPECT_EQ(json["degrees_of_freedom"], 2);
    // Here the weights do count: (1/1024 + 2 * 1/4096) / 2 degrees of freedom = 3/4096, and this
    // is its root.
    EXPECT_NEAR(json["sigma0_a_posteriori"].get<double>(), 0.027063293868263708, 1e-15);
    // B has the largest T of the points, yet its p-value of about 0.22 is not significant, so no
    // suspect is named.
    EXPECT_TRUE(json["suspect"].is_null());
    EXPECT_TRUE(json["unavailable_reason"].is_null());
    EXPECT_EQ(json["warnings"], OrderedJson::array());

    const OrderedJson b = VerticalPointJson(fit, 1);
    EXPECT_EQ(KeysOf(b), (std::vector<std::string>{"used", "residual", "redundancy", "residual_if_disabled",
                                                   "test_statistic", "p_value", "significant",
                                                   "minimal_detectable_blunder", "weakly_checked"}));
    EXPECT_EQ(b["used"], true);
    EXPECT_EQ(b["residual"], -0.03125);
    EXPECT_EQ(b["redundancy"], 0.75);
    // Without B the shift would be (0.5 + 2 * 0.484375) / 3 = 0.489583, which misses B by
    // -0.041667. Dividing the residual by the redundancy gives the same figure.
    EXPECT_NEAR(b["residual_if_disabled"].get<double>(), -0.03125 / 0.75, 1e-15);
    // B accounts for (1/1024) / 0.75 = 1/768 of the weighted square sum 6/4096. That leaves 1/6144
    // on one degree of freedom, and the ratio of the two is 8.
    EXPECT_NEAR(b["test_statistic"].get<double>(), 8.0, 1e-12);
    EXPECT_EQ(b["p_value"], 0.2163468959);  // to ten digits
    EXPECT_EQ(b["significant"], false);
    EXPECT_EQ(b["weakly_checked"], false);

    // Out of use: its check residual, no test.
    const OrderedJson d = VerticalPointJson(fit, 3);
    EXPECT_EQ(d["used"], false);
    EXPECT_EQ(d["residual"], -0.25);
    for (const char* key : {"redundancy", "residual_if_disabled", "test_statistic", "p_value", "significant",
                            "minimal_detectable_blunder", "weakly_checked"})
        EXPECT_TRUE(d[key].is_null()) << key;
}

// Two points agree and a third does not: the others fit it exactly, its T
// has no finite value and is written null, its p-value 0 and it is the
// suspect. Nothing in the document is NaN.
TEST(VerticalJson, PointWhoseOthersFitExactlyHasNullTestAndIsTheSuspect) {
    // The differences are 0.5, 0.5 and 0.75. Leaving out point 3 leaves a square sum of zero,
    // which is the divisor of its T.
    const std::vector<VerticalControlPoint> points = {{"1", 0, 0, 10.0, 10.5, 1, true},
                                                      {"2", 50, 0, 11.0, 11.5, 1, true},
                                                      {"3", 0, 50, 12.0, 12.75, 1, true}};
    const VerticalFit fit = FitVertical(points, VerticalModel::Shift);
    const OrderedJson json = VerticalJson(fit);
    EXPECT_EQ(json["suspect"], "3");
    const OrderedJson third = VerticalPointJson(fit, 2);
    EXPECT_TRUE(third["test_statistic"].is_null());
    EXPECT_EQ(third["p_value"], 0.0);
    EXPECT_EQ(third["significant"], true);
    // Without point 1 the differences 0.5 and 0.75 have the square sum 1/32. Point 1 accounts for
    // (1/12)^2 / (2/3) = 1/96, so T = 1/3.
    EXPECT_NEAR(VerticalPointJson(fit, 0)["test_statistic"].get<double>(), 1.0 / 3.0, 1e-9);
    EXPECT_EQ(json.dump().find("NaN"), std::string::npos);
}

TEST(VerticalJson, UnavailableModelHasItsReasonAndNullFiguresAndNoneHasNoObject) {
    std::vector<VerticalControlPoint> points = BinaryShift();
    // With A out of use and D out already, B and C remain, one point short of the three unknowns
    // of a plane.
    points[0].used = false;
    const VerticalFit fit = FitVertical(points, VerticalModel::Plane);
    const OrderedJson json = VerticalJson(fit);
    EXPECT_EQ(json["model"], "plane");
    // The keys must be there even without figures, because operator[] on a const JSON object
    // requires the key to exist.
    for (const char* key : {"shift", "slope_north_ppm", "slope_east_ppm", "origin", "rms", "max_residual",
                            "degrees_of_freedom", "sigma0_a_posteriori", "suspect"})
        EXPECT_TRUE(json[key].is_null()) << key;
    EXPECT_EQ(json["unavailable_reason"],
              "The inclined plane needs 3 vertical control points in use, not on one line; there are 2.");
    const OrderedJson a = VerticalPointJson(fit, 0);
    EXPECT_EQ(a["used"], false);
    EXPECT_TRUE(a["residual"].is_null());
    // B is still in use, but without a fitted model there is no residual for it either.
    EXPECT_TRUE(VerticalPointJson(fit, 1)["residual"].is_null());
    EXPECT_TRUE(VerticalJson(FitVertical(points, VerticalModel::None)).is_null());
}

// The slopes are written in parts per million.
TEST(VerticalJson, PlaneSlopesAreInPartsPerMillion) {
    const std::vector<VerticalControlPoint> points = {{"1", 1000, 5000, 80.0, 80.5, 1, true},
                                                      {"2", 1200, 5000, 81.0, 81.504, 1, true},
                                                      {"3", 1000, 5400, 82.0, 82.51, 1, true}};
    const OrderedJson json = VerticalJson(FitVertical(points, VerticalModel::Plane));
    EXPECT_NEAR(json["slope_east_ppm"].get<double>(), 20.0, 1e-6);   // 4 mm over 200 m
    EXPECT_NEAR(json["slope_north_ppm"].get<double>(), 25.0, 1e-6);  // 10 mm over 400 m
    EXPECT_EQ(json["origin"], (OrderedJson{{"x", 1000.0}, {"y", 5000.0}}));
    // The shift applies at the origin, point 1, and not at coordinates 0, 0, where the same plane
    // would give 0.5 - 0.02 - 0.125 = 0.355.
    EXPECT_NEAR(json["shift"].get<double>(), 0.5, 1e-12);
}

}  // namespace
}  // namespace qv
