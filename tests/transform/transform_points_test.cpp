// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: the Quorvel developers

#include <gtest/gtest.h>

#include <vector>

#include "core/app_state.h"
#include "core/session.h"
#include "core/settings_mode.h"
#include "support/control_pairs.h"
#include "transform/control_points.h"
#include "transform/solver.h"
#include "transform/transform_points.h"

namespace qv {
namespace {

using test::AppendPoint;

// Source: 1, 2 (pair switched off), 3 (source only), 4, 5 (an elevation
// only: X and Y of 0, no position); target: 1, 2, 4, 9 (target only). Parameters chosen so that every result is a whole number:
// four X = 2x + 100 - y, Y = x + 50 + 2y; six X = 2x + 1 + 3y, Y = 5x + 4 + 6y.
class TransformPointsTest : public ::testing::Test {
protected:
    AppState state;

    // SetUp and not a constructor, because ASSERT_TRUE returns from the function on failure, which
    // a constructor does not allow.
    void SetUp() override {
        AppendPoint(state.session.SourcePoints, "1", 10, 20, 5.5);
        AppendPoint(state.session.SourcePoints, "2", 30, 40, 6.5);
        AppendPoint(state.session.SourcePoints, "3", 50, 60, 7.5);
        AppendPoint(state.session.SourcePoints, "4", 70, 80, 8.5);
        AppendPoint(state.session.SourcePoints, "5", 0, 0, 812.33);
        state.session.SourcePoints[5].HorizontalShotCount = 0;
        AppendPoint(state.session.TargetPoints, "1", 1000, 2000, 1);
        AppendPoint(state.session.TargetPoints, "2", 3000, 4000, 2);
        AppendPoint(state.session.TargetPoints, "4", 7000, 8000, 4);
        AppendPoint(state.session.TargetPoints, "9", 9, 9, 9);
        // Pairs are formed from numbers found on both sides: points 1, 2 and 4 become pairs 1, 2
        // and 3. The call below therefore switches off point 2, which keeps its target point but
        // no longer counts as control.
        BuildControlPoints(state.session);
        ASSERT_TRUE(DisableControlPoint(state.session, 2));
        // A second reading of point 1, which the transformation leaves alone.
        state.session.SourcePoints[1].X.push_back(11);
        state.session.SourcePoints[1].Y.push_back(21);
        state.session.SourcePoints[1].Elevation.push_back(5.25);
        state.session.SourcePoints[1].ShotCount = 2;

        FourParameterSolution& four = state.analysis.Parameters.FourParameter;
        // Set by hand, with no solve, so the expected values do not depend on the solver. Point 1
        // at (10, 20) gives X = 20 + 100 - 20 = 100 and Y = 10 + 50 + 40 = 100.
        four.a0 = 100, four.a1 = 2, four.b0 = 50, four.b1 = 1, four.Available = true;
        SixParameterSolution& six = state.analysis.Parameters.SixParameter;
        // Point 1 gives X = 20 + 1 + 60 = 81 and Y = 50 + 4 + 120 = 174.
        six.a0 = 1, six.a1 = 2, six.a2 = 3, six.b0 = 4, six.b1 = 5, six.b2 = 6, six.Available = true;
    }

    // Points count from one and the vector from zero. Only the first reading is compared, and with
    // == because all the values are whole numbers.
    void ExpectSource(const std::vector<PlanePoint>& expected) const {
        for (int i = 1; i <= 4; ++i) {
            const PointRecord& point = state.session.SourcePoints[i];
            EXPECT_EQ(point.X[0], expected[static_cast<std::size_t>(i - 1)].X) << "point " << i;
            EXPECT_EQ(point.Y[0], expected[static_cast<std::size_t>(i - 1)].Y) << "point " << i;
        }
    }

