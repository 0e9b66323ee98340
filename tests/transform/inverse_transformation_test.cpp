// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: the Quorvel developers

#include "transform/inverse_transformation.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <limits>

namespace qv {
namespace {

SavedTransformation FourParameters(double a0, double a1, double b0, double b1) {
    SavedTransformation saved;
    saved.Method = TransformKind::Four;
    FourParameterSolution& p = saved.Parameters.FourParameter;
    p.a0 = a0;
    p.a1 = a1;
    p.b0 = b0;
    p.b1 = b1;
    return saved;
}

SavedTransformation SixParameters(double a0, double a1, double a2, double b0, double b1, double b2) {
    SavedTransformation saved;
    saved.Method = TransformKind::Six;
    SixParameterSolution& p = saved.Parameters.SixParameter;
    p.a0 = a0;
    p.a1 = a1;
    p.a2 = a2;
    p.b0 = b0;
    p.b1 = b1;
    p.b2 = b2;
    return saved;
}

TEST(InverseTransformation, IsTheClosedFormInverseOfTheMatrix) {
    // A rotation by the 3-4-5 angle and a shift: the inverse rotates back,
    // x = 0.6 (X - a0) + 0.8 (Y - b0), y = -0.8 (X - a0) + 0.6 (Y - b0).
    const std::optional<InverseTransformation> rotation = InverseOf(FourParameters(100, 0.6, 200, 0.8));
    ASSERT_TRUE(rotation);
    EXPECT_DOUBLE_EQ(rotation->m11, 0.6);
    EXPECT_DOUBLE_EQ(rotation->m12, 0.8);
    EXPECT_DOUBLE_EQ(rotation->m21, -0.8);
    EXPECT_DOUBLE_EQ(rotation->m22, 0.6);
    const PlanePoint back = ApplyInverse(*rotation, 100 + 0.6 * 10 - 0.8 * 20, 200 + 0.8 * 10 + 0.6 * 20);
    EXPECT_NEAR(back.X, 10, 1e-12);
    EXPECT_NEAR(back.Y, 20, 1e-12);

    // [2 1; 1 1] has the inverse [1 -1; -1 2].
    const std::optional<InverseTransformation> six = InverseOf(SixParameters(5, 2, 1, 7, 1, 1));
    ASSERT_TRUE(six);
    EXPECT_DOUBLE_EQ(six->m11, 1);
    EXPECT_DOUBLE_EQ(six->m12, -1);
    EXPECT_DOUBLE_EQ(six->m21, -1);
    EXPECT_DOUBLE_EQ(six->m22, 2);
}

TEST(InverseTransformation, RoundTripReturnsStatePlanePointsInFeet) {
    // A local grid carried onto a state plane in US survey feet, by a
    // similarity and by an affinity with unequal scales and shear.
    const SavedTransformation methods[] = {
        FourParameters(2095000.2105271867, 0.9997408415282558, 714999.9091050937, 0.021834006882242126),
        SixParameters(2095000.21, 0.99991, -0.0219, 714999.91, 0.02184, 1.00007),
    };
    const PlanePoint points[] = {{0, 0}, {5000, 10000}, {-4321.5, 87654.25}, {2100000.123, 725000.456}};
    for (const SavedTransformation& saved : methods) {
        const std::optional<InverseTransformation> inverse = InverseOf(saved);
        ASSERT_TRUE(inverse);
        for (const PlanePoint& p : points) {
            // Source to target and back.
            const PlanePoint target = ApplyForward(saved, p.X, p.Y);
            const PlanePoint source = ApplyInverse(*inverse, target.X, target.Y);
            const double magnitude = std::max({std::fabs(p.X), std::fabs(p.Y), 1.0});
            EXPECT_NEAR(source.X, p.X, 1e-9 * magnitude);
            EXPECT_NEAR(source.Y, p.Y, 1e-9 * magnitude);
            // Target (stakeout) to source and back.
            const PlanePoint local = ApplyInverse(*inverse, p.X, p.Y);
            const PlanePoint grid = ApplyForward(saved, local.X, local.Y);
            EXPECT_NEAR(grid.X, p.X, 1e-9 * magnitude);
            EXPECT_NEAR(grid.Y, p.Y, 1e-9 * magnitude);
        }
    }
}

TEST(InverseTransformation, HasNoneForASingularOrBrokenTransformation) {
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const double huge = std::numeric_limits<double>::max();
    EXPECT_FALSE(InverseOf(FourParameters(1, 0, 2, 0)));
    EXPECT_FALSE(InverseOf(SixParameters(0, 1, 2, 0, 2, 4)));       // rows in proportion
    EXPECT_FALSE(InverseOf(SixParameters(0, 0.1, 0.3, 0, 1, 3)));   // the same but for rounding
    EXPECT_FALSE(InverseOf(SixParameters(nan, 1, 0, 0, 0, 1)));     // a shift that is not a number
    EXPECT_FALSE(InverseOf(SixParameters(0, huge, 0, 0, 0, huge)));  // a determinant beyond a double
    EXPECT_TRUE(InverseOf(SixParameters(0, 1e-7, 0, 0, 0, 1e-7)));   // small, but well conditioned
}

}  // namespace
}  // namespace qv
