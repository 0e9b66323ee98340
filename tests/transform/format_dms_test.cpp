// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: the Quorvel developers

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "transform/solver.h"

namespace qv {
namespace {

struct DmsCase {
    double num;
    double den;
    const char* text;
};

// The tangents below were chosen (with python3) so that the angle falls where
// each case needs it: 10d20'59.996", 10d59'59.996", 89d59'59.999", 12d34'56.78".
TEST(FormatDms, DegreesMinutesAndSecondsOfTheTangentQuotient) {
    const DmsCase cases[] = {
        {0.001, 1, "0^03'26.26\""},
        {1, 1, "45^00'00.00\""},
        {-0.001, 1, "-0^03'26.26\""},
        {0.22320469177037652, 1, "12^34'56.78\""},
        {-1, -1, "45^00'00.00\""},  // the quotient alone counts: no quadrant
        {1, -1, "-45^00'00.00\""},
        {0, 1, "0^00'00.00\""},
        {-1e-9, 1, "-0^00'00.00\""},                     // below 0 by 0.0002 seconds
        {0.18263240856549187, 1, "10^21'00.00\""},        // 60 seconds carry to a minute
        {0.194380289012449, 1, "11^00'00.00\""},          // and 60 minutes to a degree
        {-0.19438029404376636, 1, "-11^00'00.00\""},
        {206264804.92570108, 1, "90^00'00.00\""},
    };
    for (const auto& c : cases)
        EXPECT_EQ(FormatDms(c.num, c.den), c.text) << c.num << " / " << c.den;
}

// Tangents whose seconds times 100 come out as exactly n + 0.5 in double
// arithmetic (found with python3): 0.125, 0.135, 26.245 and 59.995 seconds.
TEST(FormatDms, HalfwaySecondsGoToTheEvenHundredth) {
    const DmsCase cases[] = {
        {6.060171013869942e-07, 1, "0^00'00.12\""},
        {6.544984694979671e-07, 1, "0^00'00.14\""},
        // Held a hair above 26.245 as a double: still halfway, so down to even.
        {0.00012723935129385983, 1, "0^00'26.24\""},
        {0.00029086397618420946, 1, "0^01'00.00\""},
    };
    for (const auto& c : cases) EXPECT_EQ(FormatDms(c.num, c.den), c.text) << c.num;
}

TEST(FormatDms, ZeroDenominatorGivesNinetyDegrees) {
    EXPECT_EQ(FormatDms(1, 0), "90^00'00.00\"");
    EXPECT_EQ(FormatDms(-3, 0), "-90^00'00.00\"");
    EXPECT_EQ(FormatDms(2, -0.0), "90^00'00.00\"");
    EXPECT_EQ(FormatDms(0, 0), "0^00'00.00\"");
    EXPECT_EQ(FormatDms(-0.0, 0), "0^00'00.00\"");
}

TEST(FormatDms, NonNumbersGiveNoText) {
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const double inf = std::numeric_limits<double>::infinity();
    EXPECT_EQ(FormatDms(nan, 1), "");
    EXPECT_EQ(FormatDms(1, nan), "");
    EXPECT_EQ(FormatDms(inf, inf), "");
    EXPECT_EQ(FormatDms(inf, 1), "90^00'00.00\"");
    EXPECT_EQ(FormatDms(1e300, 1e-300), "90^00'00.00\"");
}

}  // namespace
}  // namespace qv
