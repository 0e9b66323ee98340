// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: the Quorvel developers

#include <gtest/gtest.h>

#include <array>
#include <chrono>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <numeric>
#include <optional>
#include <random>
#include <vector>

#include "support/normal_equations.h"
#include "transform/fit_statistics.h"

namespace qv {
namespace {

using test::AddObservation;
using test::SolveLinear;

// A control point with its target coordinates and weight.
struct Pair {
    double x, y, X, Y, p;
};

// The two rows of the design matrix of a point: X = a0 + a1 x - b1 y,
// Y = b0 + b1 x + a1 y for (a0, b0, a1, b1); X = a0 + a1 x + a2 y,
// Y = b0 + b1 x + b2 y for (a0, a1, a2, b0, b1, b2).
template <std::size_t N>
std::array<std::array<long double, N>, 2> DesignRows(long double x, long double y) {
    if constexpr (N == 4)
        return {{{1, 0, x, -y}, {0, 1, y, x}}};
    else
        return {{{1, x, y, 0, 0, 0}, {0, 0, 0, 1, x, y}}};
}

template <std::size_t N>
using Matrix = std::array<std::array<long double, N>, N>;

template <std::size_t N>
Matrix<N> NormalMatrix(const std::vector<Pair>& pairs) {
    Matrix<N> m{};
    std::array<long double, N> v{};
    for (const Pair& q : pairs)
        for (const auto& row : DesignRows<N>(q.x, q.y)) AddObservation(m, v, row, 0.0L, q.p);
    return m;
}

// The weighted least-squares parameters from the pairs, leaving out pair
// `skip` when given: normal equations in long double, independent of the program.
template <std::size_t N>
std::array<long double, N> FitParameters(const std::vector<Pair>& pairs, std::optional<std::size_t> skip = {}) {
    Matrix<N> m{};
    std::array<long double, N> v{};
    for (std::size_t i = 0; i < pairs.size(); ++i) {
        if (skip == i) continue;
        const Pair& q = pairs[i];
        const auto rows = DesignRows<N>(q.x, q.y);
        AddObservation(m, v, rows[0], static_cast<long double>(q.X), q.p);
        AddObservation(m, v, rows[1], static_cast<long double>(q.Y), q.p);
    }
    return SolveLinear(m, v);
}

// Target minus transformed.
template <std::size_t N>
std::array<long double, 2> ClosureOf(const std::array<long double, N>& u, const Pair& q) {
    const auto rows = DesignRows<N>(q.x, q.y);
    std::array<long double, 2> e{q.X, q.Y};
    for (std::size_t k = 0; k < N; ++k) {
        e[0] -= rows[0][k] * u[k];
        e[1] -= rows[1][k] * u[k];
    }
    return e;
}

// The points as the statistics take them, with the closures of the fit of all pairs.
template <std::size_t N>
std::vector<StatisticsPoint> StatisticsPoints(const std::vector<Pair>& pairs) {
    const auto u = FitParameters<N>(pairs);
    std::vector<StatisticsPoint> points;
    for (const Pair& q : pairs) {
        const auto e = ClosureOf<N>(u, q);
        points.push_back({q.x, q.y, q.p, static_cast<double>(e[0]), static_cast<double>(e[1])});
    }
    return points;
}

template <std::size_t N>
FitStatistics Analyse(const std::vector<Pair>& pairs, std::optional<double> sigma = {}, double alpha = 0.05) {
    return AnalyseStatistics(StatisticsPoints<N>(pairs), {static_cast<int>(N), sigma, alpha});
}

double RedundancySum(const FitStatistics& fit) {
    double sum = 0.0;
    for (const PointStatistics& p : fit.points) sum += p.redundancy.value();
    return sum;
}

// Normal deviates from a fixed seed (mt19937's output is the same everywhere;
// the deviates come from it by Box-Muller).
class Noise {
public:
    explicit Noise(std::uint32_t seed) : engine_(seed) {}
    double Uniform() { return (engine_() + 0.5) / 4294967296.0; }
    double Normal(double sigma) {
        const double radius = std::sqrt(-2.0 * std::log(Uniform()));
        return sigma * radius * std::cos(2.0 * 3.14159265358979323846 * Uniform());
    }

private:
    std::mt19937 engine_;
};

// n pairs scattered over a few hundred metres, carried by a slightly affine
// relation with centimetre noise, with weights from 0.2 to 5.
std::vector<Pair> RandomPairs(std::uint32_t seed, int n) {
    Noise noise(seed);
    std::vector<Pair> pairs;
    for (int i = 0; i < n; ++i) {
        const double x = 2000.0 + 400.0 * noise.Uniform();
        const double y = 5000.0 + 300.0 * noise.Uniform();
        const double X = 310000.0 + 0.9996 * x - 0.0281 * y + noise.Normal(0.02);
        const double Y = 4620000.0 + 0.0279 * x + 1.0003 * y + noise.Normal(0.02);
        pairs.push_back({x, y, X, Y, 0.2 + 4.8 * noise.Uniform()});
    }
    return pairs;
}

// ---------------------------------------------------------------------------
// Ghilani, Adjustment Computations, example 18.1: digitizer coordinates of
// three control points and their state plane coordinates, a 4-parameter fit.

const std::vector<Pair> Ghilani181 = {{121.622, -128.066, 1049422.40, 51089.20, 1.0},
                                      {141.228, 187.718, 1049413.95, 49659.30, 1.0},
                                      {175.802, 135.728, 1049244.95, 49884.95, 1.0}};

TEST(FitStatistics, GhilaniExampleHasTwoDegreesOfFreedomAndCannotLocateABlunder) {
    const FitStatistics fit = Analyse<4>(Ghilani181);
    ASSERT_EQ(fit.status, StatisticsStatus::Computed);
    EXPECT_EQ(fit.pointCount, 3);
    EXPECT_EQ(fit.degreesOfFreedom, 2);
    const std::array<double, 3> published = {0.0221, 0.4108, 0.5671};
    for (std::size_t i = 0; i < 3; ++i) EXPECT_NEAR(fit.points[i].redundancy.value(), published[i], 5e-5) << i;
    // Over X and Y the redundancy numbers add up to f.
    EXPECT_NEAR(2.0 * RedundancySum(fit), 2.0, 1e-12);

    // Each point alone carries the whole sum of squares: without it the two
    // others fit exactly.
    const std::vector<StatisticsPoint> points = StatisticsPoints<4>(Ghilani181);
    for (std::size_t i = 0; i < 3; ++i) {
        const StatisticsPoint& p = points[i];
        EXPECT_NEAR(p.weight * (p.dx * p.dx + p.dy * p.dy) / *fit.points[i].redundancy, fit.weightedSquareSum,
                    1e-9 * fit.weightedSquareSum)
            << i;
        EXPECT_TRUE(fit.points[i].closureIfDisabled.has_value());
        EXPECT_FALSE(fit.points[i].testStatistic.has_value());
        EXPECT_FALSE(fit.points[i].sigma0Without.has_value());
    }
    EXPECT_TRUE(fit.points[0].weaklyChecked);
    EXPECT_FALSE(fit.points[1].weaklyChecked);
    EXPECT_NEAR(*fit.sigma0, std::sqrt(fit.weightedSquareSum / 2.0), 1e-15 * *fit.sigma0);
    EXPECT_FALSE(fit.locatable);
    EXPECT_EQ(fit.pointsToLocate, 4);
    EXPECT_FALSE(fit.criticalValue.has_value());
    EXPECT_FALSE(fit.suspect.has_value());

    // With an a-priori sigma the three tests exist but give one and the same T.
    const FitStatistics withSigma = Analyse<4>(Ghilani181, 0.05);
    ASSERT_TRUE(withSigma.points[0].testStatistic.has_value());
    for (std::size_t i = 1; i < 3; ++i)
        EXPECT_NEAR(*withSigma.points[i].testStatistic, *withSigma.points[0].testStatistic,
                    1e-9 * *withSigma.points[0].testStatistic);
    EXPECT_FALSE(withSigma.suspect.has_value());
}

// ---------------------------------------------------------------------------
// The closed forms against Qvv P = I - A (A^T P A)^-1 A^T P.

template <std::size_t N>
void ExpectRedundancyOfMatrixForm(const std::vector<Pair>& pairs) {
    const FitStatistics fit = Analyse<N>(pairs);
    ASSERT_EQ(fit.status, StatisticsStatus::Computed);
    const Matrix<N> m = NormalMatrix<N>(pairs);
    for (std::size_t i = 0; i < pairs.size(); ++i) {
        const auto rows = DesignRows<N>(pairs[i].x, pairs[i].y);
        for (const auto& row : rows) {
            const auto z = SolveLinear(m, row);
            long double leverage = 0.0L;
            for (std::size_t k = 0; k < N; ++k) leverage += row[k] * z[k];
            EXPECT_NEAR(fit.points[i].redundancy.value(), static_cast<double>(1.0L - pairs[i].p * leverage), 1e-9)
                << "point " << i;
        }
    }
    EXPECT_NEAR(2.0 * RedundancySum(fit), fit.degreesOfFreedom, 1e-9);
}

TEST(FitStatistics, RedundancyNumbersAreThoseOfTheMatrixForm) {
    for (std::uint32_t seed = 1; seed <= 8; ++seed) {
        const std::vector<Pair> pairs = RandomPairs(seed, 3 + static_cast<int>(seed));
        SCOPED_TRACE(seed);
        ExpectRedundancyOfMatrixForm<4>(pairs);
        ExpectRedundancyOfMatrixForm<6>(pairs);
    }
}

// ---------------------------------------------------------------------------
// The closure if disabled and s0 without the point against a real solve
// without the point.

template <std::size_t N>
void ExpectValuesOfResolve(const std::vector<Pair>& pairs) {
    const FitStatistics fit = Analyse<N>(pairs);
    const int f = fit.degreesOfFreedom;
    for (std::size_t i = 0; i < pairs.size(); ++i) {
        const auto without = FitParameters<N>(pairs, i);
        const auto check = ClosureOf<N>(without, pairs[i]);
        const ClosureVector& e = fit.points[i].closureIfDisabled.value();
        EXPECT_NEAR(e.dx, static_cast<double>(check[0]), 1e-7) << "point " << i;
        EXPECT_NEAR(e.dy, static_cast<double>(check[1]), 1e-7) << "point " << i;
        EXPECT_NEAR(e.length, std::hypot(static_cast<double>(check[0]), static_cast<double>(check[1])), 1e-7);

        long double rest = 0.0L;
        for (std::size_t j = 0; j < pairs.size(); ++j) {
            if (j == i) continue;
            const auto ej = ClosureOf<N>(without, pairs[j]);
            rest += pairs[j].p * (ej[0] * ej[0] + ej[1] * ej[1]);
        }
        EXPECT_NEAR(fit.points[i].sigma0Without.value(), std::sqrt(static_cast<double>(rest) / (f - 2)), 1e-9);
    }
}

TEST(FitStatistics, ClosureIfDisabledIsTheClosureOfTheFitWithoutThePoint) {
    for (std::uint32_t seed = 11; seed <= 14; ++seed) {
        SCOPED_TRACE(seed);
        ExpectValuesOfResolve<4>(RandomPairs(seed, 7));
        ExpectValuesOfResolve<6>(RandomPairs(seed, 8));
    }
}

// ---------------------------------------------------------------------------
// A blunder in a 4 x 4 grid at 50 m with 3 mm of noise. The corner point
// carries it; given a high weight, the fit follows it so far that its
// neighbours show longer closures than it does.

struct BlunderCase {
    int parameters;
    double cornerWeight;
};

std::vector<Pair> GridWithCorner(double cornerWeight, double blunderX, double blunderY) {
    Noise noise(20240611);
    std::vector<Pair> pairs;
    for (int i = 0; i < 4; ++i)
        for (int j = 0; j < 4; ++j) {
            const double x = 1000.0 + 50.0 * i;
            const double y = 3000.0 + 50.0 * j;
            pairs.push_back({x, y, 52000.0 + 0.99 * x - 0.1 * y + noise.Normal(0.003),
                             71000.0 + 0.1 * x + 0.99 * y + noise.Normal(0.003), 1.0});
        }
    pairs[0].p = cornerWeight;
    pairs[0].X += blunderX;
    pairs[0].Y += blunderY;
    return pairs;
}

FitStatistics AnalyseGrid(const std::vector<Pair>& pairs, int parameters, std::optional<double> sigma = {}) {
    return parameters == 4 ? Analyse<4>(pairs, sigma) : Analyse<6>(pairs, sigma);
}

// The point of the longest closure other than `besides`.
std::size_t LongestClosureBesides(const std::vector<StatisticsPoint>& points, std::size_t besides) {
    std::size_t longest = besides == 0 ? 1 : 0;
    for (std::size_t i = 0; i < points.size(); ++i)
        if (i != besides && std::hypot(points[i].dx, points[i].dy) > std::hypot(points[longest].dx, points[longest].dy))
            longest = i;
    return longest;
}

TEST(FitStatistics, PlantedBlunderIsTheSuspectAndItsNeighboursAreNot) {
    const std::array<BlunderCase, 4> cases = {{{4, 1.0}, {6, 1.0}, {4, 8.0}, {6, 5.0}}};
    for (const BlunderCase& c : cases) {
        SCOPED_TRACE(testing::Message() << c.parameters << " parameters, corner weight " << c.cornerWeight);
        const std::vector<Pair> pairs = GridWithCorner(c.cornerWeight, 0.08, 0.06);
        const FitStatistics fit = AnalyseGrid(pairs, c.parameters);
        const std::vector<StatisticsPoint> points =
            c.parameters == 4 ? StatisticsPoints<4>(pairs) : StatisticsPoints<6>(pairs);
        ASSERT_TRUE(fit.locatable);
        EXPECT_EQ(fit.suspect, std::optional<std::size_t>(0));
        EXPECT_TRUE(fit.points[0].significant);
        const std::size_t next = LongestClosureBesides(points, 0);
        EXPECT_FALSE(fit.points[next].significant) << "point " << next;
        if (c.cornerWeight > 1.0) {
            // Ranked by closure length the blunder would not even come first.
            EXPECT_GT(std::hypot(points[next].dx, points[next].dy), std::hypot(points[0].dx, points[0].dy));
        }

        // With the blunder put right, or with the point disabled, nothing
        // stands out; and the noise is what the a-priori sigma says.
        std::vector<Pair> disabled = pairs;
        disabled.erase(disabled.begin());
        for (const std::vector<Pair>& clean : {GridWithCorner(c.cornerWeight, 0.0, 0.0), disabled}) {
            const FitStatistics cleanFit = AnalyseGrid(clean, c.parameters);
            for (std::size_t i = 0; i < cleanFit.points.size(); ++i)
                EXPECT_FALSE(cleanFit.points[i].significant) << i;
            EXPECT_FALSE(cleanFit.suspect.has_value());
            const FitStatistics withSigma = AnalyseGrid(clean, c.parameters, 0.003);
            EXPECT_TRUE(withSigma.globalTest.value().passed);
            EXPECT_FALSE(withSigma.suspect.has_value());
        }
    }
}

// ---------------------------------------------------------------------------
// The point tests against the drop of the sum of squares in a real solve
// without the point, W - W(i) = p |e|^2 / r.

template <std::size_t N>
long double SquareSumWithout(const std::vector<Pair>& pairs, std::size_t skip) {
    const auto u = FitParameters<N>(pairs, skip);
    long double sum = 0.0L;
    for (std::size_t j = 0; j < pairs.size(); ++j) {
        if (j == skip) continue;
        const auto e = ClosureOf<N>(u, pairs[j]);
        sum += pairs[j].p * (e[0] * e[0] + e[1] * e[1]);
    }
    return sum;
}

template <std::size_t N>
void ExpectTestsOfResolve(const std::vector<Pair>& pairs, double sigma) {
    const FitStatistics fit = Analyse<N>(pairs);
    const FitStatistics withSigma = Analyse<N>(pairs, sigma);
    const long double W = SquareSumWithout<N>(pairs, pairs.size());
    const int f = fit.degreesOfFreedom;
    const int n = fit.pointCount;
    // Bonferroni: the critical values at alpha / n.
    EXPECT_NEAR(*fit.criticalValue, (f - 2) / 2.0 * (std::pow(0.05 / n, -2.0 / (f - 2)) - 1.0), 1e-12);
    EXPECT_NEAR(*withSigma.criticalValue, -std::log(0.05 / n), 1e-12);
    for (std::size_t i = 0; i < pairs.size(); ++i) {
        const long double rest = SquareSumWithout<N>(pairs, i);
        const double drop = static_cast<double>(W - rest);
        const double t = drop * (f - 2) / (2.0 * static_cast<double>(rest));
        EXPECT_NEAR(fit.points[i].testStatistic.value(), t, 1e-7 * (1.0 + t)) << "point " << i;
        EXPECT_NEAR(fit.points[i].pValue.value(), std::pow(1.0 + 2.0 * t / (f - 2), -(f - 2) / 2.0), 1e-7);
        EXPECT_EQ(fit.points[i].significant, t > *fit.criticalValue);
        const double tSigma = drop / (2.0 * sigma * sigma);
        EXPECT_NEAR(withSigma.points[i].testStatistic.value(), tSigma, 1e-7 * (1.0 + tSigma)) << "point " << i;
        EXPECT_NEAR(withSigma.points[i].pValue.value(), std::exp(-tSigma), 1e-7);
    }
}

TEST(FitStatistics, PointTestsAreTheDropOfTheSumOfSquaresWithoutThePoint) {
    for (std::uint32_t seed = 21; seed <= 24; ++seed) {
        SCOPED_TRACE(seed);
        std::vector<Pair> pairs = RandomPairs(seed, 9);
        pairs[seed % 9].X += 0.15;  // one blunder, so that some tests are significant
        ExpectTestsOfResolve<4>(pairs, 0.02);
        ExpectTestsOfResolve<6>(pairs, 0.02);
    }
}

// A blunder of the minimal detectable size in a point of an exact fit gives
// the test (2T = p |e|^2 / (r sigma^2) with sigma) the non-centrality it was
// sized for, whatever its direction: lambda with P(X > chi2(2) upper alpha / n
// point | lambda) = 0.80. The lambdas were computed apart from the program
// (Python: the non-central chi-square of 2 degrees of freedom as a Poisson
// mixture of central ones, whose tails have closed forms, solved by bisection;
// 19.6624 at 0.001 checked by simulation, 400,000 draws giving 0.7994).
struct NoncentralityCase {
    double alpha;
    int pointCount;
    double lambda;
};

TEST(FitStatistics, MinimalDetectableBlunderGivesTheNoncentralityItIsSizedFor) {
    const NoncentralityCase cases[] = {{0.05, 8, 15.0825013}, {0.05, 4, 13.3051359}, {0.01, 12, 20.1106651}};
    for (const NoncentralityCase& c : cases) {
        SCOPED_TRACE(testing::Message() << "alpha " << c.alpha << ", " << c.pointCount << " points");
        std::vector<Pair> pairs = RandomPairs(31, c.pointCount);
        for (Pair& q : pairs) {
            q.X = 310000.0 + 0.9996 * q.x - 0.0281 * q.y;
            q.Y = 4620000.0 + 0.0279 * q.x + 1.0003 * q.y;
        }
        const double sigma = 0.01;
        const FitStatistics exact = Analyse<6>(pairs, sigma, c.alpha);
        EXPECT_NEAR(exact.blunderNoncentrality.value(), c.lambda, 1e-6);
        for (std::size_t i = 0; i < pairs.size(); ++i) {
            const double blunder = exact.points[i].minimalDetectableBlunder.value();
            std::vector<Pair> planted = pairs;
            planted[i].X += 0.6 * blunder;
            planted[i].Y -= 0.8 * blunder;
            const FitStatistics fit = Analyse<6>(planted, sigma, c.alpha);
            EXPECT_NEAR(2.0 * fit.points[i].testStatistic.value(), c.lambda, 1e-4) << "point " << i;
        }
    }
}

// ---------------------------------------------------------------------------
// The global test: W / sigma^2 against chi-square(f). Seven points of a
// 4-parameter fit leave f = 10, whose upper 5 % point is 18.307 (NIST/SEMATECH
// e-Handbook of Statistical Methods, 1.3.6.7.4, critical values of the
// chi-square distribution).

TEST(FitStatistics, GlobalTestComparesTheSumOfSquaresWithChiSquare) {
    const std::vector<Pair> pairs = RandomPairs(41, 7);
    const FitStatistics plain = Analyse<4>(pairs);
    ASSERT_EQ(plain.degreesOfFreedom, 10);
    EXPECT_FALSE(plain.globalTest.has_value());
    const double W = plain.weightedSquareSum;
    for (const double statistic : {18.0, 18.6}) {
        const double sigma = std::sqrt(W / statistic);
        const FitStatistics fit = Analyse<4>(pairs, sigma);
        const GlobalTest& test = fit.globalTest.value();
        EXPECT_NEAR(test.statistic, statistic, 1e-9);
        EXPECT_NEAR(test.criticalValue, 18.307, 5e-4);
        EXPECT_EQ(test.passed, statistic < 18.307);
        EXPECT_EQ(test.pValue > 0.05, statistic < 18.307);
    }
    // The upper 1 % point with 20 degrees of freedom (12 points): 37.566.
    const FitStatistics twenty = Analyse<4>(RandomPairs(42, 12), 0.02, 0.01);
    ASSERT_EQ(twenty.degreesOfFreedom, 20);
    EXPECT_NEAR(twenty.globalTest.value().criticalValue, 37.566, 5e-4);
}

// ---------------------------------------------------------------------------
// Guards: what has no value is empty, never NaN or infinity.

TEST(FitStatistics, PointTheFitReproducesHasNoTest) {
    // Four source points on one line and one beside it: only that one fixes
    // the 6-parameter fit across the line, so the fit passes through its target.
    std::vector<Pair> pairs = {{0, 0, 100.01, 200.0, 1}, {100, 0, 200.0, 199.98, 1}, {200, 0, 299.99, 200.02, 1},
                               {300, 0, 400.02, 200.0, 1}, {150, 80, 250.0, 283.0, 1}};
    const FitStatistics fit = Analyse<6>(pairs);
    ASSERT_EQ(fit.status, StatisticsStatus::Computed);
    EXPECT_EQ(fit.degreesOfFreedom, 4);
    const PointStatistics& beside = fit.points[4];
    EXPECT_LT(beside.redundancy.value(), 1e-9);
    EXPECT_TRUE(beside.weaklyChecked);
    EXPECT_FALSE(beside.closureIfDisabled.has_value());
    EXPECT_FALSE(beside.sigma0Without.has_value());
    EXPECT_FALSE(beside.testStatistic.has_value());
    EXPECT_FALSE(beside.pValue.has_value());
    EXPECT_FALSE(beside.minimalDetectableBlunder.has_value());
    EXPECT_FALSE(beside.significant);
    for (std::size_t i = 0; i < 4; ++i) EXPECT_TRUE(std::isfinite(fit.points[i].testStatistic.value())) << i;
}

TEST(FitStatistics, WithoutRedundancyNothingIsTested) {
    const FitStatistics fit = Analyse<4>({{0, 0, 10.0, 20.0, 1}, {100, 30, 110.2, 49.7, 2}}, 0.01);
    ASSERT_EQ(fit.status, StatisticsStatus::Computed);
    EXPECT_EQ(fit.degreesOfFreedom, 0);
    EXPECT_FALSE(fit.sigma0.has_value());
    EXPECT_FALSE(fit.globalTest.has_value());
    EXPECT_FALSE(fit.criticalValue.has_value());
    EXPECT_FALSE(fit.locatable);
    for (const PointStatistics& p : fit.points) {
        EXPECT_LT(p.redundancy.value(), 1e-9);
        EXPECT_FALSE(p.closureIfDisabled.has_value());
        EXPECT_FALSE(p.testStatistic.has_value());
    }
}

// A blunder among points that otherwise fit exactly: its T has no finite
// value, yet it is significant and the suspect.
TEST(FitStatistics, BlunderAmongExactPointsIsTheSuspect) {
    std::vector<Pair> pairs;
    for (int i = 0; i < 6; ++i) {
        const double x = 10.0 * i;
        const double y = 7.0 * (i % 3);
        pairs.push_back({x, y, x + 500.0, y + 800.0, 1.0});
    }
    pairs[2].Y += 0.5;
    const FitStatistics fit = Analyse<4>(pairs);
    const PointStatistics& blunder = fit.points[2];
    EXPECT_FALSE(blunder.testStatistic.has_value());
    EXPECT_EQ(blunder.pValue, std::optional<double>(0.0));
    EXPECT_TRUE(blunder.significant);
    EXPECT_EQ(fit.suspect, std::optional<std::size_t>(2));
}

// A large blunder keeps a finite T while the other points keep closures of
// their own above the rounding of the sums (a point moved by 9000 ft among
// closures of hundredths or thousandths), equal to the drop of the sum of
// squares in a real solve without it to the digits W - q keeps; only among
// points that fit exactly has it no finite value.
struct LargeBlunderCase {
    const char* what;
    double blunder;
    double noise;  // of the target coordinates; 0: the others fit exactly
    bool finite;
};

TEST(FitStatistics, TheTestOfALargeBlunderIsFiniteUnlessTheOthersFitExactly) {
    const LargeBlunderCase cases[] = {
        {"9000 among hundredths", 9000.0, 0.02, true},
        {"9000 among thousandths", 9000.0, 0.001, true},
        {"9000 among exact points", 9000.0, 0.0, false},
    };
    for (const LargeBlunderCase& c : cases) {
        SCOPED_TRACE(c.what);
        Noise noise(77);
        std::vector<Pair> pairs;
        for (int i = 0; i < 10; ++i) {
            const double x = 5000.0 + 2500.0 * noise.Uniform();
            const double y = 10000.0 + 2000.0 * noise.Uniform();
            pairs.push_back({x, y, 2095000.0 + 0.99999 * x - 0.00021 * y + noise.Normal(c.noise),
                             715000.0 + 0.00021 * x + 0.99999 * y + noise.Normal(c.noise), 1.0});
        }
        pairs[6].X += c.blunder;
        const FitStatistics fit = Analyse<4>(pairs);
        EXPECT_EQ(fit.suspect, std::optional<std::size_t>(6));
        ASSERT_EQ(fit.points[6].testStatistic.has_value(), c.finite);
        if (!c.finite) continue;
        const long double rest = SquareSumWithout<4>(pairs, 6);
        const long double W = SquareSumWithout<4>(pairs, pairs.size());
        const double t = static_cast<double>((W - rest) * (fit.degreesOfFreedom - 2) / (2.0L * rest));
        EXPECT_NEAR(*fit.points[6].testStatistic, t, 1e-3 * t);
    }
}

struct StatusCase {
    const char* what;
    std::vector<StatisticsPoint> points;
    StatisticsOptions options;
    StatisticsStatus status;
};

TEST(FitStatistics, StatusSaysWhyNothingWasComputed) {
    const std::vector<StatisticsPoint> four = {
        {0, 0, 1, 0.01, 0}, {10, 0, 1, 0, 0.02}, {0, 10, 1, -0.01, 0}, {10, 10, 1, 0, -0.02}};
    auto withPoint = [&four](StatisticsPoint p) {
        std::vector<StatisticsPoint> points = four;
        points[1] = p;
        return points;
    };
    const std::vector<StatusCase> cases = {
        {"four points", four, {4, {}, 0.05}, StatisticsStatus::Computed},
        {"no point", {}, {4, {}, 0.05}, StatisticsStatus::TooFewPoints},
        {"one point, 4 parameters", {four[0]}, {4, {}, 0.05}, StatisticsStatus::TooFewPoints},
        {"two points, 6 parameters", {four[0], four[1]}, {6, {}, 0.05}, StatisticsStatus::TooFewPoints},
        {"three points at one place", {four[0], four[0], four[0]}, {4, {}, 0.05}, StatisticsStatus::NoGeometry},
        {"four points on one line", {{0, 0, 1, 0, 0}, {1, 1, 1, 0, 0}, {2, 2, 1, 0, 0}, {5, 5, 2, 0, 0}},
         {6, {}, 0.05}, StatisticsStatus::NoGeometry},
        {"weight 0", withPoint({10, 0, 0.0, 0, 0.02}), {4, {}, 0.05}, StatisticsStatus::InvalidPoints},
        {"negative weight", withPoint({10, 0, -1.0, 0, 0.02}), {4, {}, 0.05}, StatisticsStatus::InvalidPoints},
        {"closure not a number", withPoint({10, 0, 1.0, NAN, 0.02}), {4, {}, 0.05}, StatisticsStatus::InvalidPoints},
        {"5 parameters", four, {5, {}, 0.05}, StatisticsStatus::InvalidOptions},
        {"alpha 0", four, {4, {}, 0.0}, StatisticsStatus::InvalidOptions},
        {"alpha 1", four, {4, {}, 1.0}, StatisticsStatus::InvalidOptions},
        {"sigma 0", four, {4, 0.0, 0.05}, StatisticsStatus::InvalidOptions},
        {"sigma infinite", four, {4, INFINITY, 0.05}, StatisticsStatus::InvalidOptions},
        {"sigma whose square underflows", four, {4, 1e-160, 0.05}, StatisticsStatus::OutOfRange},
        {"closure whose square overflows", withPoint({10, 0, 1.0, 1340.05e150, 0.02}), {4, {}, 0.05},
         StatisticsStatus::OutOfRange},
        {"weight 1e300", withPoint({10, 0, 1e300, 0, 0.02}), {4, {}, 0.05}, StatisticsStatus::OutOfRange},
        {"coordinate 1340.05e150", withPoint({1340.05e150, 0, 1.0, 0, 0.02}), {4, {}, 0.05},
         StatisticsStatus::OutOfRange},
    };
    for (const StatusCase& c : cases) {
        const FitStatistics fit = AnalyseStatistics(c.points, c.options);
        EXPECT_EQ(fit.status, c.status) << c.what;
        EXPECT_EQ(fit.points.size(), c.points.size()) << c.what;
        if (c.status == StatisticsStatus::Computed) continue;
        for (const PointStatistics& p : fit.points) EXPECT_FALSE(p.redundancy.has_value()) << c.what;
        EXPECT_FALSE(fit.sigma0.has_value()) << c.what;
        EXPECT_FALSE(fit.suspect.has_value()) << c.what;
    }
}

// ---------------------------------------------------------------------------
// Closed forms: 10,000 points take a few milliseconds.

TEST(FitStatistics, TenThousandPointsTakeWellUnderASecond) {
    const std::vector<Pair> pairs = RandomPairs(51, 10000);
    const std::vector<StatisticsPoint> points = StatisticsPoints<6>(pairs);
    const auto start = std::chrono::steady_clock::now();
    const FitStatistics four = AnalyseStatistics(points, {4, {}, 0.05});
    const FitStatistics six = AnalyseStatistics(points, {6, 0.02, 0.05});
    const std::chrono::duration<double> elapsed = std::chrono::steady_clock::now() - start;
    EXPECT_EQ(six.degreesOfFreedom, 19994);
    EXPECT_NEAR(2.0 * RedundancySum(four), four.degreesOfFreedom, 1e-6);
    EXPECT_NEAR(2.0 * RedundancySum(six), six.degreesOfFreedom, 1e-6);
    EXPECT_LT(elapsed.count(), 1.0);
    RecordProperty("seconds", std::to_string(elapsed.count()));
}

}  // namespace
}  // namespace qv