    // The counterpart of ExpectSource: everything it compares, from later readings and elevations
    // to the target points, must equal the state before.
    void ExpectUntouchedExceptSlotZero(const AppState& before) const {
        for (int i = 1; i <= 4; ++i) {
            const PointRecord& point = state.session.SourcePoints[i];
            const PointRecord& was = before.session.SourcePoints[i];
            EXPECT_EQ(point.PointNumber, was.PointNumber);
            EXPECT_EQ(point.Elevation, was.Elevation);
            EXPECT_EQ(point.IsControl, was.IsControl);
            EXPECT_EQ(point.Next, was.Next);
            // Skips slot 0, the one a transformation may change. Points with a single reading
            // compare as empty; the range needs at least one reading to be valid.
            EXPECT_EQ(std::vector<double>(point.X.begin() + 1, point.X.end()),
                      std::vector<double>(was.X.begin() + 1, was.X.end()));
            EXPECT_EQ(std::vector<double>(point.Y.begin() + 1, point.Y.end()),
                      std::vector<double>(was.Y.begin() + 1, was.Y.end()));
        }
        for (int i = 1; i <= 4; ++i) {
            EXPECT_EQ(state.session.TargetPoints[i].X, before.session.TargetPoints[i].X);
            EXPECT_EQ(state.session.TargetPoints[i].Y, before.session.TargetPoints[i].Y);
            EXPECT_EQ(state.session.TargetPoints[i].IsControl, before.session.TargetPoints[i].IsControl);
        }
    }
};

struct TransformCase {
    TransformKind method;
    // When false, an enabled control point takes the coordinates of its target point; when true,
    // it is transformed like the rest.
    bool transformControlPoints;
    std::vector<PlanePoint> expected;  // source points 1 to 4
};

// Points 1 and 4 are the enabled control points, so only they differ between false and true. Point
// 2, whose pair is off, and point 3, which has no target, are transformed either way: under Six,
// point 2 at (30, 40) gives 60 + 1 + 120 = 181 and 150 + 4 + 240 = 394.
const TransformCase TransformCases[] = {
    {TransformKind::Four, false, {{1000, 2000}, {120, 160}, {140, 220}, {7000, 8000}}},
    {TransformKind::Four, true, {{100, 100}, {120, 160}, {140, 220}, {160, 280}}},
    {TransformKind::Six, false, {{1000, 2000}, {181, 394}, {281, 614}, {7000, 8000}}},
    {TransformKind::Six, true, {{81, 174}, {181, 394}, {281, 614}, {381, 834}}},
};

TEST_F(TransformPointsTest, EachKindOfPointByMethodAndSetting) {
    const AppState original = state;
    for (const auto& c : TransformCases) {
        // Packs the case into one number for the failure message: the method times ten, plus 1
        // when control points are transformed too.
        SCOPED_TRACE(static_cast<int>(c.method) * 10 + c.transformControlPoints);
        // Starts each case from unmoved points, so this test says nothing about repeated
        // transformations; the next one leaves this step out on purpose.
        state = original;
        state.setup.TransformMethod = c.method;
        state.setup.TransformControlPoints = c.transformControlPoints;
        EXPECT_TRUE(TransformPoints(state.session, state.setup, state.analysis));
        ExpectSource(c.expected);
        ExpectUntouchedExceptSlotZero(original);
        // Point 5 has no place to carry: it keeps none, not the image of the
        // origin (a0, b0).
        EXPECT_EQ(state.session.SourcePoints[5].X[0], 0.0);
        EXPECT_EQ(state.session.SourcePoints[5].Y[0], 0.0);
    }
}

// Each transformation of the points starts from their positions as read,
// whatever transformed them before; the positions as read come back when
// the job returns to Settings mode (a load).
TEST_F(TransformPointsTest, EveryTransformationStartsFromThePositionsAsRead) {
    const AppState original = state;
    // The second round lets the first case follow the last one too. If the moved positions were
    // used as input, point 2 under Four would go from (120, 160) on to (180, 490) instead of
    // staying at (120, 160).
    for (int round = 0; round < 2; ++round)
        for (const auto& c : TransformCases) {
            SCOPED_TRACE(static_cast<int>(c.method) * 10 + c.transformControlPoints);
            state.setup.TransformMethod = c.method;
            state.setup.TransformControlPoints = c.transformControlPoints;
            EXPECT_TRUE(TransformPoints(state.session, state.setup, state.analysis));
            EXPECT_TRUE(state.session.PointsTransformed);
            ExpectSource(c.expected);
            ExpectUntouchedExceptSlotZero(original);
        }
    // Undoes the move and clears the flag, so the points are again as they were read in.
    ReturnToSettingsMode(state.session, state.report);
    EXPECT_FALSE(state.session.PointsTransformed);
    ExpectSource({{10, 20}, {30, 40}, {50, 60}, {70, 80}});
    ExpectUntouchedExceptSlotZero(original);
}

TEST_F(TransformPointsTest, UnavailableOrUnchosenMethodChangesNothing) {
    const AppState original = state;
    // The four-parameter solution stays available, so None has to fail because no method is chosen
    // and not for lack of a solution.
    state.analysis.Parameters.SixParameter.Available = false;
    for (TransformKind method : {TransformKind::Six, TransformKind::None}) {
        state.setup.TransformMethod = method;
        EXPECT_FALSE(TransformPoints(state.session, state.setup, state.analysis));
        ExpectSource({{10, 20}, {30, 40}, {50, 60}, {70, 80}});
    }
    // ExpectSource has covered the first readings; this covers the rest of the points.
    ExpectUntouchedExceptSlotZero(original);
}

// A transformed enabled control point differs from its target point by
// exactly its closure error.
TEST(TransformPoints, TransformedControlPointsLeaveTheirClosureErrors) {
    for (TransformKind method : {TransformKind::Four, TransformKind::Six}) {
        AppState state = test::StateWithPairs({{1000.5, 2000.25, 3105.12, 812.77},
                                               {1520.75, 2100.5, 3624.98, 921.03},
                                               {1210.25, 2630.75, 3301.4, 1440.6},
                                               {1702.5, 2480.125, 3790.91, 1297.35}});
        state.setup.TransformMethod = method;
        // Without this, enabled control points would take their target positions and the
        // differences below would all be 0.
        state.setup.TransformControlPoints = true;
        SolveTransformation(state.session, state.setup, state.analysis);
        std::vector<ClosureErrors> closures;
        // All four pairs are enabled, so solver point j is pair j and the closures can be looked
        // up by the same number.
        for (int j = 1; j <= 4; ++j) closures.push_back(ComputeClosureErrors(state.analysis, j));
        ASSERT_TRUE(TransformPoints(state.session, state.setup, state.analysis));
        for (int j = 1; j <= 4; ++j) {
            const ClosureErrors& e = closures[static_cast<std::size_t>(j - 1)];
            const double dX = state.session.TargetPoints[j].X[0] - state.session.SourcePoints[j].X[0];
            const double dY = state.session.TargetPoints[j].Y[0] - state.session.SourcePoints[j].Y[0];
            // Compared with == and not with a tolerance: closure errors and transformed points
            // must come from the same arithmetic in the same order. Regrouping the terms in one of
            // them can change the last bit and fail this test.
            EXPECT_EQ(dX, method == TransformKind::Four ? e.dX4 : e.dX6) << j;
            EXPECT_EQ(dY, method == TransformKind::Four ? e.dY4 : e.dY6) << j;
        }
    }
}

}  // namespace
}  // namespace qv
