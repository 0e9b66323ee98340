// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: the Quorvel developers

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "transform/distribution_tails.h"

namespace qv {
namespace {

struct QuantileCase {
    double alpha;
    double freedom;
    double published;  // to three decimals
};

// Upper critical values of F(2, d) from the NIST/SEMATECH e-Handbook of
// Statistical Methods, 1.3.6.7.3 (upper critical values of the F distribution).
TEST(DistributionTails, FTwoQuantilesAreThoseOfThePublishedTable) {
    const std::vector<QuantileCase> cases = {{0.05, 2, 19.000}, {0.05, 5, 5.786},  {0.05, 10, 4.103},
                                             {0.05, 20, 3.493}, {0.01, 5, 13.274}, {0.01, 10, 7.559},
                                             {0.01, 20, 5.849}};
    for (const QuantileCase& c : cases) {
        const double q = FTwoUpperQuantile(c.alpha, c.freedom);
        EXPECT_NEAR(q, c.published, 5e-4) << c.alpha << ", " << c.freedom;
        EXPECT_NEAR(FTwoPValue(q, c.freedom), c.alpha, 1e-14) << c.alpha << ", " << c.freedom;
    }
    // F(2, 2) by hand: P(F > t) = 1 / (1 + t).
    EXPECT_NEAR(FTwoPValue(19.0, 2), 0.05, 1e-16);
    EXPECT_NEAR(FTwoPValue(3.0, 2), 0.25, 1e-16);
}

// F(2, infinity) is chi-square(2) / 2: its 5 % and 1 % points are 5.991 / 2
// and 9.210 / 2 (the chi-square table of the same handbook, 1.3.6.7.4).
TEST(DistributionTails, FTwoInfiniteIsHalfAChiSquareOfTwo) {
    EXPECT_NEAR(FTwoInfiniteUpperQuantile(0.05), 5.991 / 2, 5e-4);
    EXPECT_NEAR(FTwoInfiniteUpperQuantile(0.01), 9.210 / 2, 5e-4);
    EXPECT_NEAR(FTwoInfinitePValue(FTwoInfiniteUpperQuantile(0.004)), 0.004, 1e-16);
    // F(2, d) tends to it as d grows.
    EXPECT_NEAR(FTwoUpperQuantile(0.05 / 12, 1e9), FTwoInfiniteUpperQuantile(0.05 / 12), 1e-6);
    EXPECT_NEAR(FTwoPValue(4.0, 1e9), FTwoInfinitePValue(4.0), 1e-9);
}

// Upper critical values of F(1, d) from the same table; F(1, d) is the square
// of Student's t(d), so F(1, 1) exceeds t with P = 1 - (2 / pi) atan(sqrt t).
TEST(DistributionTails, FOneQuantilesAreThoseOfThePublishedTable) {
    const std::vector<QuantileCase> cases = {{0.05, 5, 6.608},   {0.05, 10, 4.965}, {0.05, 20, 4.351},
                                             {0.01, 5, 16.258}, {0.01, 10, 10.044}, {0.01, 20, 8.096}};
    for (const QuantileCase& c : cases) {
        const double q = FOneUpperQuantile(c.alpha, c.freedom);
        EXPECT_NEAR(q, c.published, 5e-4) << c.alpha << ", " << c.freedom;
        EXPECT_NEAR(FOnePValue(q, c.freedom), c.alpha, 1e-12) << c.alpha << ", " << c.freedom;
    }
    EXPECT_NEAR(FOnePValue(1.0, 1), 0.5, 1e-15);
    EXPECT_NEAR(FOnePValue(3.0, 1), 1.0 / 3.0, 1e-15);
    // It tends to chi-square(1) as d grows.
    EXPECT_NEAR(FOneUpperQuantile(0.05 / 12, 1e9), ChiSquareUpperQuantile(0.05 / 12, 1), 1e-6);
}

// Upper critical values of chi-square from the NIST/SEMATECH e-Handbook of
// Statistical Methods, 1.3.6.7.4.
TEST(DistributionTails, ChiSquareQuantilesAreThoseOfThePublishedTable) {
    const std::vector<QuantileCase> cases = {{0.05, 1, 3.841},  {0.05, 2, 5.991},  {0.05, 5, 11.070},
                                             {0.05, 10, 18.307}, {0.01, 4, 13.277}, {0.01, 20, 37.566}};
    for (const QuantileCase& c : cases)
        EXPECT_NEAR(ChiSquareUpperQuantile(c.alpha, static_cast<int>(c.freedom)), c.published, 5e-4)
            << c.alpha << ", " << c.freedom;
}

// For an even f, P(chi-square > x) = exp(-x/2) (1 + (x/2) + ... + (x/2)^(f/2-1) / (f/2-1)!).
double EvenChiSquareTail(double x, int f) {
    double term = 1.0;
    double sum = 1.0;
    for (int k = 1; k < f / 2; ++k) {
        term *= x / 2.0 / k;
        sum += term;
    }
    return std::exp(-x / 2.0) * sum;
}

TEST(DistributionTails, ChiSquarePValuesAreThoseOfTheClosedFormForEvenFreedom) {
    const std::vector<std::pair<double, int>> cases = {{3.0, 2}, {7.5, 4}, {18.307, 10}, {2.0, 10}, {60.0, 20}};
    for (const auto& [x, f] : cases)
        EXPECT_NEAR(ChiSquarePValue(x, f), EvenChiSquareTail(x, f), 1e-14) << x << ", " << f;
    EXPECT_NEAR(ChiSquarePValue(18.307, 10), 0.05, 1e-4);
}

// Values beyond the distributions' range give NaN or infinity instead of
// throwing (an overflowed statistic, an alpha that underflowed to 0).
TEST(DistributionTails, ValuesBeyondTheRangeGiveNoFiniteResultAndThrowNothing) {
    EXPECT_FALSE(std::isfinite(ChiSquarePValue(INFINITY, 16)));
    EXPECT_FALSE(std::isfinite(ChiSquarePValue(NAN, 16)));
    EXPECT_FALSE(std::isfinite(ChiSquareUpperQuantile(0.0, 16)));
    EXPECT_FALSE(std::isfinite(ChiSquareNoncentrality(INFINITY, 0.8, 2)));
    EXPECT_FALSE(std::isfinite(ChiSquareNoncentrality(INFINITY, 0.8, 1)));
    EXPECT_FALSE(std::isfinite(FOneUpperQuantile(0.0, 3)));
    EXPECT_FALSE(std::isfinite(FTwoUpperQuantile(0.0, 3)));
    EXPECT_FALSE(std::isfinite(FTwoInfiniteUpperQuantile(0.0)));
}

// lambda with P(X > x | lambda) = power for the non-central chi-square of 2
// degrees of freedom, computed apart from the program (Python: a Poisson
// mixture of central chi-squares with closed-form tails, solved by bisection).
TEST(DistributionTails, NoncentralityIsThatOfThePoissonMixture) {
    struct Case {
        double x, power, lambda;
    };
    for (const Case& c : {Case{5.991464547107982, 0.8, 9.63468886797023},
                          Case{13.815510557964274, 0.8, 19.662385609330016},
                          Case{10.596634733096073, 0.8, 15.64857486372522}})
        EXPECT_NEAR(ChiSquareNoncentrality(c.x, c.power, 2), c.lambda, 1e-8) << c.x;
}

// With 1 degree of freedom X = (Z + delta)^2, lambda = delta^2, and
// P(X > x) = Phi(-sqrt x - delta) + Phi(delta - sqrt x): solved apart from
// the program (Python, mpmath), at the 5 %, 0.5 % and 0.1 % points of
// chi-square(1). 17.07 is the classic lambda0 for alpha 0.001 and power 0.80.
TEST(DistributionTails, NoncentralityOfOneFreedomIsThatOfTheShiftedNormal) {
    struct Case {
        double x, power, lambda;
    };
    for (const Case& c : {Case{3.8414588206941245, 0.8, 7.8488605093261969},
                          Case{7.8794385766224158, 0.8, 13.312683321607905},
                          Case{10.827566170662731, 0.8, 17.074646805187547}})
        EXPECT_NEAR(ChiSquareNoncentrality(c.x, c.power, 1), c.lambda, 1e-8) << c.x;
}

}  // namespace
}  // namespace qv
