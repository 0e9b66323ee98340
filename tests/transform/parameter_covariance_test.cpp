// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: the Quorvel developers

#include <gtest/gtest.h>

#include <cmath>
#include <optional>
#include <vector>

#include "core/app_state.h"
#include "support/control_pairs.h"
#include "transform/control_points.h"
#include "transform/parameter_covariance.h"
#include "transform/solver.h"

namespace qv {
namespace {

// Expected values: an independent computation in exact rationals (Python's
// fractions) with the uncentred design matrix of the parameters as reported,
// rows [1, x, 0, -y] and [0, y, 1, x] for a0 a1 b0 b1, [1, x, y] for a0 a1 a2
// and b0 b1 b2; covariance s^2 N^-1 with N = A' P A, s^2 = v'Pv / f or
// sigma^2; the point's variance a' Q a with a the row of X' at (3000, 500).
struct CovarianceCase {
    TransformKind method;
    bool weighted;  // weights 1, 2, 1, 3, 1
    std::optional<double> sigma;
    ParameterErrors expected;
    double pointError;  // at (3000, 500), outside the control
};

const std::vector<CovarianceCase> CovarianceCases = {
    {TransformKind::Four, false, std::nullopt,
     {0.020671300380665936, 9.3141675570026686e-06, 0, 0.020671300380665936, 9.3141675570026686e-06, 0},
     0.017705539247431221},
    {TransformKind::Four, true, std::nullopt,
     {0.016390885969739952, 7.3536654647598475e-06, 0, 0.016390885969739952, 7.3536654647598475e-06, 0},
     0.014640460826484592},
    {TransformKind::Four, true, 0.01,
     {0.011934857265521017, 5.3544968748075837e-06, 0, 0.011934857265521017, 5.3544968748075837e-06, 0},
     0.010660302962763985},
    {TransformKind::Six, false, std::nullopt,
     {0.033475820599374102, 1.5382490487988864e-05, 1.5275731313893986e-05, 0.033475820599374102,
      1.5382490487988864e-05, 1.5275731313893986e-05},
     0.028223918322571439},
    {TransformKind::Six, true, std::nullopt,
     {0.034037945075613224, 1.3148900764354678e-05, 1.3273277257525149e-05, 0.034037945075613224,
      1.3148900764354678e-05, 1.3273277257525149e-05},
     0.020014290664930531},
    {TransformKind::Six, true, 0.01,
     {0.021562444478063734, 8.3295992766055559e-06, 8.4083896155172288e-06, 0.021562444478063734,
      8.3295992766055559e-06, 8.4083896155172288e-06},
     0.012678704024926185},
};

TEST(ParameterCovarianceTest, StandardErrorsOfParametersAndPointsMatchTheNormalEquations) {
    for (const CovarianceCase& c : CovarianceCases) {
        SCOPED_TRACE(::testing::Message() << "method " << static_cast<int>(c.method) << " weighted " << c.weighted
                                          << " sigma " << c.sigma.value_or(0));
        AppState state = test::StateWithPairs(test::FivePairs);
        if (c.weighted) {
            state.setup.UseWeights = true;
            const char* weights[] = {"1", "2", "1", "3", "1"};
            for (int n = 1; n <= 5; ++n) SetControlPointWeight(state.session, state.surroundings.DecimalSeparator, n, weights[n - 1]);
        }
        state.setup.FitTests.Sigma = c.sigma;
        SolveTransformation(state.session, state.setup, state.analysis);
        const std::optional<ParameterCovariance> covariance = CovarianceOf(state.analysis, c.method);
        ASSERT_TRUE(covariance);
        const ParameterErrors e = ParameterStandardErrors(*covariance);
        const auto near = [](double expected) { return std::abs(expected) * 1e-9; };
        EXPECT_NEAR(e.a0, c.expected.a0, near(c.expected.a0));
        EXPECT_NEAR(e.a1, c.expected.a1, near(c.expected.a1));
        EXPECT_NEAR(e.a2, c.expected.a2, near(c.expected.a2));
        EXPECT_NEAR(e.b0, c.expected.b0, near(c.expected.b0));
        EXPECT_NEAR(e.b1, c.expected.b1, near(c.expected.b1));
        EXPECT_NEAR(e.b2, c.expected.b2, near(c.expected.b2));
        const PlanePoint point = PointStandardError(*covariance, 3000, 500);
        EXPECT_NEAR(point.X, c.pointError, near(c.pointError));
        EXPECT_NEAR(point.Y, c.pointError, near(c.pointError));
    }
}

// Without degrees of freedom and without a given standard deviation there
// is no scale; two points give the four-parameter fit none, and no six at all.
TEST(ParameterCovarianceTest, NoneWithoutAScaleOrASolution) {
    AppState state = test::StateWithPairs({test::FivePairs[0], test::FivePairs[1]});
    SolveTransformation(state.session, state.setup, state.analysis);
    EXPECT_FALSE(CovarianceOf(state.analysis, TransformKind::Four));
    EXPECT_FALSE(CovarianceOf(state.analysis, TransformKind::Six));
    state.setup.FitTests.Sigma = 0.01;
    SolveTransformation(state.session, state.setup, state.analysis);
    ASSERT_TRUE(CovarianceOf(state.analysis, TransformKind::Four));
    EXPECT_FALSE(CovarianceOf(state.analysis, TransformKind::Six));
    // Two points: the centroid's cofactor is 1/2, so X' there has 0.01 / sqrt(2).
    const test::PairCoordinates& p = test::FivePairs[0];
    const test::PairCoordinates& q = test::FivePairs[1];
    const PlanePoint mid = PointStandardError(*CovarianceOf(state.analysis, TransformKind::Four), (p.xSource + q.xSource) / 2,
                                              (p.ySource + q.ySource) / 2);
    EXPECT_NEAR(mid.X, 0.01 / std::sqrt(2.0), 1e-15);
}

// Coordinates of a state plane in feet: the errors taken about the centroid
// keep their digits where the uncentred sums would cancel.
TEST(ParameterCovarianceTest, LargeCoordinatesKeepTheirDigits) {
    std::vector<test::PairCoordinates> pairs = test::FivePairs;
    for (test::PairCoordinates& p : pairs) {
        p.xSource += 2'000'000;
        p.ySource += 600'000;
    }
    AppState shifted = test::StateWithPairs(pairs);
    AppState plain = test::StateWithPairs(test::FivePairs);
    shifted.setup.FitTests.Sigma = plain.setup.FitTests.Sigma = 0.01;
    SolveTransformation(shifted.session, shifted.setup, shifted.analysis);
    SolveTransformation(plain.session, plain.setup, plain.analysis);
    for (const TransformKind method : {TransformKind::Four, TransformKind::Six}) {
        const PlanePoint a = PointStandardError(*CovarianceOf(shifted.analysis, method), 2'003'000, 600'500);
        const PlanePoint b = PointStandardError(*CovarianceOf(plain.analysis, method), 3000, 500);
        EXPECT_NEAR(a.X, b.X, b.X * 1e-9);
    }
}

}  // namespace
}  // namespace qv
