// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: the Quorvel developers

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <vector>

#include "transform/control_geometry.h"

namespace qv {
namespace {

// Points at along and across a line through (5000, 10000) at 30 degrees.
std::vector<WeightedPosition> AlongLine(const std::vector<std::pair<double, double>>& alongAcross) {
    const double c = std::cos(std::numbers::pi / 6), s = std::sin(std::numbers::pi / 6);
    std::vector<WeightedPosition> points;
    for (const auto& [along, across] : alongAcross)
        points.push_back({5000.0 + along * c - across * s, 10000.0 + along * s + across * c, 1.0});
    return points;
}

SpreadMoments MomentsOf(const std::vector<WeightedPosition>& points) {
    double W = 0.0, x = 0.0, y = 0.0;
    for (const WeightedPosition& p : points) {
        W += p.weight;
        x += p.weight * p.x;
        y += p.weight * p.y;
    }
    SpreadMoments m;
    for (const WeightedPosition& p : points) {
        m.xx += p.weight * (p.x - x / W) * (p.x - x / W);
        m.yy += p.weight * (p.y - y / W) * (p.y - y / W);
        m.xy += p.weight * (p.x - x / W) * (p.y - y / W);
    }
    return m;
}

// Five points along 450 feet, up to 0.3 off the line; the sixth 200 off it.
const std::vector<std::pair<double, double>> FiveOnALine = {
    {0, 0.3}, {112.5, -0.2}, {225, 0.1}, {337.5, -0.3}, {450, 0.2}};

TEST(ControlGeometry, TheSpreadRatioIsTheAcrossOverTheAlongSpreadWhateverTheTurn) {
    struct Case {
        std::vector<WeightedPosition> points;
        double ratio;  // sqrt of the principal moments' quotient, by hand or numpy
    } const cases[] = {
        // A 300 by 400 rectangle: moments 4 * 150^2 and 4 * 200^2.
        {{{0, 0, 1}, {300, 0, 1}, {300, 400, 1}, {0, 400, 1}}, 0.75},
        {AlongLine({{0, -150}, {0, 150}, {400, 150}, {400, -150}}), 0.75},
        {AlongLine({{0, 0}, {100, 0}, {250, 0}, {450, 0}}), 0.0},
        {AlongLine(FiveOnALine), 0.0014305},
        {{{7, 7, 1}, {7, 7, 2}, {7, 7, 1}}, 0.0},
    };
    for (const Case& c : cases) EXPECT_NEAR(SpreadRatio(MomentsOf(c.points)), c.ratio, 1e-6);
}

TEST(ControlGeometry, OneLineTakesNoSixParameterFitAndAlmostOneLineAWarning) {
    std::vector<std::pair<double, double>> offLine = FiveOnALine;
    offLine.push_back({225, 200});
    std::vector<std::pair<double, double>> rounding = {{0, 0}, {150, 1e-7}, {300, -1e-7}, {450, 0}};
    struct Case {
        const char* name;
        std::vector<WeightedPosition> points;
        bool onOneLine;
        bool almostOnOneLine;
    } const cases[] = {
        {"rectangle", AlongLine({{0, -150}, {0, 150}, {400, 150}, {400, -150}}), false, false},
        {"exactly on a line", AlongLine({{0, 0}, {100, 0}, {250, 0}, {450, 0}}), true, true},
        {"a line within rounding", AlongLine(rounding), true, true},
        {"up to 0.3 off a 450 ft line", AlongLine(FiveOnALine), false, true},
        // The whole spreads widely (ratio about 0.5), but without the sixth
        // point the rest lie almost on one line.
        {"one point 200 off the line", AlongLine(offLine), false, true},
        // Three points always lie on one line without one of them.
        {"triangle", AlongLine({{0, 0}, {450, 0}, {225, 200}}), false, false},
        {"four points, one off the line", AlongLine({{0, 0}, {150, 0.1}, {450, 0}, {225, 200}}), false, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(OnOneLine(MomentsOf(c.points)), c.onOneLine);
        EXPECT_EQ(AlmostOnOneLine(c.points), c.almostOnOneLine);
    }
}

// Weights count: a point of little weight counts as hardly there. The
// centre of a square weighted from a millionth to a million leaves it a
// square; a corner of a millionth leaves the other three corners and the
// centre, of which all but one corner lie on a diagonal.
TEST(ControlGeometry, WeightsCountInTheGeometry) {
    struct Case {
        std::size_t point;
        double weight;
        bool almostOnOneLine;
    } const cases[] = {{4, 1e-6, false}, {4, 1.0, false}, {4, 1e6, false}, {0, 1e6, false}, {0, 1e-6, true}};
    for (const Case& c : cases) {
        std::vector<WeightedPosition> square = AlongLine({{0, 0}, {300, 0}, {300, 300}, {0, 300}, {150, 150}});
        square[c.point].weight = c.weight;
        EXPECT_EQ(AlmostOnOneLine(square), c.almostOnOneLine) << c.point << " " << c.weight;
    }
}

}  // namespace
}  // namespace qv
