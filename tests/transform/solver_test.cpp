// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: the Quorvel developers

#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <numbers>
#include <vector>

#include "core/app_state.h"
#include "support/control_pairs.h"
#include "support/normal_equations.h"
#include "transform/control_points.h"
#include "transform/solver.h"

namespace qv {
namespace {

using test::AddObservation;
using test::PairCoordinates;
using test::SolveLinear;
using test::StateWithPairs;

// Checks SolveTransformation, which fits a four-parameter and a six-parameter plane transformation
// to the enabled control pairs of a session. Noisy data is judged against a second solution,
// worked out here in long double from the same session, and against stored results that must agree
// to the bit. Other tests use small sets whose answer is known by hand, or compare two solves that
// must come out alike. The last group solves once, spoils the input, solves again, and expects the
// unusable solution to be flagged while its earlier numbers stay. In each test the solve has to
// come after the last change to the session, because the results are read from the analysis it
// fills.
constexpr double Tolerance = 1e-9;

// Source points carried by X = a0 + a1 x - b1 y, Y = b0 + b1 x + a1 y plus a residual.
std::vector<PairCoordinates> Carried(const std::vector<std::array<double, 4>>& sourceAndResidual,
                                     double a0, double a1, double b0, double b1) {
    // With a0 = 100, a1 = 0.8, b0 = 200 and b1 = 0.6, the row {950, 1900, 0.6, 0.8} becomes X =
    // 100 + 760 - 1140 + 0.6 = -279.4 and Y = 200 + 570 + 1520 + 0.8 = 2290.8.
    std::vector<PairCoordinates> pairs;
    for (const auto& [x, y, ex, ey] : sourceAndResidual)
        pairs.push_back({x, y, a0 + a1 * x - b1 * y + ex, b0 + b1 * x + a1 * y + ey});
    return pairs;
}

// Compares with EXPECT_EQ, so it suits only two solves that go through the same arithmetic in the
// same order, or whose sums differ by an exact factor. Where rounding may differ, compare with
// EXPECT_NEAR instead.
void ExpectSameSolutions(const TransformParameters& a, const TransformParameters& b) {
    const FourParameterSolution& f = a.FourParameter;
    const FourParameterSolution& g = b.FourParameter;
    EXPECT_EQ(f.a0, g.a0);
    EXPECT_EQ(f.a1, g.a1);
    EXPECT_EQ(f.b0, g.b0);
    EXPECT_EQ(f.b1, g.b1);
    EXPECT_EQ(f.MeanClosureError, g.MeanClosureError);
    EXPECT_EQ(f.StandardDeviation, g.StandardDeviation);
    EXPECT_EQ(f.RotationAngle, g.RotationAngle);
    const SixParameterSolution& s = a.SixParameter;
    const SixParameterSolution& t = b.SixParameter;
    EXPECT_EQ(s.a0, t.a0);
    EXPECT_EQ(s.a1, t.a1);
    EXPECT_EQ(s.a2, t.a2);
    EXPECT_EQ(s.b0, t.b0);
    EXPECT_EQ(s.b1, t.b1);
    EXPECT_EQ(s.b2, t.b2);
    EXPECT_EQ(s.MeanClosureError, t.MeanClosureError);
    EXPECT_EQ(s.StandardDeviation, t.StandardDeviation);
    EXPECT_EQ(s.RotationAngleX, t.RotationAngleX);
    EXPECT_EQ(s.RotationAngleY, t.RotationAngleY);
}

// ---------------------------------------------------------------------------
// A dozen control points of an affine (not similar) relation with noise of a
// few centimetres, and weights of every size.

struct NoisyPoint {
    // ex and ey are added to the computed target coordinates, not to the source. The weight counts
    // only when the state is built with weighting on.
    double x, y, ex, ey, weight;
};

// The order is part of the data: NoisyState pairs weight i with control point i, and the tests
// pick points by their number. Changing any figure also changes the bit patterns expected in
// NoisyWeightedDozenToTheLastBit.
const std::vector<NoisyPoint>& NoisyDozen() {
    static const std::vector<NoisyPoint> points = {
        {1021.37, 2210.55, 0.021, -0.013, 1},    {1580.12, 2050.31, -0.034, 0.008, 2},
        {2244.80, 2399.07, 0.012, 0.027, 0.5},   {2901.66, 2102.90, -0.005, -0.031, 3},
        {1203.44, 2870.18, 0.029, 0.004, 1.5},   {1755.09, 3302.62, -0.018, -0.022, 1},
        {2410.73, 2951.45, 0.007, 0.035, 4},     {3050.28, 3420.11, 0.026, -0.009, 0.25},
        {1390.91, 3805.76, -0.031, 0.016, 2.5},  {2050.47, 4120.39, 0.003, -0.027, 1},
        {2702.15, 3688.24, -0.011, 0.019, 0.75}, {3325.60, 4011.83, 0.015, -0.006, 2},
    };
    return points;
}

// The x coefficients (0.99985, 0.0174) and the y coefficients (-0.0171, 1.00012) differ slightly
// in scale and turn, so no similarity can match them. The four-parameter fit therefore keeps a
// mean closure error of about 0.19, against about 0.029 for the six-parameter one, and the two
// methods cannot be mistaken for each other.
AppState NoisyState(bool useWeights) {
    std::vector<PairCoordinates> pairs;
    for (const NoisyPoint& p : NoisyDozen())
        pairs.push_back({p.x, p.y, 5123.4 + 0.99985 * p.x - 0.0171 * p.y + p.ex,
                         -830.2 + 0.0174 * p.x + 1.00012 * p.y + p.ey});
    AppState state = StateWithPairs(pairs);
    // The weights are stored even with weighting off, so a solver that used them regardless would
    // miss the unweighted reference.
    for (std::size_t i = 0; i < pairs.size(); ++i) state.session.ControlPoints[i].Weight = NoisyDozen()[i].weight;
    state.setup.UseWeights = useWeights;
    return state;
}

struct Statistics {
    long double mean;
    long double deviation;
};

// Two passes: the mean first, then the squared distances from it. The deviation divides by n - 1,
// so at least two lengths are needed. Lengths 1, 2 and 3 give mean 2 and deviation sqrt((1 + 0 +
// 1) / 2) = 1.
Statistics StatisticsOf(const std::vector<long double>& lengths) {
    long double sum = 0;
    for (long double r : lengths) sum += r;
    const long double mean = sum / lengths.size();
    long double squares = 0;
    for (long double r : lengths) squares += (r - mean) * (r - mean);
    return {mean, std::sqrt(squares / (lengths.size() - 1))};
}

// The weighted least-squares fits of the unreduced observation equations,
// solved through their normal equations in long double.
struct Reference {
    // The order of the unknowns is fixed by the coefficient rows in ReferenceSolution; the
    // structured bindings that unpack this array rely on it too.
    std::array<long double, 4> four;  // a0, a1, b0, b1
    std::array<long double, 3> sixX;  // a0, a1, a2
    std::array<long double, 3> sixY;  // b0, b1, b2
    Statistics fourStatistics;
    Statistics sixStatistics;
};

// Works from the session alone and never reads the analysis, so an error in the solver cannot leak
// into the values it is compared with. The first loop accumulates the normal equations, the second
// measures the closure errors of the finished fits.
Reference ReferenceSolution(const AppState& state) {
    std::array<std::array<long double, 4>, 4> m4{};
    std::array<long double, 4> v4{};
    std::array<std::array<long double, 3>, 3> m3{};
    std::array<long double, 3> vX{}, vY{};
    for (const ControlPoint& pair : state.session.ControlPoints) {
        if (!pair.Enabled) continue;
        // With weighting off every pair counts as 1, whatever weight it stores.
        const long double w = state.setup.UseWeights ? pair.Weight : 1.0;
        const long double x = state.session.SourcePoints[pair.SourceIndex].X[0];
        const long double y = state.session.SourcePoints[pair.SourceIndex].Y[0];
        const long double X = state.session.TargetPoints[pair.TargetIndex].X[0];
        const long double Y = state.session.TargetPoints[pair.TargetIndex].Y[0];
        // The four unknowns appear in both coordinates, so each pair adds two rows to one system:
        // X = 1 a0 + x a1 + 0 b0 - y b1 and Y = 0 a0 + y a1 + 1 b0 + x b1.
        AddObservation<4>(m4, v4, {1, x, 0, -y}, X, w);
        AddObservation<4>(m4, v4, {0, y, 1, x}, Y, w);
        // The six-parameter fit splits into two independent systems, one for X and one for Y. Both
        // have the coefficients 1, x, y and the same weights, so they share the matrix m3.
        AddObservation<3>(m3, vX, {1, x, y}, X, w);
        // Only the right-hand side is added for Y. Another AddObservation on m3 would count the
        // pair twice in the shared matrix and spoil both solutions.
        vY[0] += w * Y;
        vY[1] += w * x * Y;
        vY[2] += w * y * Y;
    }
    Reference ref;
    ref.four = SolveLinear<4>(m4, v4);
    ref.sixX = SolveLinear<3>(m3, vX);
    ref.sixY = SolveLinear<3>(m3, vY);

    // Closure lengths enter the statistics unweighted, even when the fit itself was weighted: a
    // pair of weight 4 moves the parameters more, but counts once in the mean and the deviation.
    std::vector<long double> lengths4, lengths6;
    for (const ControlPoint& pair : state.session.ControlPoints) {
        if (!pair.Enabled) continue;
        const long double x = state.session.SourcePoints[pair.SourceIndex].X[0];
        const long double y = state.session.SourcePoints[pair.SourceIndex].Y[0];
        const long double X = state.session.TargetPoints[pair.TargetIndex].X[0];
        const long double Y = state.session.TargetPoints[pair.TargetIndex].Y[0];
        const auto& [a0, a1, b0, b1] = ref.four;
        lengths4.push_back(std::hypot(X - (a0 + a1 * x - b1 * y), Y - (b0 + b1 * x + a1 * y)));
        lengths6.push_back(std::hypot(X - (ref.sixX[0] + ref.sixX[1] * x + ref.sixX[2] * y),
                                      Y - (ref.sixY[0] + ref.sixY[1] * x + ref.sixY[2] * y)));
    }
    ref.fourStatistics = StatisticsOf(lengths4);
    ref.sixStatistics = StatisticsOf(lengths6);
    return ref;
}

// Expects a state that is already solved and whose session has not been touched since, because the
// reference is computed from the session as it stands now. A failed ASSERT leaves this helper
// only; the calling test goes on.
void ExpectMatchesReference(const AppState& state) {
    const Reference ref = ReferenceSolution(state);
    const FourParameterSolution& four = state.analysis.Parameters.FourParameter;
    const SixParameterSolution& six = state.analysis.Parameters.SixParameter;
    ASSERT_TRUE(four.Available);
    ASSERT_TRUE(six.Available);
    EXPECT_NEAR(four.a0, static_cast<double>(ref.four[0]), Tolerance);
    EXPECT_NEAR(four.a1, static_cast<double>(ref.four[1]), Tolerance);
    EXPECT_NEAR(four.b0, static_cast<double>(ref.four[2]), Tolerance);
    EXPECT_NEAR(four.b1, static_cast<double>(ref.four[3]), Tolerance);
    EXPECT_NEAR(four.MeanClosureError, static_cast<double>(ref.fourStatistics.mean), Tolerance);
    EXPECT_NEAR(four.StandardDeviation, static_cast<double>(ref.fourStatistics.deviation), Tolerance);
    EXPECT_NEAR(four.ScaleFactor, static_cast<double>(std::hypot(ref.four[1], ref.four[3])), Tolerance);
    EXPECT_NEAR(six.a0, static_cast<double>(ref.sixX[0]), Tolerance);
    EXPECT_NEAR(six.a1, static_cast<double>(ref.sixX[1]), Tolerance);
    EXPECT_NEAR(six.a2, static_cast<double>(ref.sixX[2]), Tolerance);
    EXPECT_NEAR(six.b0, static_cast<double>(ref.sixY[0]), Tolerance);
    EXPECT_NEAR(six.b1, static_cast<double>(ref.sixY[1]), Tolerance);
    EXPECT_NEAR(six.b2, static_cast<double>(ref.sixY[2]), Tolerance);
    EXPECT_NEAR(six.MeanClosureError, static_cast<double>(ref.sixStatistics.mean), Tolerance);
    EXPECT_NEAR(six.StandardDeviation, static_cast<double>(ref.sixStatistics.deviation), Tolerance);
    // The scale along x comes from the two coefficients of x, a1 and b1, and the scale along y
    // from those of y, a2 and b2.
    EXPECT_NEAR(six.ScaleFactorX, static_cast<double>(std::hypot(ref.sixX[1], ref.sixY[1])), Tolerance);
    EXPECT_NEAR(six.ScaleFactorY, static_cast<double>(std::hypot(ref.sixX[2], ref.sixY[2])), Tolerance);
}

TEST(SolveTransformation, NoisyWeightedDozenMatchesTheNormalEquations) {
    AppState state = NoisyState(true);
    SolveTransformation(state.session, state.setup, state.analysis);
    ExpectMatchesReference(state);
    EXPECT_EQ(state.analysis.Parameters.EnabledCount, 12);
}

// The same set evaluated in python3 with the formulas in their order: every
// result agrees to the last bit.
TEST(SolveTransformation, NoisyWeightedDozenToTheLastBit) {
    AppState state = NoisyState(true);
    SolveTransformation(state.session, state.setup, state.analysis);
    const FourParameterSolution& four = state.analysis.Parameters.FourParameter;
    // Hexadecimal literals state each double exactly, with no decimal rounding in between.
    // Agreement to the last bit also fixes the order of operations: regrouping a sum in the solver
    // can fail this test while the one above, with its tolerance, still passes.
    EXPECT_EQ(four.a0, 0x1.4038613007eebp+12);
    EXPECT_EQ(four.a1, 0x1.00009ffb31dacp+0);
    EXPECT_EQ(four.b0, -0x1.9ec733b04cb5cp+9);
    EXPECT_EQ(four.b1, 0x1.1abd679309de0p-6);
    EXPECT_EQ(four.MeanClosureError, 0x1.8699078a7b780p-3);
    EXPECT_EQ(four.StandardDeviation, 0x1.196c6487517dfp-4);
    EXPECT_EQ(four.ScaleFactor, 0x1.000a61f420216p+0);
    EXPECT_EQ(four.RotationAngle, "0^59'19.14\"");
    const SixParameterSolution& six = state.analysis.Parameters.SixParameter;
    EXPECT_EQ(six.a0, 0x1.403614cf34558p+12);
    EXPECT_EQ(six.a1, 0x1.ffed49dc5b30bp-1);
    EXPECT_EQ(six.a2, -0x1.182825f07c33bp-6);
    EXPECT_EQ(six.b0, -0x1.9f19a262af620p+9);
    EXPECT_EQ(six.b1, 0x1.1cf9188c15e35p-6);
    EXPECT_EQ(six.b2, 0x1.0008404147185p+0);
    EXPECT_EQ(six.MeanClosureError, 0x1.d4c0202d0c61fp-6);
    EXPECT_EQ(six.StandardDeviation, 0x1.118062672431fp-7);
    EXPECT_EQ(six.ScaleFactorX, 0x1.00008ee6d045cp+0);
    EXPECT_EQ(six.ScaleFactorY, 0x1.0011d48326981p+0);
    EXPECT_EQ(six.RotationAngleX, "-0^59'47.79\"");
    EXPECT_EQ(six.RotationAngleY, "-0^58'46.22\"");
}

TEST(SolveTransformation, NoisyDozenWithDisabledPairsMatchesTheNormalEquations) {
    for (bool useWeights : {false, true}) {
        AppState state = NoisyState(useWeights);
        // Control points are numbered from 1 here, so this switches off ControlPoints[1]. Two of
        // the twelve go, which leaves the ten counted below.
        ASSERT_TRUE(DisableControlPoint(state.session, 2));
        ASSERT_TRUE(DisableControlPoint(state.session, 9));
        SolveTransformation(state.session, state.setup, state.analysis);
        ExpectMatchesReference(state);
        EXPECT_EQ(state.analysis.Parameters.EnabledCount, 10);
    }
}

// ComputeClosureErrors takes the running number among the enabled pairs, not the control point's
// own number. With points 1 and 5 off, number 1 is point 2 and number 4 is point 6.
TEST(SolveTransformation, ClosureErrorsBelongToTheEnabledPairsInOrder) {
    AppState state = NoisyState(true);
    ASSERT_TRUE(DisableControlPoint(state.session, 1));
    ASSERT_TRUE(DisableControlPoint(state.session, 5));
    SolveTransformation(state.session, state.setup, state.analysis);
    ASSERT_EQ(state.analysis.SolverPoints.size(), 10u);
    const Reference ref = ReferenceSolution(state);
    const auto& [a0, a1, b0, b1] = ref.four;
    int j = 0;
    for (const ControlPoint& pair : state.session.ControlPoints) {
        if (!pair.Enabled) continue;
        ++j;
        const long double x = state.session.SourcePoints[pair.SourceIndex].X[0];
        const long double y = state.session.SourcePoints[pair.SourceIndex].Y[0];
        // X and Y stay double, unlike x and y, because the differences below are compared exactly.
        // Subtracting in long double could give a value that the solver's double arithmetic cannot
        // produce.
        const double X = state.session.TargetPoints[pair.TargetIndex].X[0];
        const double Y = state.session.TargetPoints[pair.TargetIndex].Y[0];
        const ClosureErrors e = ComputeClosureErrors(state.analysis, j);
        EXPECT_NEAR(e.X4, static_cast<double>(a0 + a1 * x - b1 * y), Tolerance) << j;
        EXPECT_NEAR(e.Y4, static_cast<double>(b0 + b1 * x + a1 * y), Tolerance) << j;
        EXPECT_EQ(e.dX4, X - e.X4);
        EXPECT_EQ(e.dY4, Y - e.Y4);
        EXPECT_NEAR(e.X6, static_cast<double>(ref.sixX[0] + ref.sixX[1] * x + ref.sixX[2] * y), Tolerance);
        EXPECT_NEAR(e.Y6, static_cast<double>(ref.sixY[0] + ref.sixY[1] * x + ref.sixY[2] * y), Tolerance);
        EXPECT_EQ(e.dX6, X - e.X6);
        EXPECT_EQ(e.dY6, Y - e.Y6);
    }
    EXPECT_EQ(j, 10);
    // Valid numbers run from 1 to 10 here. The numbers just outside, 0 and 11, are answered with
    // zeros.
    EXPECT_EQ(ComputeClosureErrors(state.analysis, 0).X4, 0.0);
    EXPECT_EQ(ComputeClosureErrors(state.analysis, 11).X4, 0.0);
}

// ---------------------------------------------------------------------------

TEST(SolveTransformation, ExactSimilarityIsFittedByBothMethodsAlike) {
    // Rotation 12d34'56.78", scale 1.0002.
    const double theta = (12 + 34 / 60.0 + 56.78 / 3600) * std::atan(1.0) / 45;
    // Scale and turn are carried together in a1 and b1, so hypot(a1, b1) gives back 1.0002. In
    // theta, atan(1) / 45 is one degree in radians, and the angle is 12.582439 degrees in
    // decimals.
    const double a1 = 1.0002 * std::cos(theta);
    const double b1 = 1.0002 * std::sin(theta);
    AppState state = StateWithPairs(Carried(
        {{1000, 2000, 0, 0}, {1450.5, 2100.25, 0, 0}, {1210, 2620, 0, 0}, {1700, 2480, 0, 0}},
        1500.25, a1, -320.5, b1));
    SolveTransformation(state.session, state.setup, state.analysis);

    const FourParameterSolution& four = state.analysis.Parameters.FourParameter;
    const SixParameterSolution& six = state.analysis.Parameters.SixParameter;
    ASSERT_TRUE(four.Available);
    ASSERT_TRUE(six.Available);
    EXPECT_NEAR(four.a0, 1500.25, Tolerance);
    EXPECT_NEAR(four.b0, -320.5, Tolerance);
    EXPECT_NEAR(four.a1, a1, 1e-12);
    EXPECT_NEAR(four.b1, b1, 1e-12);
    EXPECT_NEAR(four.ScaleFactor, 1.0002, 1e-12);
    EXPECT_NEAR(six.a0, four.a0, Tolerance);
    EXPECT_NEAR(six.b0, four.b0, Tolerance);
    EXPECT_NEAR(six.a1, four.a1, 1e-12);
    EXPECT_NEAR(six.b1, four.b1, 1e-12);
    // A similarity is the special case X = a0 + a1 x - b1 y, Y = b0 + b1 x + a1 y of the affine
    // form. The free coefficients must therefore settle at a2 = -b1 and b2 = a1.
    EXPECT_NEAR(six.a2, -four.b1, 1e-12);
    EXPECT_NEAR(six.b2, four.a1, 1e-12);
    EXPECT_NEAR(six.ScaleFactorX, 1.0002, 1e-12);
    EXPECT_NEAR(six.ScaleFactorY, 1.0002, 1e-12);
    for (int j = 1; j <= 4; ++j) {
        const ClosureErrors e = ComputeClosureErrors(state.analysis, j);
        EXPECT_NEAR(e.dX4, 0, Tolerance);
        EXPECT_NEAR(e.dY4, 0, Tolerance);
        EXPECT_NEAR(e.dX6, 0, Tolerance);
        EXPECT_NEAR(e.dY6, 0, Tolerance);
    }
    EXPECT_NEAR(four.MeanClosureError, 0, Tolerance);
    EXPECT_NEAR(four.StandardDeviation, 0, Tolerance);
    EXPECT_NEAR(six.MeanClosureError, 0, Tolerance);
    EXPECT_NEAR(six.StandardDeviation, 0, Tolerance);
    EXPECT_EQ(four.RotationAngle, "12^34'56.78\"");
    // The six-parameter angles have the opposite sign to the four-parameter angle for one and the
    // same turn. The two axes agree here because an exact similarity has no shear.
    EXPECT_EQ(six.RotationAngleX, "-12^34'56.78\"");
    EXPECT_EQ(six.RotationAngleY, "-12^34'56.78\"");
}

TEST(SolveTransformation, ClosureLengthsOneTwoThreeGiveMeanTwoAndDeviationOne) {
    // Residuals 1, 2 and -3 times (0.6, 0.8) sum to zero and are orthogonal to
    // the reduced source points, so the fit keeps them as closure errors.
    AppState state = StateWithPairs(Carried(
        {{950, 1900, 0.6, 0.8}, {1040, 2080, 1.2, 1.6}, {1010, 2020, -1.8, -2.4}}, 100, 0.8, 200, 0.6));
    // The source centroid is (1000, 2000), and the points lie (-50, -100), (40, 80) and (10, 20)
    // from it. Multiplied by the residual factors 1, 2 and -3, the x offsets sum to -50 + 80 - 30
    // = 0 and the y offsets to -100 + 160 - 60 = 0, so the fit cannot absorb any of the residuals.
    SolveTransformation(state.session, state.setup, state.analysis);
    const FourParameterSolution& four = state.analysis.Parameters.FourParameter;
    ASSERT_TRUE(four.Available);
    EXPECT_NEAR(four.a1, 0.8, 1e-12);
    EXPECT_NEAR(four.b1, 0.6, 1e-12);
    // The third factor is -3, but a length has no sign, so it counts as 3.
    const double lengths[] = {1, 2, 3};
    for (int j = 1; j <= 3; ++j) {
        const ClosureErrors e = ComputeClosureErrors(state.analysis, j);
        EXPECT_NEAR(std::hypot(e.dX4, e.dY4), lengths[j - 1], Tolerance);
    }
    EXPECT_NEAR(four.MeanClosureError, 2, Tolerance);
    EXPECT_NEAR(four.StandardDeviation, 1, Tolerance);
    EXPECT_EQ(four.RotationAngle, "36^52'11.63\"");  // atan(0.6 / 0.8)
    EXPECT_FALSE(state.analysis.Parameters.SixParameter.Available);  // the sources lie on one line
}

// Only the ratios of the weights matter: a common factor appears in every sum and cancels in the
// quotients. What differs between the two cases is the rounding, and with it how strictly they can
// be compared.
TEST(SolveTransformation, EqualWeightsGiveTheUnweightedSolution) {
    AppState unweighted = NoisyState(false);
    SolveTransformation(unweighted.session, unweighted.setup, unweighted.analysis);

    // A power of two scales every sum exactly, so the results agree to the bit.
    AppState doubled = NoisyState(true);
    for (ControlPoint& pair : doubled.session.ControlPoints) pair.Weight = 2;
    SolveTransformation(doubled.session, doubled.setup, doubled.analysis);
    ExpectSameSolutions(doubled.analysis.Parameters, unweighted.analysis.Parameters);

    // 0.3 has no exact binary form, so the weighted products round differently from the plain ones
    // and the results agree only within a tolerance.
    AppState other = NoisyState(true);
    for (ControlPoint& pair : other.session.ControlPoints) pair.Weight = 0.3;
    SolveTransformation(other.session, other.setup, other.analysis);
    const auto& f = other.analysis.Parameters.FourParameter;
    const auto& g = unweighted.analysis.Parameters.FourParameter;
    EXPECT_NEAR(f.a0, g.a0, Tolerance);
    EXPECT_NEAR(f.a1, g.a1, 1e-13);
    EXPECT_NEAR(f.b1, g.b1, 1e-13);
    EXPECT_NEAR(other.analysis.Parameters.SixParameter.b0, unweighted.analysis.Parameters.SixParameter.b0, Tolerance);
    EXPECT_NEAR(other.analysis.Parameters.SixParameter.a2, unweighted.analysis.Parameters.SixParameter.a2, 1e-13);
}

TEST(SolveTransformation, WeightsAreIgnoredWhileWeightingIsOff) {
    AppState plain = NoisyState(false);
    for (ControlPoint& pair : plain.session.ControlPoints) pair.Weight = 1;
    SolveTransformation(plain.session, plain.setup, plain.analysis);

    AppState weighted = NoisyState(false);
    // A weight of 0 would drop the first pair and -5 would push the fit away from the fourth, so
    // any use of them would show in the exact comparison below.
    weighted.session.ControlPoints[0].Weight = 0;
    weighted.session.ControlPoints[3].Weight = -5;
    SolveTransformation(weighted.session, weighted.setup, weighted.analysis);
    ExpectSameSolutions(weighted.analysis.Parameters, plain.analysis.Parameters);
    // The points handed to the computation carry weight 1 in place of the stored weights, so later
    // steps that read them need not ask for the setting again.
    for (const SolverPoint& p : weighted.analysis.SolverPoints) EXPECT_EQ(p.weight, 1.0);
}

TEST(SolveTransformation, DisabledPairTakesNoPart) {
    AppState full = NoisyState(true);
    full.session.TargetPoints[6].X[0] += 1000;  // a blunder, then switched off
    ASSERT_TRUE(DisableControlPoint(full.session, 6));
    SolveTransformation(full.session, full.setup, full.analysis);

    std::vector<PairCoordinates> kept;
    std::vector<double> weights;
    for (std::size_t i = 0; i < NoisyDozen().size(); ++i) {
        // Index 5 is control point number 6, the one disabled above.
        if (i == 5) continue;
        const ControlPoint& pair = full.session.ControlPoints[i];
        kept.push_back({full.session.SourcePoints[pair.SourceIndex].X[0], full.session.SourcePoints[pair.SourceIndex].Y[0],
                        full.session.TargetPoints[pair.TargetIndex].X[0], full.session.TargetPoints[pair.TargetIndex].Y[0]});
        weights.push_back(pair.Weight);
    }
    // The remaining eleven pairs keep their order and weights. The sums then run over the same
    // values in the same sequence, which the comparison to the bit depends on.
    AppState without = StateWithPairs(kept);
    without.setup.UseWeights = true;
    for (std::size_t i = 0; i < weights.size(); ++i) without.session.ControlPoints[i].Weight = weights[i];
    SolveTransformation(without.session, without.setup, without.analysis);

    ExpectSameSolutions(full.analysis.Parameters, without.analysis.Parameters);
    EXPECT_EQ(full.analysis.Parameters.EnabledCount, 11);
    // The disabled pair leaves no gap in SolverPoints: its sixth entry is the seventh control
    // point.
    EXPECT_EQ(full.analysis.SolverPoints[5].xSource, full.session.SourcePoints[full.session.ControlPoints[6].SourceIndex].X[0]);
}

// ---------------------------------------------------------------------------
// Solutions that cannot be computed are marked unavailable and keep the
// values of the earlier solve.

class UnavailableSolution : public ::testing::Test {
protected:
    AppState state = NoisyState(true);
    // Copy of the first solve's results. The checks below compare against it after the test has
    // changed the state and solved again.
    TransformParameters earlier;

