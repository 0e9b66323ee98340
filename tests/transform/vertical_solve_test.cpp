// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: the Quorvel developers

#include <gtest/gtest.h>

#include <string>

#include "core/app_state.h"
#include "core/source_positions.h"
#include "report/apply_transformation.h"
#include "report/compute_report.h"
#include "support/control_pairs.h"
#include "transform/control_points.h"

namespace qv {
namespace {

// The site: a source grid shifted by (1000, 2000) into the target, whose
// heights follow dH = 0.5 + 20 ppm (N - 2100) - 10 ppm (E - 1100) exactly,
// the origin being the first vertical control point's transformed position.
// P5 is a benchmark: levelled in the target, without a position there.
double SiteHeightDifference(double e, double n) { return 0.5 + 20e-6 * (n - 2100) - 10e-6 * (e - 1100); }

AppState HeightSite() {
    AppState state;
    const struct {
        const char* number;
        double x, y, h;
        bool targetPosition;
    } points[] = {{"P1", 100, 100, 100, true},  {"P2", 600, 120, 102, true}, {"P3", 580, 640, 104, true},
                  {"P4", 90, 610, 106, true},   {"P5", 400, 300, 103, false}};
    for (const auto& p : points) {
        test::AppendPoint(state.session.SourcePoints, p.number, p.x, p.y, p.h);
        const double e = p.x + 1000, n = p.y + 2000;
        test::AppendPoint(state.session.TargetPoints, p.number, p.targetPosition ? e : 0, p.targetPosition ? n : 0,
                          p.h + SiteHeightDifference(e, n));
        if (!p.targetPosition) state.session.TargetPoints[state.session.TargetPoints.Count()].HorizontalShotCount = 0;
    }
    test::AppendPoint(state.session.SourcePoints, "Q", 300, 400, 105);
    test::AppendPoint(state.session.SourcePoints, "R", 350, 450, 0);
    BuildControlPoints(state.session);
    state.setup.TransformMethod = TransformKind::Four;
    state.report.Pages.Wanted = false;
    return state;
}

double TransformedElevationOf(const AppState& state, const std::string& number) {
    const PointList& list = state.session.SourcePoints;
    for (int i = 1; i <= list.Count(); ++i)
        if (list[i].PointNumber == number) return list[i].Elevation[0];
    return -1;
}

std::string TransformHeights(AppState& state) {
    return ApplyTransformation(state.options, state.session, state.setup, state.analysis, state.search, state.report);
}

TEST(VerticalSolve, TheBenchmarkIsVerticalControlOnly) {
    const AppState state = HeightSite();
    EXPECT_EQ(state.session.ControlPoints.size(), 4u);
    EXPECT_EQ(state.session.VerticalPairs.size(), 5u);
}

// The plane fitted to exact height differences gives its parameters back,
// and every transformed point takes H + dH at its transformed position;
// a point without an elevation keeps none.
TEST(VerticalSolve, APlaneCarriesTheHeightsOfEveryPoint) {
    AppState state = HeightSite();
    state.setup.Vertical = VerticalModel::Plane;
    ASSERT_EQ(TransformHeights(state), "");
    const VerticalFit& fit = state.analysis.Vertical;
    ASSERT_TRUE(fit.available) << fit.unavailableReason;
    EXPECT_NEAR(fit.parameters.shift, 0.5, 1e-9);
    EXPECT_NEAR(fit.parameters.slopeNorth, 20e-6, 1e-12);
    EXPECT_NEAR(fit.parameters.slopeEast, -10e-6, 1e-12);
    EXPECT_NEAR(fit.parameters.originEasting, 1100, 1e-9);
    EXPECT_NEAR(fit.parameters.originNorthing, 2100, 1e-9);
    // Q at (1300, 2400): 105 + 0.5 + 0.006 - 0.002.
    EXPECT_NEAR(TransformedElevationOf(state, "Q"), 105.504, 1e-9);
    EXPECT_EQ(TransformedElevationOf(state, "R"), 0.0);

    // Back to the points as read: the elevations too.
    RestoreSourcePositionsAsRead(state.session);
    EXPECT_EQ(TransformedElevationOf(state, "Q"), 105.0);
}

// A shift on constant differences leaves residuals of 0; a point out of
// vertical use shows its check residual; model None carries heights as read.
TEST(VerticalSolve, AShiftAndThePointsOutOfUse) {
    AppState state = HeightSite();
    for (int i = 1; i <= state.session.TargetPoints.Count(); ++i) {
        PointRecord& target = state.session.TargetPoints[i];
        target.Elevation[0] = state.session.SourcePoints[i].Elevation[0] + 1.25;
    }
    state.setup.Vertical = VerticalModel::Shift;
    SetVerticalUse(state.session, VerticalPairNumbered(state.session, "P2"), false);
    state.session.TargetPoints[2].Elevation[0] += 0.1;  // P2's control height is 0.1 too high
    ASSERT_EQ(TransformHeights(state), "");
    const VerticalFit& fit = state.analysis.Vertical;
    ASSERT_TRUE(fit.available);
    EXPECT_NEAR(fit.parameters.shift, 1.25, 1e-12);
    for (const VerticalPointFit& point : fit.points) {
        SCOPED_TRACE(point.number);
        EXPECT_NEAR(point.residual, point.number == "P2" ? -0.1 : 0.0, 1e-9);
    }
    EXPECT_NEAR(TransformedElevationOf(state, "Q"), 106.25, 1e-9);

    AppState none = HeightSite();
    ASSERT_EQ(TransformHeights(none), "");
    EXPECT_EQ(TransformedElevationOf(none, "Q"), 105.0);
    EXPECT_FALSE(none.analysis.Vertical.available);
}

// The transformation dialog opened again and cancelled leaves the adjusted
// heights as they were, and their heights as read behind them.
TEST(VerticalSolve, ACancelledReopenedDialogKeepsTheAdjustedHeights) {
    AppState state = HeightSite();
    state.setup.Vertical = VerticalModel::Plane;
    ASSERT_EQ(TransformHeights(state), "");
    const double adjusted = TransformedElevationOf(state, "Q");
    TransformationAgain again;
    const ComputeRoom room{state.surroundings, state.options, state.session, state.setup,
                           state.analysis,     state.report,  state.outputs};
    again.Begin(room);
    EXPECT_EQ(TransformedElevationOf(state, "Q"), 105.0);  // solved again from the heights as read
    state.setup.Vertical = VerticalModel::Shift;           // changed in the dialog, then Cancel
    EXPECT_EQ(again.Finish(room, ""), std::nullopt);
    EXPECT_EQ(state.setup.Vertical, VerticalModel::Plane);
    EXPECT_EQ(TransformedElevationOf(state, "Q"), adjusted);
    RestoreSourcePositionsAsRead(state.session);
    EXPECT_EQ(TransformedElevationOf(state, "Q"), 105.0);
}

}  // namespace
}  // namespace qv
