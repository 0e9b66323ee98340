// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: the Quorvel developers

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "core/app_state.h"
#include "support/control_pairs.h"
#include "transform/control_points.h"
#include "transform/solver.h"

namespace qv {
namespace {

using test::PairCoordinates;

// Source points of a site, and their images under X = 500 + 2x - 1y,
// Y = 300 + 1x + 2y (a similarity: scale sqrt(5), exact in binary).
const std::vector<PairCoordinates> Site = {
    {0, 0, 500, 300}, {100, 0, 700, 400}, {100, 50, 650, 500}, {0, 50, 450, 400}, {40, 20, 560, 380}, {70, 40, 600, 450},
};

AppState SolvedSite(const std::vector<PairCoordinates>& pairs, const std::vector<int>& disabled = {}) {
    AppState state = test::StateWithPairs(pairs);
    for (int n : disabled) DisableControlPoint(state.session, n);
    SolveTransformation(state.session, state.setup, state.analysis);
    return state;
}

TEST(FitAnalysis, AnExactSimilarityClosesEveryPointUnderBothMethods) {
    const AppState state = SolvedSite(Site);
    const FitAnalysis& fit = state.analysis;
    ASSERT_TRUE(fit.Available(TransformKind::Four));
    ASSERT_TRUE(fit.Available(TransformKind::Six));
    ASSERT_EQ(fit.Points.size(), Site.size());
    for (const ControlPointFit& point : fit.Points) {
        EXPECT_TRUE(point.Enabled);
        EXPECT_EQ(point.Weight, 1.0);
        EXPECT_NEAR(point.Four.Length, 0.0, 1e-9);
        EXPECT_NEAR(point.Six.Length, 0.0, 1e-9);
    }
    // 2k - n degrees of freedom with k = 6.
    EXPECT_EQ(fit.Four.DegreesOfFreedom, 8);
    EXPECT_EQ(fit.Six.DegreesOfFreedom, 6);
    EXPECT_NEAR(fit.Four.StandardErrorOfUnitWeight.value_or(-1), 0.0, 1e-9);
}

TEST(FitAnalysis, ADisabledPointIsCheckedAgainstTheSolutionWithoutIt) {
    std::vector<PairCoordinates> pairs = Site;
    pairs[4].xTarget += 0.3;  // point 5's target displaced by (0.3, -0.4)
    pairs[4].yTarget -= 0.4;
    const AppState state = SolvedSite(pairs, {5});
    const ControlPointFit& check = state.analysis.Points[4];
    EXPECT_FALSE(check.Enabled);
    for (const PointClosure* c : {&check.Four, &check.Six}) {
        EXPECT_NEAR(c->dX, 0.3, 1e-9);
        EXPECT_NEAR(c->dY, -0.4, 1e-9);
        EXPECT_NEAR(c->Length, 0.5, 1e-9);
    }
    EXPECT_EQ(state.analysis.Four.DegreesOfFreedom, 6);
    for (std::size_t n : {0u, 1u, 2u, 3u, 5u}) EXPECT_NEAR(state.analysis.Points[n].Four.Length, 0.0, 1e-9);
}

// In the four-parameter fit a displaced enabled point keeps the share r of
// its displacement b, r = 1 - p/sum(p) - p d^2 / sum(p d^2) with d its
// distance from the weighted centroid; the other points take the rest, and
// the weighted sum of squares is p r |b|^2.
TEST(FitAnalysis, ADisplacedPointKeepsItsRedundancyShareOfTheDisplacement) {
    std::vector<PairCoordinates> pairs = Site;
    const double bx = 0.12, by = 0.05;
    pairs[1].xTarget += bx;
    pairs[1].yTarget += by;
    AppState state = test::StateWithPairs(pairs);
    const std::vector<double> weights = {1, 2, 1, 3, 1, 0.5};
    for (std::size_t n = 0; n < weights.size(); ++n) state.session.ControlPoints[n].Weight = weights[n];
    state.setup.UseWeights = true;
    SolveTransformation(state.session, state.setup, state.analysis);

    double sumP = 0, cx = 0, cy = 0;
    for (std::size_t n = 0; n < Site.size(); ++n) {
        sumP += weights[n];
        cx += weights[n] * Site[n].xSource;
        cy += weights[n] * Site[n].ySource;
    }
    cx /= sumP;
    cy /= sumP;
    double sumPd2 = 0;
    for (std::size_t n = 0; n < Site.size(); ++n)
        sumPd2 += weights[n] * (std::pow(Site[n].xSource - cx, 2) + std::pow(Site[n].ySource - cy, 2));
    const double p = weights[1];
    const double d2 = std::pow(Site[1].xSource - cx, 2) + std::pow(Site[1].ySource - cy, 2);
    const double r = 1 - p / sumP - p * d2 / sumPd2;

    const ControlPointFit& displaced = state.analysis.Points[1];
    EXPECT_EQ(displaced.Weight, 2.0);
    EXPECT_NEAR(displaced.Four.dX, r * bx, 1e-9);
    EXPECT_NEAR(displaced.Four.dY, r * by, 1e-9);
    const double W = p * r * (bx * bx + by * by);
    EXPECT_NEAR(*state.analysis.Four.StandardErrorOfUnitWeight, std::sqrt(W / 8), 1e-9);
}

TEST(FitAnalysis, NoDegreesOfFreedomGiveNoStandardErrorOfUnitWeight) {
    const AppState state = SolvedSite({Site.begin(), Site.begin() + 3});
    EXPECT_EQ(state.analysis.Six.DegreesOfFreedom, 0);
    EXPECT_FALSE(state.analysis.Six.StandardErrorOfUnitWeight.has_value());
    EXPECT_EQ(state.analysis.Four.DegreesOfFreedom, 2);
    EXPECT_TRUE(state.analysis.Four.StandardErrorOfUnitWeight.has_value());
}

}  // namespace
}  // namespace qv