    // The first solve must succeed and be copied before a test alters anything; otherwise there
    // would be no earlier values to recognise later.
    void SetUp() override {
        SolveTransformation(state.session, state.setup, state.analysis);
        earlier = state.analysis.Parameters;
    }

    // Checks both halves of the rule: the flag is cleared, and the numbers are still those of the
    // first solve. Callers must therefore read Available before using a parameter, as an outdated
    // value looks like any other.
    void ExpectEarlierSix() const {
        const auto& six = state.analysis.Parameters.SixParameter;
        EXPECT_FALSE(six.Available);
        EXPECT_EQ(six.a0, earlier.SixParameter.a0);
        EXPECT_EQ(six.a1, earlier.SixParameter.a1);
        EXPECT_EQ(six.b2, earlier.SixParameter.b2);
        EXPECT_EQ(six.MeanClosureError, earlier.SixParameter.MeanClosureError);
        EXPECT_EQ(six.RotationAngleX, earlier.SixParameter.RotationAngleX);
    }

    void ExpectEarlierFour() const {
        const auto& four = state.analysis.Parameters.FourParameter;
        EXPECT_FALSE(four.Available);
        EXPECT_EQ(four.a0, earlier.FourParameter.a0);
        EXPECT_EQ(four.b1, earlier.FourParameter.b1);
        EXPECT_EQ(four.StandardDeviation, earlier.FourParameter.StandardDeviation);
        EXPECT_EQ(four.RotationAngle, earlier.FourParameter.RotationAngle);
    }

