// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: the Quorvel developers

#include "core/app_state.h"
#include "export/results_json.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <bit>
#include <cmath>
#include <cstdint>
#include <limits>
#include <numbers>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include <nlohmann/json.hpp>

#include "support/control_pairs.h"
#include "support/normal_equations.h"
#include "transform/control_points.h"
#include "transform/solver.h"
#include "transform/transform_points.h"

namespace qv {
namespace {

using nlohmann::json;
using test::AddObservation;
using test::PairCoordinates;
using test::SolveLinear;
using test::StateWithPairs;

// Checks the JSON document of a solve against figures obtained another way: closed forms for exact
// similarities, least-squares fits through normal equations in long double, published values, and
// the solver's own doubles bit for bit. The usual path is to build an AppState from control point
// pairs, solve it, then parse the text of ResultsJson and read it by key or JSON pointer.
// Reference helpers fill a MethodReference, which ExpectMatches compares with one method's object
// and with that method's closures under each control point. Later tests cover missing solutions,
// text layout, point tests, warnings and transformed points.
constexpr long double DegreesPerRadianL = 180.0L / std::numbers::pi_v<long double>;

// Parsing frees the checks from key order and number spelling. Malformed text makes parse throw,
// which fails the test.
json Document(const AppState& state) {
    return json::parse(ResultsJson(state.session, state.setup, state.analysis, state.search));
}

// A control point as the test sets it up: coordinates, the weight in effect
// and whether it takes part in the solve.
struct Observed {
    PairCoordinates at;
    // Kept in long double for the reference sums and narrowed to double when stored in the state.
    long double weight;
    bool enabled;
};

// Pairs come first, since the weights and the disabling refer to them. ControlPoints is indexed
// from 0 but DisableControlPoint counts from 1, hence i + 1. The solve is left to the caller, so
// that it sees the finished set-up.
AppState StateOf(const std::vector<Observed>& points, bool useWeights, TransformKind method) {
    std::vector<PairCoordinates> pairs;
    for (const Observed& p : points) pairs.push_back(p.at);
    AppState state = StateWithPairs(pairs);
    for (std::size_t i = 0; i < points.size(); ++i) {
        state.session.ControlPoints[i].Weight = static_cast<double>(points[i].weight);
        if (!points[i].enabled) DisableControlPoint(state.session, static_cast<int>(i + 1));
    }
    state.setup.UseWeights = useWeights;
    state.setup.TransformMethod = method;
    return state;
}

// Target minus transformed source. The sign matters for dx and dy, while the length would not
// reveal a reversed one.
struct Closure {
    long double dx;
    long double dy;
};

// What one method's part of the document should hold: values by their JSON
// pointer within the solution's object, the standard error of unit weight
// (nothing when it should be null), and the closure of every control point.
struct MethodReference {
    // A pointer may occur twice with values from different derivations; both are then checked.
    std::vector<std::pair<std::string, long double>> values;
    std::optional<long double> unitWeightError;
    // In control point order with the disabled ones included, as the document lists a closure for
    // those too.
    std::vector<Closure> closures;
};

// With a1 = scale cos(angle) and b1 = scale sin(angle), hypot gives the scale and atan2 the angle
// over the full circle, so 120 degrees is not folded to -60. The closures are left empty: the
// caller fills them and then calls AddStatistics.
MethodReference FourParameterValues(long double a0, long double a1, long double b0, long double b1) {
    return {{{"/a0", a0},
             {"/a1", a1},
             {"/b0", b0},
             {"/b1", b1},
             {"/scale_factor", std::hypot(a1, b1)},
             {"/rotation/degrees", std::atan2(b1, a1) * DegreesPerRadianL}},
            {},
            {}};
}

// The pair a1, b1 is the image of the source X axis and a2, b2 that of the Y axis, so their
// lengths are the two scale factors. For a pure similarity a2 = -b1 and b2 = a1, which makes both
// angles atan2(-b1, a1), the negative of the four-parameter rotation.
MethodReference SixParameterValues(long double a0, long double a1, long double a2, long double b0, long double b1,
                                   long double b2) {
    return {{{"/a0", a0},
             {"/a1", a1},
             {"/a2", a2},
             {"/b0", b0},
             {"/b1", b1},
             {"/b2", b2},
             {"/scale_factor_x", std::hypot(a1, b1)},
             {"/scale_factor_y", std::hypot(a2, b2)},
             {"/rotation_x/degrees", std::atan2(-b1, a1) * DegreesPerRadianL},
             {"/rotation_y/degrees", std::atan2(a2, b2) * DegreesPerRadianL}},
            {},
            {}};
}

// Adds the statistics of the enabled points' closures: the mean closure
// length, its sample standard deviation and the standard error of unit
// weight with 2k - parameterCount degrees of freedom.
void AddStatistics(MethodReference& ref, const std::vector<Observed>& points, int parameterCount) {
    std::vector<long double> lengths;
    long double weightedSquares = 0;
    for (std::size_t i = 0; i < points.size(); ++i) {
        // A disabled point has a closure but no part in the statistics. The closures must be
        // filled in before this loop indexes them.
        if (!points[i].enabled) continue;
        const Closure& c = ref.closures[i];
        lengths.push_back(std::hypot(c.dx, c.dy));
        // Weights enter this sum alone; the mean closure and its standard deviation treat the
        // enabled points alike.
        weightedSquares += points[i].weight * (c.dx * c.dx + c.dy * c.dy);
    }
    const long double k = lengths.size();
    long double sum = 0;
    for (long double r : lengths) sum += r;
    const long double mean = sum / k;
    long double squares = 0;
    for (long double r : lengths) squares += (r - mean) * (r - mean);
    ref.values.push_back({"/mean_closure_error", mean});
    // Dividing by k - 1 needs at least two enabled points; the callers here have three or five.
    ref.values.push_back({"/standard_deviation", std::sqrt(squares / (k - 1))});
    const long double freedom = 2 * k - parameterCount;
    // Three points give six equations, leaving 2 degrees of freedom with four parameters and 0
    // with six. In the second case the value stays empty, which ExpectMatches takes as a demand
    // for null.
    if (freedom > 0) ref.unitWeightError = std::sqrt(weightedSquares / freedom);
}

// The tolerance is absolute up to 1 and relative above it: 1e-9 for a closure of 0.02, but 2.5e-6
// for a shift of 2500. A null or an integer stops at the first check, before get is tried.
void ExpectClose(const json& value, long double expected) {
    ASSERT_TRUE(value.is_number_float()) << value;
    const double tolerance = 1e-9 * std::max(1.0L, std::fabs(expected));
    EXPECT_NEAR(value.get<double>(), static_cast<double>(expected), tolerance);
}

void ExpectMatches(const json& document, const std::string& method, const MethodReference& ref) {
    SCOPED_TRACE(method);
    // Lookups go through at, which throws on a missing key, so a renamed or dropped key fails the
    // test instead of reading as null.
    const json& solution = document.at(method);
    for (const auto& [pointer, expected] : ref.values) {
        SCOPED_TRACE(pointer);
        ExpectClose(solution.at(json::json_pointer(pointer)), expected);
    }
    // Without a reference value the key must still be there, holding null.
    if (ref.unitWeightError)
        ExpectClose(solution.at("standard_error_of_unit_weight"), *ref.unitWeightError);
    else
        EXPECT_TRUE(solution.at("standard_error_of_unit_weight").is_null());

    const json& points = document.at("control_points");
    // The sizes must agree before points[i] is used below.
    ASSERT_EQ(points.size(), ref.closures.size());
    for (std::size_t i = 0; i < ref.closures.size(); ++i) {
        SCOPED_TRACE("control point " + std::to_string(i + 1));
        // A control point carries one closure object per method, under the same key as the
        // method's solution.
        const json& closure = points[i].at(method);
        ExpectClose(closure.at("dx"), ref.closures[i].dx);
        ExpectClose(closure.at("dy"), ref.closures[i].dy);
        ExpectClose(closure.at("length"), std::hypot(ref.closures[i].dx, ref.closures[i].dy));
    }
}

// The weight expected is the one in effect, so it is 1 while weighting is off, whatever weight the
// state stores. Both sides come from the same narrowing to double and can be compared exactly.
void ExpectPointsListed(const json& document, const std::vector<Observed>& points) {
    const json& listed = document.at("control_points");
    ASSERT_EQ(listed.size(), points.size());
    for (std::size_t i = 0; i < points.size(); ++i) {
        EXPECT_EQ(listed[i].at("number"), "P" + std::to_string(i + 1));
        EXPECT_EQ(listed[i].at("enabled"), points[i].enabled);
        EXPECT_EQ(listed[i].at("weight").get<double>(), static_cast<double>(points[i].weight));
    }
}

// ---------------------------------------------------------------------------
// Exact similarity transformations: target = shift + scale * rotation(source),
// so the parameters are known in closed form. Three control points take part;
// the fourth is a check point, disabled, whose target lies 0.25 east and 0.40
// south of its image.

struct SimilarityCase {
    long double degrees;  // the rotation, counter-clockwise
    long double scale;
    long double shiftX;
    long double shiftY;
    const char* fourText;  // the report's texts: the angle folded into +-90 degrees
    const char* sixText;   // both six-parameter angles read the opposite sign
};

// The texts show angles folded by half a turn: 120 - 180 = -60 and -150 + 180 = 30, while 35
// stays. Negating first gives the six-parameter texts: -120 + 180 = 60 and 150 - 180 = -30. The
// degrees values in the document are not folded.
const SimilarityCase SimilarityCases[] = {
    {120, 1.5, 2500, -1200, "-60^00'00.00\"", "60^00'00.00\""},
    {-150, 0.8, -300, 4100, "30^00'00.00\"", "-30^00'00.00\""},
    {35, 1.0, 10, 20, "35^00'00.00\"", "-35^00'00.00\""},
};

// Added to the target alone, so it is itself the closure of the check point, with length
// sqrt(0.0625 + 0.16) = sqrt(0.2225), about 0.4717.
constexpr Closure CheckOffset{0.25L, -0.40L};

// a1 = scale cos(angle), b1 = scale sin(angle).
struct ScaledRotation {
    long double a1;
    long double b1;
};

// For the first case, 120 degrees at scale 1.5, this gives a1 = -0.75 and b1 of about 1.299.
ScaledRotation ClosedForm(const SimilarityCase& c) {
    const long double angle = c.degrees / DegreesPerRadianL;
    return {c.scale * std::cos(angle), c.scale * std::sin(angle)};
}

std::vector<Observed> SimilarityPoints(const SimilarityCase& c) {
    const auto [a1, b1] = ClosedForm(c);
    // The first three sources do not lie on one line; otherwise they could not fix the six
    // parameters.
    const std::array<std::array<long double, 2>, 4> sources = {
        {{1000, 2000}, {3000, 2500}, {1800, 4200}, {2600, 3300}}};
    std::vector<Observed> points;
    for (std::size_t i = 0; i < sources.size(); ++i) {
        const auto [x, y] = sources[i];
        const bool check = i == 3;
        // In the first case the source (1000, 2000) goes to X = 2500 - 750 - 2598.08 = -848.08 and
        // Y = -1200 + 1299.04 - 1500 = -1400.96.
        const long double X = c.shiftX + a1 * x - b1 * y + (check ? CheckOffset.dx : 0);
        const long double Y = c.shiftY + b1 * x + a1 * y + (check ? CheckOffset.dy : 0);
        // Narrowing to double rounds the targets, so the closures expected to be zero are met
        // within the tolerance rather than exactly.
        points.push_back({{static_cast<double>(x), static_cast<double>(y), static_cast<double>(X),
                           static_cast<double>(Y)},
                          1,
                          !check});
    }
    return points;
}

TEST(ResultsJson, ExactSimilarityGivesTheClosedFormParametersAndTheCheckPointsOffset) {
    for (const SimilarityCase& c : SimilarityCases) {
        SCOPED_TRACE(static_cast<double>(c.degrees));
        const std::vector<Observed> points = SimilarityPoints(c);
        // Weighting is off and each weight is 1. The method chosen is Four, yet the document is
        // expected to hold both solutions.
        AppState state = StateOf(points, false, TransformKind::Four);
        SolveTransformation(state.session, state.setup, state.analysis);
        const json document = Document(state);

        const auto [a1, b1] = ClosedForm(c);
        // An exact relation leaves the three enabled pairs nothing to close, and the check point
        // keeps its planted offset.
        const std::vector<Closure> closures = {{0, 0}, {0, 0}, {0, 0}, CheckOffset};

        MethodReference four = FourParameterValues(c.shiftX, a1, c.shiftY, b1);
        // This pointer already has a value from atan2; the second entry ties the document to the
        // angle the case was built from.
        four.values.push_back({"/rotation/degrees", c.degrees});
        four.closures = closures;
        // AddStatistics reads the closures, so it has to come after they are assigned.
        AddStatistics(four, points, 4);
        ExpectMatches(document, "four_parameter", four);

        // The six-parameter solution of a similarity is the same one, and
        // its angles read the opposite sign; three points leave it no
        // degrees of freedom.
        MethodReference six = SixParameterValues(c.shiftX, a1, -b1, c.shiftY, b1, a1);
        six.values.push_back({"/rotation_x/degrees", -c.degrees});
        six.values.push_back({"/rotation_y/degrees", -c.degrees});
        six.closures = closures;
        AddStatistics(six, points, 6);
        // Guards the reference itself: 2 * 3 - 6 = 0 degrees of freedom, so the document must hold
        // null for this error.
        ASSERT_FALSE(six.unitWeightError);
        ExpectMatches(document, "six_parameter", six);

        EXPECT_EQ(document.at("/four_parameter/rotation/text"_json_pointer), c.fourText);
        EXPECT_EQ(document.at("/six_parameter/rotation_x/text"_json_pointer), c.sixText);
        EXPECT_EQ(document.at("/six_parameter/rotation_y/text"_json_pointer), c.sixText);
        // Index 3 is the fourth control point, the check point.
        ExpectClose(document.at("/control_points/3/four_parameter/length"_json_pointer),
                    std::sqrt(0.2225L));
        EXPECT_EQ(document.at("method"), "four_parameter");
        EXPECT_EQ(document.at("enabled_count"), 3);
        EXPECT_EQ(document.at("weights_used"), false);
        ExpectPointsListed(document, points);
    }
}

// ---------------------------------------------------------------------------
// An affine relation with noise of centimetres, five control points weighted
// apart and a sixth, disabled, with a blunder. The expected solutions are the
// weighted least-squares fits of the unreduced observation equations, solved
// through their normal equations in long double.

std::vector<Observed> NoisyPoints(bool useWeights) {
    // The fields ex and ey are errors added to the target after the affine relation. In the last
    // row they are 0.35 and -0.21, the blunder, and since that row is disabled it must not move
    // the fit.
    struct Source {
        long double x, y, ex, ey, weight;
        bool enabled;
    };
    const Source sources[] = {
        {1021.37, 2210.55, 0.021, -0.013, 1, true},  {2580.12, 2050.31, -0.034, 0.008, 2, true},
        {2244.80, 3399.07, 0.012, 0.027, 0.5, true}, {1203.44, 3870.18, 0.029, 0.004, 3, true},
        {3050.28, 3420.11, -0.018, -0.022, 1.5, true}, {1755.09, 2902.62, 0.35, -0.21, 2, false},
    };
    std::vector<Observed> points;
    for (const Source& s : sources) {
        // The relation is no similarity: 0.99985 differs from 1.00012 and 0.0171 from 0.0174. The
        // four- and six-parameter fits therefore give different results and cannot stand in for
        // each other.
        const long double X = 5123.4 + 0.99985L * s.x - 0.0171L * s.y + s.ex;
        const long double Y = -830.2 + 0.0174L * s.x + 1.00012L * s.y + s.ey;
        points.push_back({{static_cast<double>(s.x), static_cast<double>(s.y), static_cast<double>(X),
                           static_cast<double>(Y)},
                          useWeights ? s.weight : 1,
                          s.enabled});
    }
    return points;
}

// Each enabled point adds two equations in a0, a1, b0 and b1: xTarget = a0 + a1 x - b1 y and
// yTarget = b0 + b1 x + a1 y. Because a1 and b1 occur in both, X and Y have to be solved together
// in one 4 by 4 system.
MethodReference FourParameterFit(const std::vector<Observed>& points) {
    std::array<std::array<long double, 4>, 4> m{};
    std::array<long double, 4> v{};
    for (const Observed& p : points) {
        if (!p.enabled) continue;
        // The coordinates come from the doubles handed to the solver, not from the long double
        // originals, so both fits work on the same data.
        const long double x = p.at.xSource, y = p.at.ySource;
        AddObservation<4>(m, v, {1, x, 0, -y}, p.at.xTarget, p.weight);
        AddObservation<4>(m, v, {0, y, 1, x}, p.at.yTarget, p.weight);
    }
    const auto [a0, a1, b0, b1] = SolveLinear<4>(m, v);
    MethodReference ref = FourParameterValues(a0, a1, b0, b1);
    // This loop does not skip disabled points: the document gives their closures too, from a fit
    // they took no part in.
    for (const Observed& p : points) {
        const long double x = p.at.xSource, y = p.at.ySource;
        ref.closures.push_back({p.at.xTarget - (a0 + a1 * x - b1 * y), p.at.yTarget - (b0 + b1 * x + a1 * y)});
    }
    AddStatistics(ref, points, 4);
    return ref;
}

// X and Y share no unknown here, so they are fitted separately, each as a 3 by 3 system with rows
// (1, x, y).
MethodReference SixParameterFit(const std::vector<Observed>& points) {
    std::array<std::array<long double, 3>, 3> mX{}, mY{};
    std::array<long double, 3> vX{}, vY{};
    for (const Observed& p : points) {
        if (!p.enabled) continue;
        const long double x = p.at.xSource, y = p.at.ySource;
        AddObservation<3>(mX, vX, {1, x, y}, p.at.xTarget, p.weight);
        AddObservation<3>(mY, vY, {1, x, y}, p.at.yTarget, p.weight);
    }
    const auto [a0, a1, a2] = SolveLinear<3>(mX, vX);
    const auto [b0, b1, b2] = SolveLinear<3>(mY, vY);
    MethodReference ref = SixParameterValues(a0, a1, a2, b0, b1, b2);
    for (const Observed& p : points) {
        const long double x = p.at.xSource, y = p.at.ySource;
        ref.closures.push_back({p.at.xTarget - (a0 + a1 * x + a2 * y), p.at.yTarget - (b0 + b1 * x + b2 * y)});
    }
    AddStatistics(ref, points, 6);
    return ref;
}

TEST(ResultsJson, NoisyJobMatchesTheNormalEquations) {
    struct Case {
        bool useWeights;
        TransformKind method;
        const char* methodKey;
    };
    // Both solutions are checked in each round. The chosen method decides the method key, and
    // useWeights decides whether the weights count.
    for (const Case c : {Case{true, TransformKind::Six, "six_parameter"},
                         Case{false, TransformKind::Four, "four_parameter"}}) {
        SCOPED_TRACE(c.useWeights ? "weighted" : "unweighted");
        // These are the reference points: with weighting off they carry weight 1, unlike the
        // points from which the state is built.
        const std::vector<Observed> points = NoisyPoints(c.useWeights);
        // The stored weights stay in place while weighting is off: they must not count.
        AppState state = StateOf(NoisyPoints(true), c.useWeights, c.method);
        SolveTransformation(state.session, state.setup, state.analysis);
        const json document = Document(state);

        ExpectMatches(document, "four_parameter", FourParameterFit(points));
        ExpectMatches(document, "six_parameter", SixParameterFit(points));
        EXPECT_EQ(document.at("method"), c.methodKey);
        EXPECT_EQ(document.at("weights_used"), c.useWeights);
        // Six pairs less the disabled one with the blunder.
        EXPECT_EQ(document.at("enabled_count"), 5);
        ExpectPointsListed(document, points);
    }
}

// ---------------------------------------------------------------------------
// Numbers read back to the very double they were written from.

std::uint64_t Bits(double value) {
    // Comparing bits tells -0.0 from 0.0, which are equal as doubles.
    return std::bit_cast<std::uint64_t>(value);
}

// Any JSON number is accepted, whether or not its text has a decimal point; what counts is the
// double it reads back to.
void ExpectBitExact(const json& value, double expected) {
    ASSERT_TRUE(value.is_number()) << value;
    EXPECT_EQ(Bits(value.get<double>()), Bits(expected)) << value << " for " << expected;
}

// Compares with the stored parameters themselves, leaving no room for a tolerance. Both solutions
// must be present in the document, since at throws on a null object.
void ExpectSolutionsBitExact(const json& document, const TransformParameters& p) {
    const FourParameterSolution& f = p.FourParameter;
    const json& four = document.at("four_parameter");
    const std::pair<const char*, double> fourFields[] = {
        {"a0", f.a0}, {"a1", f.a1}, {"b0", f.b0}, {"b1", f.b1}, {"scale_factor", f.ScaleFactor},
        {"mean_closure_error", f.MeanClosureError}, {"standard_deviation", f.StandardDeviation}};
    for (const auto& [key, value] : fourFields) {
        SCOPED_TRACE(key);
        ExpectBitExact(four.at(key), value);
    }
    // The angle text is passed on as stored, not formed anew from the coefficients.
    EXPECT_EQ(four.at("/rotation/text"_json_pointer), f.RotationAngle);

    const SixParameterSolution& s = p.SixParameter;
    const json& six = document.at("six_parameter");
    const std::pair<const char*, double> sixFields[] = {
        {"a0", s.a0}, {"a1", s.a1}, {"a2", s.a2}, {"b0", s.b0}, {"b1", s.b1}, {"b2", s.b2},
        {"scale_factor_x", s.ScaleFactorX}, {"scale_factor_y", s.ScaleFactorY},
        {"mean_closure_error", s.MeanClosureError}, {"standard_deviation", s.StandardDeviation}};
    for (const auto& [key, value] : sixFields) {
        SCOPED_TRACE(key);
        ExpectBitExact(six.at(key), value);
    }
    EXPECT_EQ(six.at("/rotation_x/text"_json_pointer), s.RotationAngleX);
    EXPECT_EQ(six.at("/rotation_y/text"_json_pointer), s.RotationAngleY);
}

TEST(ResultsJson, SolvedNumbersReadBackBitExact) {
    AppState state = StateOf(NoisyPoints(true), true, TransformKind::Six);
    SolveTransformation(state.session, state.setup, state.analysis);
    const json document = Document(state);
    ExpectSolutionsBitExact(document, state.analysis.Parameters);

    // The closures are the dialog's: the solver's points for enabled pairs,
    // the source and target points for the disabled one.
    const json& points = document.at("control_points");
    // Counts the enabled pairs from 1, while n runs over all pairs from 0. The increment stands
    // inside the conditional, so a disabled pair does not use up a number.
    int j = 0;
    for (std::size_t n = 0; n < state.session.ControlPoints.size(); ++n) {
        SCOPED_TRACE("control point " + std::to_string(n + 1));
        const ControlPoint& pair = state.session.ControlPoints[n];
        const PointRecord& source = state.session.SourcePoints[pair.SourceIndex];
        const PointRecord& target = state.session.TargetPoints[pair.TargetIndex];
        const ClosureErrors e = pair.Enabled ? ComputeClosureErrors(state.analysis, ++j)
                                             : ClosureErrorsOf(state.analysis.Parameters, source.X[0], source.Y[0],
                                                               target.X[0], target.Y[0]);
        ExpectBitExact(points[n].at("/four_parameter/dx"_json_pointer), e.dX4);
        ExpectBitExact(points[n].at("/four_parameter/dy"_json_pointer), e.dY4);
        ExpectBitExact(points[n].at("/six_parameter/dx"_json_pointer), e.dX6);
        ExpectBitExact(points[n].at("/six_parameter/dy"_json_pointer), e.dY6);
        // Weighting is on in this state, so the weight in effect is the stored one.
        ExpectBitExact(points[n].at("weight"), pair.Weight);
    }
}

// Doubles whose shortest text is long, tiny, huge, subnormal or signed zero,
// each tried in every field of both solutions.
TEST(ResultsJson, AwkwardDoublesReadBackBitExact) {
    const std::vector<double> awkward = {0.1,
                                         1.0 / 3.0,
                                         -2.0 / 3.0 * 1e-300,
                                         std::numeric_limits<double>::denorm_min(),
                                         std::numeric_limits<double>::max(),
                                         std::numeric_limits<double>::min(),
                                         std::nextafter(5123.4, 6000.0),
                                         0x1.4038613007eebp+12,
                                         -0.0,
                                         123456789.12345678};
    // There are ten values and ten rounds, each starting one value further on, so each field
    // receives each value once.
    for (std::size_t shift = 0; shift < awkward.size(); ++shift) {
        // The counter lives in the lambda and runs on from the first solution into the second: 7 +
        // 10 = 17 values a round, wrapping at the end of the list. With shift 3 the first field
        // gets denorm_min, the value at index 3.
        auto next = [&awkward, shift, i = std::size_t{0}]() mutable {
            return awkward[(shift + i++) % awkward.size()];
        };
        AppState state;
        FourParameterSolution& f = state.analysis.Parameters.FourParameter;
        for (double* field : {&f.a0, &f.a1, &f.b0, &f.b1, &f.ScaleFactor, &f.MeanClosureError, &f.StandardDeviation})
            *field = next();
        // No solve runs in this test, so Available is set by hand for the solution to appear in
        // the document.
        f.Available = true;
        SixParameterSolution& s = state.analysis.Parameters.SixParameter;
        for (double* field : {&s.a0, &s.a1, &s.a2, &s.b0, &s.b1, &s.b2, &s.ScaleFactorX, &s.ScaleFactorY,
                              &s.MeanClosureError, &s.StandardDeviation})
            *field = next();
        s.Available = true;
        ExpectSolutionsBitExact(Document(state), state.analysis.Parameters);
    }
}

// ---------------------------------------------------------------------------
// Solutions the last solve could not compute.

TEST(ResultsJson, UnavailableSolutionsAreNullEvenWithEarlierValuesStored) {
    struct Case {
        int disabled;  // pairs switched off after a solve with all five
        bool fourAvailable;
    };
    // Two points left give four equations, enough for four parameters but not for six. One point
    // left gives two equations, too few for either method.
    for (const Case c : {Case{3, true}, Case{4, false}}) {
        SCOPED_TRACE(c.disabled);
        AppState state = StateWithPairs(test::FivePairs);
        state.setup.TransformMethod = TransformKind::Four;
        // The solve with five pairs fills both solutions, so the second solve has earlier numbers
        // that could slip into the document.
        SolveTransformation(state.session, state.setup, state.analysis);
        for (int n = 1; n <= c.disabled; ++n) DisableControlPoint(state.session, n);
        SolveTransformation(state.session, state.setup, state.analysis);
        const json document = Document(state);

        EXPECT_EQ(document.at("enabled_count"), 5 - c.disabled);
        EXPECT_TRUE(document.at("six_parameter").is_null());
        EXPECT_EQ(document.at("four_parameter").is_null(), !c.fourAvailable);
        // Two points fix the four parameters with no degree of freedom left.
        if (c.fourAvailable) {
            EXPECT_TRUE(document.at("/four_parameter/standard_error_of_unit_weight"_json_pointer).is_null());
        }
        const json& points = document.at("control_points");
        ASSERT_EQ(points.size(), 5u);
        // A method without a solution has no closures either, for enabled and disabled points
        // alike.
        for (const json& point : points) {
            EXPECT_TRUE(point.at("six_parameter").is_null());
            EXPECT_EQ(point.at("four_parameter").is_null(), !c.fourAvailable);
        }
    }
}

// ---------------------------------------------------------------------------
// The document as text.

TEST(ResultsJson, MethodNamesTheSolutionApplied) {
    // A json built from nullptr is JSON null, so no method chosen is expected as null rather than
    // as a string or a missing key.
    const std::pair<TransformKind, json> cases[] = {
        {TransformKind::None, nullptr}, {TransformKind::Four, "four_parameter"}, {TransformKind::Six, "six_parameter"}};
    for (const auto& [method, expected] : cases) {
        AppState state = StateWithPairs(test::FivePairs);
        state.setup.TransformMethod = method;
        SolveTransformation(state.session, state.setup, state.analysis);
        EXPECT_EQ(Document(state).at("method"), expected);
    }
}

TEST(ResultsJson, TextIsIndentedByTwoAndEndsWithANewline) {
    AppState state = StateWithPairs(test::FivePairs);
    state.setup.TransformMethod = TransformKind::Four;
    SolveTransformation(state.session, state.setup, state.analysis);
    const std::string text = ResultsJson(state.session, state.setup, state.analysis, state.search);
    // Compared as text, because parsing would hide the indentation, the order of the keys and the
    // final newline.
    EXPECT_TRUE(text.starts_with("{\n  \"method\": \"four_parameter\",\n  \"weights_used\": false,\n")) << text;
    EXPECT_TRUE(text.ends_with("\n}\n")) << text;
}

TEST(ResultsJson, Latin1PointNumbersBecomeUtf8) {
    AppState state = StateWithPairs(test::FivePairs);
    // In Latin-1 the bytes FC and B0 are single letters; in UTF-8 they become C3 BC and C2 B0.
    // Left as they are they would not be valid UTF-8, which JSON text requires. The record is
    // reached through the pair's SourceIndex, as the point list has its own numbering.
    state.session.SourcePoints[state.session.ControlPoints[1].SourceIndex].PointNumber = std::string("M\xFChle\xB0");
    SolveTransformation(state.session, state.setup, state.analysis);
    const std::string text = ResultsJson(state.session, state.setup, state.analysis, state.search);
    EXPECT_NE(text.find("\"number\": \"M\xC3\xBChle\xC2\xB0\""), std::string::npos) << text;
}

// ---------------------------------------------------------------------------
// The point tests.

json DocumentOf(const std::vector<test::PairCoordinates>& pairs, TransformKind method,
                const std::vector<int>& disabled = {}, const FitTestSettings& tests = {}) {
    // The points are disabled before the solve, since afterwards they would still have shaped the
    // solution. The numbers in disabled count from 1.
    AppState state = StateWithPairs(pairs);
    for (int n : disabled) DisableControlPoint(state.session, n);
    state.setup.TransformMethod = method;
    state.setup.FitTests = tests;
    SolveTransformation(state.session, state.setup, state.analysis);
    return Document(state);
}

// The keys of an object in the order written.
std::vector<std::string> Keys(const nlohmann::ordered_json& object) {
    std::vector<std::string> keys;
    for (const auto& [key, value] : object.items()) keys.push_back(key);
    return keys;
}

// The keys a consumer of the document knew come first, in their order.
TEST(ResultsJson, TestKeysFollowTheKeysOfEachObject) {
    AppState state = StateWithPairs(test::NoisyGrid(4, 3));
    // With a sigma set, global_test is an object whose keys can be listed; without one it would be
    // null.
    state.setup.FitTests.Sigma = 0.003;
    SolveTransformation(state.session, state.setup, state.analysis);
    // The plain json type sorts its keys, so an ordered_json is needed to see the order in which
    // they were written.
    const auto document = nlohmann::ordered_json::parse(ResultsJson(state.session, state.setup, state.analysis, state.search));
    EXPECT_EQ(Keys(document),
              (std::vector<std::string>{"method", "weights_used", "enabled_count", "four_parameter", "six_parameter",
                                        "control_points", "snooping", "coverage", "transformed_points"}));
    // Both methods carry the same test keys, appended below to the list of each method's own.
    const std::vector<std::string> tests = {"degrees_of_freedom", "sigma0_a_posteriori", "alpha", "critical_value",
                                            "global_test", "suspect", "locatable", "warnings",
                                            "parameter_standard_errors"};
    std::vector<std::string> four = {"a0", "a1", "b0", "b1", "scale_factor", "rotation", "mean_closure_error",
                                     "standard_deviation", "standard_error_of_unit_weight"};
    four.insert(four.end(), tests.begin(), tests.end());
    EXPECT_EQ(Keys(document.at("four_parameter")), four);
    std::vector<std::string> six = {"a0", "a1", "a2", "b0", "b1", "b2", "scale_factor_x", "scale_factor_y",
                                    "rotation_x", "rotation_y", "mean_closure_error", "standard_deviation",
                                    "standard_error_of_unit_weight"};
    six.insert(six.end(), tests.begin(), tests.end());
    EXPECT_EQ(Keys(document.at("six_parameter")), six);
    EXPECT_EQ(Keys(document.at("/four_parameter/global_test"_json_pointer)),
              (std::vector<std::string>{"statistic", "critical_value", "passed"}));
    const auto& point = document.at("control_points").at(0);
    EXPECT_EQ(Keys(point), (std::vector<std::string>{"number", "enabled", "weight", "four_parameter", "six_parameter"}));
    const std::vector<std::string> closure = {"dx", "dy", "length", "redundancy", "closure_if_disabled",
                                              "test_statistic", "p_value", "significant", "minimal_detectable_blunder",
                                              "weakly_checked"};
    EXPECT_EQ(Keys(point.at("four_parameter")), closure);
    EXPECT_EQ(Keys(point.at("six_parameter")), closure);
    EXPECT_EQ(Keys(point.at("/four_parameter/closure_if_disabled"_json_pointer)),
              (std::vector<std::string>{"dx", "dy", "length"}));
}

// Ghilani, Adjustment Computations, example 18.1: three points leave the
// four-parameter fit two degrees of freedom; the redundancy numbers are the
// published ones, and no point can be tested.
TEST(ResultsJson, GhilaniExampleHasRedundancyButNoTest) {
    // Testing a point takes two of the degrees of freedom, the second parameter of F(2, f - 2).
    // Here f = 2 * 3 - 4 = 2 leaves none, so the critical value and the suspect are null and
    // locatable is false.
    const json document = DocumentOf({{121.622, -128.066, 1049422.40, 51089.20},
                                      {141.228, 187.718, 1049413.95, 49659.30},
                                      {175.802, 135.728, 1049244.95, 49884.95}},
                                     TransformKind::Four);
    const json& four = document.at("four_parameter");
    EXPECT_EQ(four.at("degrees_of_freedom"), 2);
    // Two keys for one figure, compared with each other directly.
    EXPECT_EQ(four.at("sigma0_a_posteriori"), four.at("standard_error_of_unit_weight"));
    // DocumentOf got no test settings here, so this is the default alpha.
    EXPECT_EQ(four.at("alpha"), 0.05);
    EXPECT_TRUE(four.at("critical_value").is_null());
    EXPECT_TRUE(four.at("global_test").is_null());
    EXPECT_TRUE(four.at("suspect").is_null());
    EXPECT_EQ(four.at("locatable"), false);
    // The 6-parameter fit of three points, exact whatever their errors, has a
    // scale factor 1.05 parts in 1,000 from the 4-parameter one (numpy:
    // 4.514875, 4.519149 against 4.519621), which is told under either method.
    EXPECT_EQ(four.at("warnings"),
              json::array({"The 6-parameter scale factors 4.514875 and 4.519149 differ from the 4-parameter scale "
                           "factor 4.519621 by more than 1 part in 1,000: the 6-parameter fit distorts the points, "
                           "as when it absorbs a blunder."}));
    // The three numbers add up to 1.0000, half of the two degrees of freedom, as each stands for
    // both coordinates of its point.
    const double published[] = {0.0221, 0.4108, 0.5671};
    for (std::size_t i = 0; i < 3; ++i) {
        SCOPED_TRACE(i);
        const json& point = document.at("control_points").at(i).at("four_parameter");
        EXPECT_NEAR(point.at("redundancy").get<double>(), published[i], 5e-5);
        // The limit is 0.3, so the first point, at 0.0221, is the weakly checked one.
        EXPECT_EQ(point.at("weakly_checked"), published[i] < 0.3);
        // Leaving out one of three points leaves two, which still fix the four parameters, so this
        // closure exists although no test does.
        EXPECT_TRUE(point.at("closure_if_disabled").is_object());
        EXPECT_TRUE(point.at("test_statistic").is_null());
        EXPECT_TRUE(point.at("p_value").is_null());
        EXPECT_TRUE(point.at("significant").is_null());
        EXPECT_TRUE(point.at("minimal_detectable_blunder").is_number());
    }
}

// A blunder in point 7 of a grid of twenty: the suspect, significant with the
// p-value and critical value of F(2, f - 2) in closed form; every enabled
// point's closure if disabled is its closure in a real solve without it; a
// disabled point has no test.
TEST(ResultsJson, PlantedBlunderIsTheSuspectOfBothMethods) {
    // The 6 is an index from 0, so the blunder of 0.10 and -0.08 sits in the point numbered P7.
    const std::vector<test::PairCoordinates> grid = test::NoisyGrid(5, 4, {{6, 0.10, -0.08}});
    // Point 20 is disabled to have a case without test figures, which leaves 19 enabled.
    const json document = DocumentOf(grid, TransformKind::Four, {20});
    for (const auto& [key, parameters] : {std::pair<std::string, int>{"four_parameter", 4}, {"six_parameter", 6}}) {
        SCOPED_TRACE(key);
        const json& method = document.at(key);
        // 38 equations less the parameters: 34 for the four-parameter fit and 32 for the
        // six-parameter one.
        const int f = 2 * 19 - parameters;
        EXPECT_EQ(method.at("degrees_of_freedom"), f);
        EXPECT_EQ(method.at("suspect"), "P7");
        EXPECT_EQ(method.at("locatable"), true);
        const double d = f - 2;
        // The alpha of 0.05 is shared among the 19 points tested. For four parameters d = 32, and
        // 16 * ((0.05 / 19)^(-1/16) - 1) is about 7.19.
        const double critical = d / 2 * (std::pow(0.05 / 19, -2 / d) - 1);
        ExpectClose(method.at("critical_value"), critical);

        const json& suspect = document.at("control_points").at(6).at(key);
        const double t = suspect.at("test_statistic").get<double>();
        EXPECT_GT(t, critical);
        // The upper tail of F(2, d) at t. Putting the critical value in for t gives back 0.05 /
        // 19, so this formula and the one above are inverses.
        ExpectClose(suspect.at("p_value"), std::pow(1 + 2 * t / d, -d / 2));
        EXPECT_EQ(suspect.at("significant"), true);
        // The neighbour P6 takes up part of the blunder through the fit but must stay below the
        // limit.
        EXPECT_EQ(document.at("control_points").at(5).at(key).at("significant"), false);

        for (int n : {1, 7, 12}) {
            SCOPED_TRACE(n);
            // A separate solve with n disabled as well. There the point's closure is measured from
            // a fit without it, which is what closure_if_disabled foretells from the one solve.
            const json resolved = DocumentOf(grid, TransformKind::Four, {20, n});
            const json& expected = resolved.at("control_points").at(n - 1).at(key);
            const json& ifDisabled = document.at("control_points").at(n - 1).at(key).at("closure_if_disabled");
            for (const char* component : {"dx", "dy", "length"})
                EXPECT_NEAR(ifDisabled.at(component).get<double>(), expected.at(component).get<double>(), 1e-8)
                    << component;
        }

        // Index 19 is point number 20, the one disabled above.
        const json& disabled = document.at("control_points").at(19).at(key);
        for (const char* figure : {"redundancy", "closure_if_disabled", "test_statistic", "p_value", "significant",
                                   "minimal_detectable_blunder", "weakly_checked"})
            EXPECT_TRUE(disabled.at(figure).is_null()) << figure;
    }
}

// The digits of a JSON number before its exponent, without sign, point or leading zeros.
std::size_t SignificantDigits(const json& number) {
    // A text of 0.0026 becomes the digits 00026, of which the last two count. The exponent is cut
    // off first, or its digits would be counted as well.
    std::string text = number.dump();
    text = text.substr(0, text.find_first_of("eE"));
    std::erase_if(text, [](char c) { return c < '0' || c > '9'; });
    // For a text of zeros alone the search finds nothing and returns npos; min turns that into the
    // length, and the result is 0.
    return text.size() - std::min(text.find_first_not_of('0'), text.size());
}

// p-values and critical values come from the C library's pow, exp and log,
// whose last bits differ between systems: the document gives them to ten
// significant digits, so that it is the same everywhere.
TEST(ResultsJson, TailsOfTheTestsHaveTenSignificantDigits) {
    // No point is disabled, so each control point must have a p-value.
    const json document = DocumentOf(test::NoisyGrid(5, 4, {{6, 0.10, -0.08}}), TransformKind::Four, {});
    for (const char* key : {"four_parameter", "six_parameter"}) {
        SCOPED_TRACE(key);
        // An upper bound and not an exact count, since trailing zeros of a rounded value are not
        // written.
        EXPECT_LE(SignificantDigits(document.at(key).at("critical_value")), 10u);
        for (const json& point : document.at("control_points")) {
            ASSERT_TRUE(point.at(key).at("p_value").is_number()) << point;
            EXPECT_LE(SignificantDigits(point.at(key).at("p_value")), 10u) << point.at(key).at("p_value");
        }
    }
}

// With an a-priori sigma the global test compares W / sigma^2, W worked out
// from the document's closures, with chi-square(f); alpha is the one set.
// The noise of 3 mm passes against 5 mm and fails against 1 mm.
TEST(ResultsJson, SigmaAddsTheGlobalTest) {
    for (const auto& [sigma, passed] : {std::pair{0.005L, true}, std::pair{0.001L, false}}) {
        SCOPED_TRACE(static_cast<double>(sigma));
        const json document = DocumentOf(test::NoisyGrid(4, 3), TransformKind::Four, {},
                                         FitTestSettings{static_cast<double>(sigma), 0.01});
        // Twelve points give 24 equations and, less four parameters, the 20 degrees of freedom
        // used below.
        const json& four = document.at("four_parameter");
        EXPECT_EQ(four.at("alpha"), 0.01);
        long double W = 0;
        for (const json& point : document.at("control_points")) {
            const long double length = point.at("/four_parameter/length"_json_pointer).get<double>();
            // Weighting is off, so W is the plain sum of the squared closure lengths.
            W += length * length;
        }
        const json& global = four.at("global_test");
        ASSERT_TRUE(global.is_object()) << global;
        ExpectClose(global.at("statistic"), W / (sigma * sigma));
        // chi-square(20) at 0.01: 37.566 (NIST/SEMATECH e-Handbook, table 1.3.6.7.4).
        EXPECT_NEAR(global.at("critical_value").get<double>(), 37.566, 5e-4);
        // The critical value is the same in both rounds; sigma changes the statistic alone, which
        // is 25 times larger for 1 mm than for 5 mm.
        EXPECT_EQ(global.at("passed"), passed);
    }
}

// Target X and Y swapped: the six-parameter fit is a mirror image.
TEST(ResultsJson, WarningsAreListedWithTheirMethod) {
    std::vector<test::PairCoordinates> pairs = test::NoisyGrid(3, 3);
    // Exchanging the two target axes reverses the orientation. Six parameters can follow that,
    // whereas a rotation with one scale cannot.
    for (test::PairCoordinates& p : pairs) std::swap(p.xTarget, p.yTarget);
    const json document = DocumentOf(pairs, TransformKind::Six);
    const json& warnings = document.at("/six_parameter/warnings"_json_pointer);
    ASSERT_EQ(warnings.size(), 1u) << warnings;
    EXPECT_NE(warnings[0].get<std::string>().find("mirror image"), std::string::npos) << warnings;
}

// The warnings on the files loaded (readings merged far apart) come first,
// under both methods.
TEST(ResultsJson, WarningsOnTheFilesLoadedAreListedUnderBothMethods) {
    std::vector<test::PairCoordinates> pairs = test::NoisyGrid(3, 3);
    for (test::PairCoordinates& p : pairs) std::swap(p.xTarget, p.yTarget);
    AppState state = StateWithPairs(pairs);
    // The last byte is a Latin-1 letter, so this also shows that the load warnings are converted
    // to UTF-8.
    state.session.LoadWarnings = {"Warning: the readings of b.csv merged into 3 source points lie farther apart \xE0"};
    SolveTransformation(state.session, state.setup, state.analysis);
    state.setup.TransformMethod = TransformKind::Six;
    const json document = Document(state);
    const std::string merged = "Warning: the readings of b.csv merged into 3 source points lie farther apart \u00e0";
    EXPECT_EQ(document.at("/four_parameter/warnings/0"_json_pointer), merged);
    const json& six = document.at("/six_parameter/warnings"_json_pointer);
    // The load warning and the one on the mirror image, in that order; the first does not displace
    // the second.
    ASSERT_EQ(six.size(), 2u) << six;
    EXPECT_EQ(six[0], merged);
    EXPECT_NE(six[1].get<std::string>().find("mirror image"), std::string::npos) << six;
}

TEST(ResultsJson, SnoopingStepsFollowTheControlPoints) {
    AppState state = StateWithPairs(test::NoisyGrid(4, 3));
    SolveTransformation(state.session, state.setup, state.analysis);
    // No search and a search without steps are different things: null here, and an empty array at
    // the end of the test.
    EXPECT_TRUE(Document(state).at("snooping").is_null());
    // The leading 6 and 2 do not appear in the document, which names the points by their number
    // texts. A step without a T keeps its key, with null as the value.
    state.search = BlunderSearch{{{6, "7", 45.25, 9.5}, {2, "3", std::nullopt, 8.75}}};
    const std::string text = ResultsJson(state.session, state.setup, state.analysis, state.search);
    EXPECT_TRUE(text.ends_with("  \"snooping\": [\n    {\n      \"point\": \"7\",\n      \"T\": 45.25,\n"
                               "      \"critical_value\": 9.5\n    },\n    {\n      \"point\": \"3\",\n"
                               "      \"T\": null,\n      \"critical_value\": 8.75\n    }\n  ],\n"
                               "  \"coverage\": null,\n  \"transformed_points\": null\n}\n"))
        << text;
    state.search = BlunderSearch{};
    EXPECT_EQ(json::parse(ResultsJson(state.session, state.setup, state.analysis, state.search)).at("snooping"), json::array());
}

// The five pairs and a point far from them, transformed with the four
// parameters. Expected values: the independent computation in exact
// rationals of tests/transform/parameter_covariance_test.cpp (s0-scaled,
// unweighted), the point at (3000, 500).
TEST(ResultsJson, StandardErrorsAndCoverageOfTheTransformedPoints) {
    AppState state = StateWithPairs(test::FivePairs);
    // Appended behind the five control sources, so FAR gets index 6 in SourcePoints, which is
    // where its transformed X is read below.
    test::AppendPoint(state.session.SourcePoints, "FAR", 3000, 500);
    test::AppendPoint(state.session.SourcePoints, "MID", 1500, 1500);
    state.setup.TransformMethod = TransformKind::Four;
    SolveTransformation(state.session, state.setup, state.analysis);
    // Needs the solved parameters, so it follows the solve. It puts the results into SourcePoints,
    // overwriting the coordinates given above.
    ASSERT_TRUE(TransformPoints(state.session, state.setup, state.analysis));
    const std::string text = ResultsJson(state.session, state.setup, state.analysis, state.search);
    // The points' array, written apart, reads as the whole document's dump.
    EXPECT_EQ(nlohmann::ordered_json::parse(text).dump(2) + '\n', text);
    // A second parse into the plain type, as the lookups below do not depend on key order.
    const json document = json::parse(text);
    const json& errors = document.at("/four_parameter/parameter_standard_errors"_json_pointer);
    EXPECT_NEAR(errors.at("a0").get<double>(), 0.020671300380665936, 1e-12);
    EXPECT_NEAR(errors.at("b1").get<double>(), 9.3141675570026686e-06, 1e-15);
    // The test settings hold no sigma, so the errors are scaled by the one estimated from the
    // closures.
    EXPECT_EQ(errors.at("scaled_by"), "sigma0_a_posteriori");
    // The object lists the parameters of its own method; a2 and b2 belong to the six-parameter
    // fit.
    EXPECT_FALSE(errors.contains("a2"));
    EXPECT_TRUE(document.at("/six_parameter/parameter_standard_errors/b2"_json_pointer).is_number());
    const json& points = document.at("transformed_points");
    ASSERT_EQ(points.size(), 2u) << points;  // the control points take their targets' coordinates
    EXPECT_EQ(points[0].at("number"), "FAR");
    EXPECT_EQ(points[0].at("x").get<double>(), state.session.SourcePoints[6].X[0]);
    EXPECT_NEAR(points[0].at("/standard_error/x"_json_pointer).get<double>(), 0.017705539247431221, 1e-12);
    // FAR, at (3000, 500), lies outside the area of the enabled control points, and MID, at (1500,
    // 1500), inside it.
    EXPECT_FALSE(points[0].at("inside_control_area").get<bool>());
    EXPECT_TRUE(points[1].at("inside_control_area").get<bool>());
    // No point carried: an empty array.
    AppState controlOnly = StateWithPairs(test::FivePairs);
    controlOnly.setup.TransformMethod = TransformKind::Four;
    SolveTransformation(controlOnly.session, controlOnly.setup, controlOnly.analysis);
    ASSERT_TRUE(TransformPoints(controlOnly.session, controlOnly.setup, controlOnly.analysis));
    // The points were transformed, so the result is an empty list and not the null written when no
    // transformation has run.
    EXPECT_EQ(Document(controlOnly).at("transformed_points"), json::array());
    // Both sides are parsed values, so the order of the keys and the line break in the literal
    // play no part. One point of two is outside, hence the singular verb in the warning.
    EXPECT_EQ(document.at("coverage"),
              json::parse(R"({"transformed_count": 2, "outside_count": 1, "first_outside": ["FAR"], "warning":
                 "1 of 2 transformed points lies outside the area of the enabled control points; the transformation is extrapolated there: FAR."})"));
}

}  // namespace
}  // namespace qv