namespace qv {
namespace {

// A 4 x 4 grid with millimetre noise and a blunder of 0.25 in point 11's
// target; point 2 is disabled, so the suspect's position among the enabled
// points differs from its position among the control points.
std::vector<PairCoordinates> GridWithBlunder() {
    const double noise[16][2] = {{1, -2}, {-3, 1}, {2, 2}, {0, -1}, {-1, 3}, {2, -2}, {-2, 0}, {1, 1},
                                 {3, -1}, {-1, -3}, {0, 2}, {-2, 1}, {1, 0}, {2, 3}, {-3, -1}, {0, 1}};
    std::vector<PairCoordinates> pairs;
    for (int i = 0; i < 16; ++i) {
        const double x = 100.0 * (i % 4);
        const double y = 100.0 * (i / 4);
        pairs.push_back({x, y, 500 + 2 * x - y + 0.001 * noise[i][0], 300 + x + 2 * y + 0.001 * noise[i][1]});
    }
    pairs[10].xTarget += 0.25;
    return pairs;
}

TEST(FitAnalysis, NamesTheSuspectByItsControlPointAndTellsTheMeanClosureWithoutIt) {
    const AppState state = SolvedSite(GridWithBlunder(), {2});
    for (const TransformKind method : {TransformKind::Four, TransformKind::Six}) {
        const MethodFit& fit = state.analysis.Of(method);
        ASSERT_TRUE(fit.Suspect.has_value()) << static_cast<int>(method);
        EXPECT_EQ(*fit.Suspect, 10u) << static_cast<int>(method);
        EXPECT_TRUE(state.analysis.Points[10].TestUnder(method).significant);
        EXPECT_FALSE(state.analysis.Points[1].TestUnder(method).testStatistic.has_value());  // disabled: no test

        // The mean closure with the suspect disabled is that of a real solve without it.
        const AppState without = SolvedSite(GridWithBlunder(), {2, 11});
        const double expected = method == TransformKind::Four ? without.analysis.Parameters.FourParameter.MeanClosureError
                                                              : without.analysis.Parameters.SixParameter.MeanClosureError;
        ASSERT_TRUE(fit.MeanClosureWithoutSuspect.has_value());
        EXPECT_DOUBLE_EQ(*fit.MeanClosureWithoutSuspect, expected);
        EXPECT_FALSE(without.analysis.Of(method).Suspect.has_value());
    }
}

TEST(FitAnalysis, AMirroredSixParameterFitIsWarnedOf) {
    std::vector<PairCoordinates> pairs;
    for (const PairCoordinates& p : Site) pairs.push_back({p.xSource, p.ySource, p.ySource, p.xSource});  // X and Y swapped
    const AppState state = SolvedSite(pairs);
    EXPECT_EQ(state.analysis.Six.Warnings.size(), 1u);
    // The 4-parameter fit of swapped axes closes badly with a scale far from
    // 1; it tells the mirror image too, which explains its scale.
    EXPECT_EQ(state.analysis.Four.Warnings, state.analysis.Six.Warnings);
}

// Five points along a 450 ft line up to 0.3 ft off it and one 200 ft off
// it, whose target is 5.6 ft wrong (numpy: the 6-parameter fit takes it up
// with scale factors 0.988232 and 1.013027, the 4-parameter one's is
// 1.000229, and puts the point 5.57 ft from its true place with a mean
// closure of 0.005 against 1.56). Told under either method; a doubt of the
// 6-parameter result only.
TEST(FitAnalysis, APoorlyDeterminedSixParameterFitIsWarnedOfUnderEitherMethod) {
    const AppState state = SolvedSite(test::LineAndOneOff(0.0));
    const std::vector<std::string> warnings = {
        "The control points lie almost on one line: the 6-parameter fit is poorly determined across it.",
        "The 6-parameter scale factors 0.988232 and 1.013027 differ from each other and from the 4-parameter scale "
        "factor 1.000229 by more than 1 part in 1,000: the 6-parameter fit distorts the points, as when it absorbs a "
        "blunder."};
    EXPECT_EQ(state.analysis.Six.Warnings, warnings);
    EXPECT_EQ(state.analysis.Four.Warnings, warnings);
    EXPECT_EQ(state.analysis.Six.Doubts, warnings);
    EXPECT_TRUE(state.analysis.Four.Doubts.empty());
    EXPECT_LT(state.analysis.Parameters.SixParameter.MeanClosureError, 0.01);
    EXPECT_GT(state.analysis.Parameters.FourParameter.MeanClosureError, 1.5);
}

// A weight that leaves the other points less than a millionth of the weight
// sum takes the point's redundancy below the floor where it has no test: the
// fit follows it, so its blunder of 0.2 ft hides. A weight of 1e5 among five
// points leaves it a redundancy up to 4e-5 and a test.
TEST(FitAnalysis, APointOfNearlyAllTheWeightIsNamedUnderEitherMethod) {
    struct Case {
        double weight;
        bool named;
    } const cases[] = {{1e12, true}, {1e7, true}, {1e5, false}, {1.0, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.weight);
        std::vector<PairCoordinates> pairs = test::FivePairs;
        pairs[1].xTarget += 0.2;
        AppState state = test::StateWithPairs(pairs);
        state.setup.UseWeights = true;
        state.session.ControlPoints[1].Weight = c.weight;
        SolveTransformation(state.session, state.setup, state.analysis);
        const std::vector<std::string> named = {
            "Point P2 carries nearly all the weight and cannot be checked: the fit follows it wherever its target "
            "lies."};
        for (const TransformKind method : {TransformKind::Four, TransformKind::Six}) {
            EXPECT_EQ(state.analysis.Of(method).Warnings, c.named ? named : std::vector<std::string>{});
            EXPECT_EQ(state.analysis.Of(method).Doubts, state.analysis.Of(method).Warnings);
        }
        if (c.named) {
            EXPECT_FALSE(state.analysis.Points[1].FourTest.testStatistic.has_value());
        }
    }
}

}  // namespace
}  // namespace qv