    // Starts by disabling every point, so each call replaces the choice of the one before instead
    // of adding to it. The numbers count from 1, and an empty list leaves no pair enabled.
    void KeepOnly(std::initializer_list<int> enabled) {
        for (int n = 1; n <= static_cast<int>(state.session.ControlPoints.size()); ++n) DisableControlPoint(state.session, n);
        for (int n : enabled) EnableControlPoint(state.session, n);
    }
};

// Two pairs give four equations for four unknowns, so the fit passes through both points and
// leaves no closure error. Six unknowns need at least three pairs, so that solution stays at its
// earlier values.
TEST_F(UnavailableSolution, TwoPairsFitTheFourParameterSolutionExactly) {
    KeepOnly({3, 8});
    SolveTransformation(state.session, state.setup, state.analysis);
    EXPECT_EQ(state.analysis.Parameters.EnabledCount, 2);
    const auto& four = state.analysis.Parameters.FourParameter;
    ASSERT_TRUE(four.Available);
    // A changed a0 shows that the solution was computed anew and not kept from the first solve.
    EXPECT_NE(four.a0, earlier.FourParameter.a0);
    for (int j = 1; j <= 2; ++j) {
        const ClosureErrors e = ComputeClosureErrors(state.analysis, j);
        EXPECT_NEAR(e.dX4, 0, Tolerance);
        EXPECT_NEAR(e.dY4, 0, Tolerance);
    }
    EXPECT_NEAR(four.MeanClosureError, 0, Tolerance);
    EXPECT_NEAR(four.StandardDeviation, 0, Tolerance);
    ExpectEarlierSix();
    EXPECT_TRUE(MethodAvailable(state.analysis, TransformKind::Four));
    EXPECT_FALSE(MethodAvailable(state.analysis, TransformKind::Six));
    EXPECT_FALSE(MethodAvailable(state.analysis, TransformKind::None));
}

// One pair gives two equations, too few even for four unknowns. The second half goes down to no
// pair at all, where there is nothing to average either.
TEST_F(UnavailableSolution, FewerThanTwoPairsSolveNothing) {
    KeepOnly({4});
    SolveTransformation(state.session, state.setup, state.analysis);
    EXPECT_EQ(state.analysis.Parameters.EnabledCount, 1);
    ExpectEarlierFour();
    ExpectEarlierSix();

    KeepOnly({});
    SolveTransformation(state.session, state.setup, state.analysis);
    EXPECT_EQ(state.analysis.Parameters.EnabledCount, 0);
    // The solver's points and EnabledCount follow the current pairs even when nothing can be
    // solved; only the parameters stay behind from the earlier solve.
    EXPECT_TRUE(state.analysis.SolverPoints.empty());
    ExpectEarlierFour();
}

// The weights 1 + 1 - 2 add up to 0, which leaves a weighted mean without a divisor although three
// pairs are enabled. It takes weighting switched on, as the fixture has it; otherwise each pair
// would count as 1 and the fit would succeed.
TEST_F(UnavailableSolution, WeightsAddingUpToZero) {
    KeepOnly({1, 2, 3});
    state.session.ControlPoints[0].Weight = 1;
    state.session.ControlPoints[1].Weight = 1;
    state.session.ControlPoints[2].Weight = -2;
    SolveTransformation(state.session, state.setup, state.analysis);
    EXPECT_EQ(state.analysis.Parameters.EnabledCount, 3);
    ExpectEarlierFour();
    ExpectEarlierSix();
}

// Points without any spread say nothing about scale or turn. Both coordinates and all the weights
// are exact in binary, so the weighted mean falls exactly on the common point and the offsets from
// it are exactly 0.
TEST_F(UnavailableSolution, AllSourcePointsAtOnePlace) {
    for (const ControlPoint& pair : state.session.ControlPoints) {
        state.session.SourcePoints[pair.SourceIndex].X[0] = 1234.5;
        state.session.SourcePoints[pair.SourceIndex].Y[0] = 678.25;
    }
    SolveTransformation(state.session, state.setup, state.analysis);
    ExpectEarlierFour();
    ExpectEarlierSix();
}

// On a line exactly, or to within rounding: a line of survey coordinates at
// 30 degrees, whose D is not 0 but a rounding of sums of 10^8, or 0.1
// micrometre off it.
TEST_F(UnavailableSolution, SourcePointsOnOneLineLeaveOnlyTheSixParameterSolutionOut) {
    const double c = std::cos(std::numbers::pi / 6), s = std::sin(std::numbers::pi / 6);
    // Offsets at right angles to the line, applied along its normal (-s, c). The end points stay
    // on the line and the two in the middle move to opposite sides of it.
    const double across[] = {0.0, 1e-7, -1e-7, 0.0};
    std::vector<std::array<double, 2>> turned, nearly;
    for (int n = 0; n < 4; ++n) {
        // The points stand 150 apart. For n = 2 the turned line gives (5000 + 300 c, 10000 + 300
        // s), about (5259.81, 10150).
        const double along = 150.0 * n;
        turned.push_back({5000.0 + along * c, 10000.0 + along * s});
        nearly.push_back({5000.0 + along * c - across[n] * s, 10000.0 + along * s + across[n] * c});
    }
    for (const auto& line : {std::vector<std::array<double, 2>>{{0, 0}, {1, 1}, {2, 2}, {3, 3}}, turned, nearly}) {
        // Each line starts from a fresh state and a fresh first solve. Without this, the second
        // round would take its earlier values from a solve whose six-parameter solution was
        // already unavailable.
        state = NoisyState(true);
        SetUp();
        KeepOnly({1, 2, 3, 4});
        for (int n = 0; n < 4; ++n) {
            PointRecord& source = state.session.SourcePoints[state.session.ControlPoints[static_cast<std::size_t>(n)].SourceIndex];
            source.X[0] = line[static_cast<std::size_t>(n)][0];
            source.Y[0] = line[static_cast<std::size_t>(n)][1];
        }
        SolveTransformation(state.session, state.setup, state.analysis);
        // Points along one line still fix scale, turn and shift of a similarity. What they leave
        // open is how the plane stretches across the line, which only the affine fit has to know.
        EXPECT_TRUE(state.analysis.Parameters.FourParameter.Available);
        ExpectEarlierSix();
    }
}

// Every input is finite; the overflow arises in the arithmetic. The second pair has weight 2, and
// 2 * -1e308 is beyond the largest double, about 1.8e308. Such a result counts as unavailable and
// must not replace the earlier values.
TEST_F(UnavailableSolution, ResultsBeyondTheRangeOfADouble) {
    KeepOnly({1, 2, 3});
    state.session.TargetPoints[state.session.ControlPoints[0].TargetIndex].X[0] = 1e308;
    state.session.TargetPoints[state.session.ControlPoints[1].TargetIndex].X[0] = -1e308;
    SolveTransformation(state.session, state.setup, state.analysis);
    ExpectEarlierFour();
    ExpectEarlierSix();
}

TEST(SolveTransformation, QuarterTurnGivesNinetyDegrees) {
    // X = -y, Y = x: a1 is exactly 0.
    AppState state = StateWithPairs({{0, 0, 0, 0}, {10, 0, 0, 10}, {0, 20, -20, 0}});
    SolveTransformation(state.session, state.setup, state.analysis);
    ASSERT_TRUE(state.analysis.Parameters.FourParameter.Available);
    // With offsets dX = -dy and dY = dx, each point's dx * dX + dy * dY cancels to 0, so a1 can be
    // compared exactly. The quotient b1 / a1 is then a division by zero, and the angle must still
    // read as ninety degrees.
    EXPECT_EQ(state.analysis.Parameters.FourParameter.a1, 0.0);
    EXPECT_EQ(state.analysis.Parameters.FourParameter.RotationAngle, "90^00'00.00\"");
}

}  // namespace
}  // namespace qv
