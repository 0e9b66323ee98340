// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: the Quorvel developers

#include <gtest/gtest.h>

#include <cmath>
#include <random>
#include <string>
#include <vector>

#include "core/app_state.h"
#include "support/control_pairs.h"
#include "transform/control_area.h"
#include "transform/control_points.h"
#include "transform/coverage.h"
#include "transform/solver.h"
#include "transform/transform_points.h"

namespace qv {
namespace {

struct AreaCase {
    const char* name;
    std::vector<PlanePoint> controls;
    PlanePoint point;
    bool inside;
};

// By hand: the square 0..100 has the diameter 100 sqrt(2), widened by
// 14.142; the segment (0,0)-(100,0) by 10, with half circles at its ends.
// The arcs are drawn as chords of 5 degrees, which lie at most
// 14.142 (1 - cos 2.5 deg) = 0.013 inside the true circle.
const std::vector<AreaCase> AreaCases = {
    {"square centre", {{0, 0}, {100, 0}, {100, 100}, {0, 100}, {50, 50}}, {50, 50}, true},
    {"square, 10 right", {{0, 0}, {100, 0}, {100, 100}, {0, 100}}, {110, 50}, true},
    {"square, 14.1 left", {{0, 0}, {100, 0}, {100, 100}, {0, 100}}, {-14.1, 50}, true},
    {"square, 15 right", {{0, 0}, {100, 0}, {100, 100}, {0, 100}}, {115, 50}, false},
    {"square, 14.2 below", {{0, 0}, {100, 0}, {100, 100}, {0, 100}}, {50, -14.2}, false},
    {"square corner, 12.7 out", {{0, 0}, {100, 0}, {100, 100}, {0, 100}}, {109, 109}, true},
    {"square corner, 15.6 out", {{0, 0}, {100, 0}, {100, 100}, {0, 100}}, {111, 111}, false},
    {"segment, beside", {{0, 0}, {100, 0}}, {50, 9.9}, true},
    {"segment, farther", {{0, 0}, {100, 0}}, {50, -10.1}, false},
    {"segment, end cap", {{0, 0}, {100, 0}}, {-7, 7}, true},
    {"segment, beyond its cap", {{0, 0}, {100, 0}}, {-7.1, 7.1}, false},
    {"segment of three", {{0, 0}, {50, 0}, {100, 0}}, {107, 0}, true},
    {"one place, there", {{5, 5}, {5, 5}}, {5, 5}, true},
    {"one place, beside", {{5, 5}, {5, 5}}, {5, 5.001}, false},
    {"no control", {}, {0, 0}, false},
};

TEST(ControlAreaTest, WidenedHullHoldsThePointsNearTheControl) {
    for (const AreaCase& c : AreaCases) {
        EXPECT_EQ(ControlArea(c.controls).Contains(c.point), c.inside) << c.name;
    }
}

// A hull of many corners: the binary search agrees with a test of every edge.
TEST(ControlAreaTest, BinarySearchAgreesWithEveryEdge) {
    std::mt19937 random(29);
    std::uniform_real_distribution<double> angle(0.0, 6.283185307179586);
    std::uniform_real_distribution<double> spread(-1500.0, 1500.0);
    std::vector<PlanePoint> controls;
    for (int i = 0; i < 2000; ++i) {
        const double a = angle(random);
        controls.push_back({1000 * std::cos(a) + 2'000'000, 700 * std::sin(a) + 600'000});
    }
    const ControlArea area(controls);
    const std::vector<PlanePoint>& c = area.Corners();
    ASSERT_GT(c.size(), 100U);
    for (int i = 0; i < 20000; ++i) {
        const PlanePoint p{spread(random) + 2'000'000, spread(random) + 600'000};
        bool inside = true;
        for (std::size_t k = 0; k < c.size(); ++k) {
            const PlanePoint a = c[k];
            const PlanePoint b = c[(k + 1) % c.size()];
            if ((b.X - a.X) * (p.Y - a.Y) - (b.Y - a.Y) * (p.X - a.X) < 0) inside = false;
        }
        ASSERT_EQ(area.Contains(p), inside) << p.X << ' ' << p.Y;
    }
}

TEST(ControlAreaTest, DiameterOfTheHull) {
    EXPECT_DOUBLE_EQ(HullDiameter(ConvexHull({{0, 0}, {3, 0}, {3, 4}, {0, 4}, {1, 1}})), 5.0);
    EXPECT_DOUBLE_EQ(HullDiameter(ConvexHull({{0, 0}, {10, 1}, {5, 2}, {6, -1}})), std::hypot(10.0, 1.0));
    EXPECT_EQ(ConvexHull({{0, 0}, {1, 1}, {2, 2}}).size(), 2U);
}

struct WarningCase {
    Coverage coverage;
    std::string expected;
};

TEST(CoverageTest, WarningCountsAndNamesTheFirstOutside) {
    const std::vector<WarningCase> cases = {
        {{1297, 1037, {"2001", "2002", "2003", "2004", "2005"}},
         "1,037 of 1,297 transformed points lie outside the area of the enabled control points; the "
         "transformation is extrapolated there: 2001, 2002, 2003, 2004, 2005 and 1,032 more."},
        {{12, 1, {"7"}},
         "1 of 12 transformed points lies outside the area of the enabled control points; the "
         "transformation is extrapolated there: 7."},
        {{1'000'000, 0, {}}, ""},
    };
    for (const WarningCase& c : cases) EXPECT_EQ(CoverageWarning(c.coverage), c.expected);
}

// Control at the corners of a square 0..100 (the fourth disabled, so the
// area is a triangle widened by 14.142), and points inside, near, far and
// without a position; a second transform must not change the count.
TEST(CoverageTest, CountsTheTransformedPointsOutsideTheEnabledControl) {
    AppState state = test::StateWithPairs(
        {{0, 0, 1000, 1000}, {100, 0, 1100, 1000}, {0, 100, 1000, 1100}, {100, 100, 1100, 1100}});
    ASSERT_TRUE(DisableControlPoint(state.session, 4));
    test::AppendPoint(state.session.SourcePoints, "in", 20, 20);
    test::AppendPoint(state.session.SourcePoints, "near", 50, -10);
    test::AppendPoint(state.session.SourcePoints, "far", 90, 90);   // beyond the triangle's hypotenuse by 56.6
    test::AppendPoint(state.session.SourcePoints, "off", 500, 0);
    test::AppendPoint(state.session.SourcePoints, "none", 0, 0);
    state.session.SourcePoints[state.session.SourcePoints.Count()].HorizontalShotCount = 0;
    state.setup.TransformMethod = TransformKind::Four;
    SolveTransformation(state.session, state.setup, state.analysis);
    ASSERT_TRUE(TransformPoints(state.session, state.setup, state.analysis));
    for (int pass = 0; pass < 2; ++pass) {
        const Coverage coverage = CoverageOf(state.session, state.setup, state.analysis);
        // Transformed: the disabled control point P4 (no longer control), in, near, far, off.
        EXPECT_EQ(coverage.TransformedCount, 5U);
        EXPECT_EQ(coverage.OutsideCount, 3U);
        EXPECT_EQ(coverage.FirstOutside, (std::vector<std::string>{"P4", "far", "off"}));
        ASSERT_TRUE(TransformPoints(state.session, state.setup, state.analysis));
    }
}

// A saved transformation applied to points of the wrong system, or far from
// its control, is told: the points are tested against the area of the saved
// control points (a 100 ft square, widened by a tenth of its diagonal, 14.1),
// forward as read and inverse as carried back; a file without control
// positions counts nothing.
TEST(CoverageTest, AnAppliedTransformationCountsThePointsOutsideItsControl) {
    SavedTransformation saved;
    for (const PlanePoint corner : {PlanePoint{0, 0}, PlanePoint{100, 0}, PlanePoint{0, 100}, PlanePoint{100, 100}})
        saved.ControlPoints.push_back({"c", 1.0, {}, corner});
    AppState state;
    test::AppendPoint(state.session.SourcePoints, "in", 50, 50);
    test::AppendPoint(state.session.SourcePoints, "edge", 110, 50);  // 10 beyond the square, within 14.1
    test::AppendPoint(state.session.SourcePoints, "grid", 2'095'000, 715'000);
    test::AppendPoint(state.session.SourcePoints, "none", 0, 0);
    state.session.SourcePoints[4].HorizontalShotCount = 0;
    for (const ApplyDirection direction : {ApplyDirection::Forward, ApplyDirection::Inverse}) {
        const Coverage coverage = AppliedCoverageOf(state.session, saved, direction);
        EXPECT_EQ(coverage.TransformedCount, 3U);
        EXPECT_EQ(coverage.OutsideCount, 1U);
        EXPECT_EQ(coverage.FirstOutside, std::vector<std::string>{"grid"});
    }
    for (SavedControlPoint& point : saved.ControlPoints) point.Source.reset();
    EXPECT_EQ(AppliedCoverageOf(state.session, saved, ApplyDirection::Forward).OutsideCount, 0U);
}

}  // namespace
}  // namespace qv
