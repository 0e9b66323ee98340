// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: the Quorvel developers

#include <gtest/gtest.h>

#include <cfloat>
#include <cmath>
#include <optional>
#include <string>
#include <vector>

#include "transform/vertical_fit.h"

namespace qv {
namespace {

// Six points on a 100 m grid with millimetre departures from a plane, two of
// weight 2. The expected figures were computed apart from the program: the
// normal equations of dH = c + sN (N - N0) + sE (E - E0) in exact fractions
// (Python, fractions), the tests' tails with mpmath.
std::vector<VerticalControlPoint> GridPoints() {
    return {{"1", 1000, 2000, 50.000, 50.512, 1, true}, {"2", 1100, 2000, 52.000, 52.509, 1, true},
            {"3", 1200, 2000, 55.000, 55.511, 2, true}, {"4", 1000, 2100, 51.000, 51.514, 1, true},
            {"5", 1100, 2100, 53.000, 53.513, 2, true}, {"6", 1200, 2100, 57.000, 57.508, 1, true}};
}

TEST(VerticalFit, PlaneIsThatOfTheNormalEquationsInExactFractions) {
    const VerticalFit fit = FitVertical(GridPoints(), VerticalModel::Plane);
    ASSERT_TRUE(fit.available) << fit.unavailableReason;
    EXPECT_EQ(fit.parameters.model, VerticalModel::Plane);
    EXPECT_NEAR(fit.parameters.shift, 4869.0 / 9500.0, 1e-12);
    EXPECT_NEAR(fit.parameters.slopeNorth, 17.0 / 1900000.0, 1e-15);
    EXPECT_NEAR(fit.parameters.slopeEast, -27.0 / 1900000.0, 1e-15);
    EXPECT_EQ(fit.parameters.originEasting, 1000.0);
    EXPECT_EQ(fit.parameters.originNorthing, 2000.0);

    struct Expected {
        double residual, redundancy, ifDisabled, test, pValue, blunder;
    };
    const std::vector<Expected> expected = {
        {1.0 / 1900, 8.0 / 19, 0.00125, 0.07974481658692185, 0.8041848875030106, 0.012825291969273930},
        {4.0 / 1900, 14.0 / 19, 0.002857142857142857, 1.0796221322537112, 0.40791075358266304, 0.0096950094407121903},
        {-2.5 / 1900, 5.0 / 19, -0.005, 6.578947368421052, 0.12428819486992652, 0.011471289869831461},
        {-1.1 / 1900, 41.0 / 76, -0.0010731707317073172, 0.07514361124049061, 0.8097073770262695,
         0.011330532516179152},
        {-0.001, 0.5, -0.002, 0.608, 0.5171658314122454, 0.0083221483586902922},
        {4.9 / 1900, 41.0 / 76, 0.004780487804878049, 5.105794790005317, 0.15233286129883675, 0.011330532516179152}};
    ASSERT_EQ(fit.points.size(), expected.size());
    for (std::size_t i = 0; i < expected.size(); ++i) {
        const VerticalPointFit& p = fit.points[i];
        const Expected& e = expected[i];
        EXPECT_NEAR(p.residual, e.residual, 1e-12) << i;
        EXPECT_NEAR(p.test.redundancy.value(), e.redundancy, 1e-12) << i;
        EXPECT_NEAR(p.residualIfDisabled.value(), e.ifDisabled, 1e-11) << i;
        EXPECT_NEAR(p.test.testStatistic.value(), e.test, 1e-7) << i;
        EXPECT_NEAR(p.test.pValue.value(), e.pValue, 1e-9) << i;
        EXPECT_NEAR(p.test.minimalDetectableBlunder.value(), e.blunder, 1e-9) << i;
        EXPECT_FALSE(p.test.significant) << i;
        EXPECT_EQ(p.test.weaklyChecked, i == 2) << i;  // r = 5/19 < 0.3
    }
    EXPECT_EQ(fit.usedCount, 6);
    EXPECT_NEAR(fit.rms, 0.0015506231434374985, 1e-12);
    EXPECT_EQ(fit.largestResidual, 5u);
    EXPECT_EQ(fit.statistics.degreesOfFreedom, 3);
    EXPECT_NEAR(fit.statistics.sigma0.value(), 0.0023915054349957131, 1e-12);
    EXPECT_NEAR(fit.statistics.criticalValue.value(), 118.50209205020920, 1e-6);  // F(1, 2) at 0.05 / 6
    EXPECT_TRUE(fit.statistics.locatable);
    EXPECT_FALSE(fit.suspect.has_value());
    EXPECT_TRUE(fit.warnings.empty());
    EXPECT_TRUE(fit.statistics.points.empty());
}

// With a vertical sigma the test is chi-square(1): T = p e^2 / (r sigma^2),
// and the global test W / sigma^2 against chi-square(n - 3).
TEST(VerticalFit, WithSigmaThePointsAreTestedAgainstChiSquareOfOne) {
    const VerticalFit fit = FitVertical(GridPoints(), VerticalModel::Plane, {0.002, 0.05});
    ASSERT_TRUE(fit.available);
    const std::vector<std::pair<double, double>> expected = {
        {0.16447368421052633, 0.6850706623180768}, {1.5037593984962405, 0.2200938219353575},
        {3.289473684210526, 0.06972536918351281},  {0.15532734274711169, 0.6934954724814183},
        {1.0, 0.3173105078629141},                 {3.0821566110397947, 0.07915550343270589}};
    for (std::size_t i = 0; i < expected.size(); ++i) {
        EXPECT_NEAR(fit.points[i].test.testStatistic.value(), expected[i].first, 1e-9) << i;
        EXPECT_NEAR(fit.points[i].test.pValue.value(), expected[i].second, 1e-9) << i;
    }
    ASSERT_TRUE(fit.statistics.globalTest.has_value());
    EXPECT_NEAR(fit.statistics.globalTest->statistic, 4.2894736842105263, 1e-9);
    EXPECT_TRUE(fit.statistics.globalTest->passed);
}

// A point out of use shows its check residual against the fit made without
// it: the residual if disabled of the fit made with it. Taking the first
// point out moves the origin to the next in use.
TEST(VerticalFit, PointOutOfUseShowsTheResidualIfDisabledOfTheFitWithIt) {
    for (const VerticalModel model : {VerticalModel::Shift, VerticalModel::Plane}) {
        const VerticalFit all = FitVertical(GridPoints(), model);
        for (std::size_t k = 0; k < GridPoints().size(); ++k) {
            std::vector<VerticalControlPoint> points = GridPoints();
            points[k].used = false;
            const VerticalFit without = FitVertical(points, model);
            ASSERT_TRUE(without.available) << k;
            EXPECT_NEAR(without.points[k].residual, all.points[k].residualIfDisabled.value(), 1e-11) << k;
            EXPECT_FALSE(without.points[k].test.redundancy.has_value()) << k;
            EXPECT_FALSE(without.points[k].residualIfDisabled.has_value()) << k;
            EXPECT_EQ(without.usedCount, 5);
            EXPECT_EQ(without.parameters.originEasting, k == 0 ? 1100.0 : 1000.0) << k;
        }
    }
    std::vector<VerticalControlPoint> points = GridPoints();
    points[0].used = false;
    const VerticalFit plane = FitVertical(points, VerticalModel::Plane);
    EXPECT_NEAR(plane.parameters.shift, 0.5115, 1e-12);  // dH at point 2, from the fractions
    EXPECT_NEAR(plane.points[0].residual, 0.00125, 1e-12);
}

TEST(VerticalFit, ShiftOnConstantDifferencesLeavesNoResidual) {
    std::vector<VerticalControlPoint> points = GridPoints();
    for (std::size_t i = 0; i < points.size(); ++i) {
        points[i].targetHeight = points[i].sourceHeight - 12.25;
        points[i].weight = 1.0 + static_cast<double>(i);
    }
    const VerticalFit fit = FitVertical(points, VerticalModel::Shift);
    ASSERT_TRUE(fit.available);
    EXPECT_EQ(fit.parameters.shift, -12.25);
    EXPECT_EQ(fit.parameters.slopeNorth, 0.0);
    EXPECT_EQ(fit.parameters.slopeEast, 0.0);
    for (const VerticalPointFit& p : fit.points) EXPECT_EQ(p.residual, 0.0) << p.number;
    EXPECT_EQ(fit.rms, 0.0);
    EXPECT_EQ(fit.statistics.degreesOfFreedom, 5);
    EXPECT_EQ(fit.statistics.sigma0, 0.0);
    EXPECT_FALSE(fit.suspect.has_value());
    // r = 1 - w / W with W = 21.
    EXPECT_NEAR(fit.points[0].test.redundancy.value(), 20.0 / 21.0, 1e-15);
    EXPECT_NEAR(fit.points[5].test.redundancy.value(), 15.0 / 21.0, 1e-15);
}

// Nine points on a grid, millimetre noise on a gentle plane, and a blunder of
// 60 mm in the height of point 7. Computed apart from the program: its T is
// 315.4 under the plane and 548.8 under the shift, against critical values
// of 21.7 and 15.6; every other T is below 1.7.
std::vector<VerticalControlPoint> BlunderPoints() {
    const double noise[] = {0.002, -0.001, 0.000, -0.002, 0.001, 0.003, -0.001, 0.002, -0.003};
    std::vector<VerticalControlPoint> points;
    for (int i = 0; i < 9; ++i) {
        const double e = 3000.0 + 150.0 * (i % 3);
        const double n = 7000.0 + 120.0 * (i / 3);
        const double h = 200.0 + i;
        double dH = -0.350 + 15e-6 * (n - 7000.0) - 8e-6 * (e - 3000.0) + noise[i];
        if (i == 6) dH += 0.060;
        points.push_back({std::to_string(i + 1), e, n, h, h + dH, 1.0, true});
    }
    return points;
}

TEST(VerticalFit, PlantedHeightBlunderIsTheSuspect) {
    struct Case {
        VerticalModel model;
        double test;
    };
    for (const Case& c : {Case{VerticalModel::Plane, 315.392}, Case{VerticalModel::Shift, 548.846}}) {
        const VerticalFit fit = FitVertical(BlunderPoints(), c.model);
        ASSERT_TRUE(fit.available);
        ASSERT_TRUE(fit.suspect.has_value()) << VerticalModelName(c.model);
        EXPECT_EQ(fit.points[*fit.suspect].number, "7");
        EXPECT_NEAR(fit.points[6].test.testStatistic.value(), c.test, 1e-3);
        EXPECT_EQ(fit.largestResidual, 6u);
        for (std::size_t i = 0; i < fit.points.size(); ++i) EXPECT_EQ(fit.points[i].test.significant, i == 6) << i;
    }
}

TEST(VerticalFit, TooFewPointsOrPointsOnOneLineLeaveTheModelUnavailable) {
    const auto line = [](std::vector<bool> used) {
        std::vector<VerticalControlPoint> points;
        for (std::size_t i = 0; i < used.size(); ++i) {
            const double d = 10.0 * static_cast<double>(i);
            // Points 1 to 3 on one line; a fourth beside it.
            const double n = i == 3 ? 500.0 : 100.0 + d;
            points.push_back({std::to_string(i + 1), 100.0 + 2.0 * d, n, 10.0, 10.5, 1.0, used[i]});
        }
        return points;
    };
    struct Case {
        std::vector<VerticalControlPoint> points;
        VerticalModel model;
        std::string reason;
    };
    const std::vector<Case> cases = {
        {{}, VerticalModel::Shift, "The vertical shift needs 1 vertical control point in use; there are none."},
        {line({false, false}), VerticalModel::Shift,
         "The vertical shift needs 1 vertical control point in use; there are none."},
        {line({true, true}), VerticalModel::Plane,
         "The inclined plane needs 3 vertical control points in use, not on one line; there are 2."},
        {line({true, false, false, true}), VerticalModel::Plane,
         "The inclined plane needs 3 vertical control points in use, not on one line; there are 2."},
        {line({true, true, true}), VerticalModel::Plane,
         "The vertical control points in use lie on one line: the inclined plane cannot be fitted."},
        {line({true, true, true, false}), VerticalModel::Plane,
         "The vertical control points in use lie on one line: the inclined plane cannot be fitted."},
    };
    for (const Case& c : cases) {
        const VerticalFit fit = FitVertical(c.points, c.model);
        EXPECT_FALSE(fit.available);
        EXPECT_EQ(fit.unavailableReason, c.reason);
        EXPECT_EQ(fit.model, c.model);
        EXPECT_EQ(fit.parameters.model, VerticalModel::None);  // heights as read
        EXPECT_EQ(fit.points.size(), c.points.size());
    }
    // One point is enough for a shift; three off one line for a plane.
    EXPECT_TRUE(FitVertical(line({false, true}), VerticalModel::Shift).available);
    EXPECT_TRUE(FitVertical(line({true, true, false, true}), VerticalModel::Plane).available);
}

// The figures of a point whose values are unusable, or so large that the
// sums overflow, never become NaN or infinity: the model is unavailable.
TEST(VerticalFit, UnusableValuesLeaveTheModelUnavailableWithoutNaN) {
    struct Case {
        std::size_t point;
        VerticalControlPoint value;
        std::string reason;
        std::vector<VerticalModel> models;
    };
    const std::vector<VerticalModel> both = {VerticalModel::Shift, VerticalModel::Plane};
    const std::string outOfRange =
        "The vertical control points' positions, heights or weights lie beyond the range of the numbers.";
    const std::vector<Case> cases = {
        {1, {"2", 1100, 2000, 52.0, NAN, 1, true}, "Point 2 has a position or height that is not a number.", both},
        {1, {"2", INFINITY, 2000, 52.0, 52.5, 1, false}, "Point 2 has a position or height that is not a number.",
         both},
        {2, {"3", 1200, 2000, 55.0, 55.5, 0.0, true}, "Point 3 has a vertical weight that is not above 0.", both},
        {2, {"3", 1200, 2000, 55.0, 55.5, -1.0, true}, "Point 3 has a vertical weight that is not above 0.", both},
        {0, {"1", 1000, 2000, -DBL_MAX, DBL_MAX, 1, true}, outOfRange, both},
        // The moments of the positions overflow; a shift reads no moments.
        {0, {"1", 1000, 2000, 50.0, 50.5, DBL_MAX, true}, outOfRange, {VerticalModel::Plane}},
        {0, {"1", 1e300, 2000, 50.0, 50.5, 1, true}, outOfRange, {VerticalModel::Plane}},
    };
    for (const Case& c : cases) {
        std::vector<VerticalControlPoint> points = GridPoints();
        points[c.point] = c.value;
        for (const VerticalModel model : c.models) {
            const VerticalFit fit = FitVertical(points, model);
            EXPECT_FALSE(fit.available) << c.reason;
            EXPECT_EQ(fit.unavailableReason, c.reason);
            for (const VerticalPointFit& p : fit.points) EXPECT_EQ(p.residual, 0.0);
            EXPECT_EQ(fit.rms, 0.0);
        }
    }
    // A shift follows a point that carries all the weight: it keeps no
    // redundancy, and nothing overflows.
    std::vector<VerticalControlPoint> points = GridPoints();
    points[0].weight = DBL_MAX;
    const VerticalFit fit = FitVertical(points, VerticalModel::Shift);
    ASSERT_TRUE(fit.available);
    EXPECT_NEAR(fit.parameters.shift, 0.512, 1e-12);
    EXPECT_LT(fit.points[0].test.redundancy.value(), RedundancyFloor);
    EXPECT_FALSE(fit.points[0].residualIfDisabled.has_value());
    EXPECT_FALSE(fit.points[0].test.testStatistic.has_value());
    EXPECT_TRUE(std::isfinite(fit.rms));
    EXPECT_TRUE(std::isfinite(fit.statistics.sigma0.value()));
}

TEST(VerticalFit, SteepPlaneAndShiftNearTheElevationsAreWarnedOf) {
    // 150 ppm north (0.03 m over 200 m), 0 east.
    std::vector<VerticalControlPoint> steep = {{"1", 0, 0, 80.0, 80.5, 1, true},
                                               {"2", 200, 0, 81.0, 81.5, 1, true},
                                               {"3", 0, 200, 82.0, 82.53, 1, true},
                                               {"4", 200, 200, 83.0, 83.53, 1, true}};
    VerticalFit fit = FitVertical(steep, VerticalModel::Plane);
    ASSERT_EQ(fit.warnings.size(), 1u);
    EXPECT_EQ(fit.warnings[0],
              "The inclined plane slopes 150.00 ppm (north 150.00 ppm, east 0.00 ppm), more than 100 ppm: check the "
              "heights of the vertical control points.");
    steep[2].targetHeight = 82.515;  // 75 ppm north
    steep[3].targetHeight = 83.515;
    EXPECT_TRUE(FitVertical(steep, VerticalModel::Plane).warnings.empty());

    // Target heights in feet, source heights in metres: shift 2.2808 H.
    std::vector<VerticalControlPoint> feet = {{"1", 0, 0, 100.0, 328.08, 1, true},
                                              {"2", 200, 0, 110.0, 360.888, 1, true}};
    fit = FitVertical(feet, VerticalModel::Shift);
    ASSERT_EQ(fit.warnings.size(), 1u);
    EXPECT_EQ(fit.warnings[0],
              "The vertical shift 239.484 is more than half the mean elevation 344.484: the heights of one system "
              "may be in other units, or missing in one of them.");
    // The other way round the shift is negative, and the larger mean is the source's.
    for (VerticalControlPoint& p : feet) std::swap(p.sourceHeight, p.targetHeight);
    fit = FitVertical(feet, VerticalModel::Shift);
    ASSERT_EQ(fit.warnings.size(), 1u);
    EXPECT_EQ(fit.warnings[0],
              "The vertical shift -239.484 is more than half the mean elevation 344.484: the heights of one system "
              "may be in other units, or missing in one of them.");
    // A geoid separation of 30 m at 80 m elevation is not warned of.
    for (VerticalControlPoint& p : steep) p.targetHeight = p.sourceHeight - 30.0;
    EXPECT_TRUE(FitVertical(steep, VerticalModel::Shift).warnings.empty());
}

TEST(VerticalFit, ModelNamesReadBackAndOthersAreRefused) {
    for (const VerticalModel model : {VerticalModel::None, VerticalModel::Shift, VerticalModel::Plane})
        EXPECT_EQ(ParseVerticalModel(VerticalModelName(model)), model);
    EXPECT_EQ(VerticalModelName(VerticalModel::Plane), "plane");
    for (const char* name : {"", "Plane", "planes", " shift", "inclined"})
        EXPECT_FALSE(ParseVerticalModel(name).has_value()) << name;
}

TEST(VerticalFit, AdjustedElevationAddsTheDifferenceAtThePositionAndKeepsNoElevation) {
    const VerticalParameters plane{VerticalModel::Plane, 0.5, 20e-6, -10e-6, 1000.0, 2000.0};
    EXPECT_NEAR(AdjustedElevation(plane, 1100.0, 2200.0, 50.0), 50.0 + 0.5 + 0.004 - 0.001, 1e-12);
    EXPECT_EQ(AdjustedElevation(plane, 1000.0, 2000.0, 50.0), 50.5);
    EXPECT_EQ(AdjustedElevation(plane, 1100.0, 2200.0, 0.0), 0.0);
    VerticalParameters none = plane;
    none.model = VerticalModel::None;
    EXPECT_EQ(AdjustedElevation(none, 1100.0, 2200.0, 50.0), 50.0);
    // An unavailable fit carries the heights as read.
    const VerticalFit fit = FitVertical({}, VerticalModel::Plane);
    EXPECT_EQ(AdjustedElevation(fit.parameters, 1100.0, 2200.0, 50.0), 50.0);
}

}  // namespace
}  // namespace qv
