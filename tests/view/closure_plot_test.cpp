// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: the Quorvel developers

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "core/app_state.h"
#include "core/number_format.h"
#include "support/control_pairs.h"
#include "transform/control_points.h"
#include "transform/solver.h"
#include "view/closure_plot.h"

namespace qv {
namespace {

TEST(RoundDown125, GivesTheLargestOneTwoOrFiveStepNotAbove) {
    const std::pair<double, double> cases[] = {
        {1066.67, 1000}, {0.05, 0.05}, {0.049, 0.02}, {0.19, 0.1}, {7.5, 5}, {2, 2}, {1, 1}, {0.3, 0.2}, {999.9, 500},
    };
    for (const auto& [value, expected] : cases) EXPECT_EQ(RoundDown125(value), expected) << value;
}

// Three pairs left out of the solve, under the identity as the solution, so
// that each closure error is its target minus its source:
// P1 (0, 0) +(0.01, 0), P2 (200, 0) +(0, -0.02), P3 (0, 100) +(0.03, 0.04).
AppState IdentityState() {
    AppState state = test::StateWithPairs(
        {{0, 0, 0.01, 0}, {200, 0, 200, -0.02}, {0, 100, 0.03, 100.04}});
    for (ControlPoint& pair : state.session.ControlPoints) pair.Enabled = false;
    state.analysis.Parameters.FourParameter.a1 = 1.0;
    state.analysis.Parameters.FourParameter.Available = true;
    test::AnalyseSolutionSetByHand(state);
    return state;
}

// A 400-pixel panel: 50 pixels of margin, the 200 units of extent in 300
// pixels (1.5 a unit), centred on (100, 50). The longest closure, 0.05,
// would take 80 pixels at 80 / (0.05 * 1.5) = 1066.7 times: 1000 times.
TEST(ClosurePlot, PlacesThePointsAndScalesTheArrowsToAFifthOfThePanel) {
    const AppState state = IdentityState();
    TransformDialogState dialog;
    dialog.CurrentPoint = 2;
    const ClosurePlot plot = MakeClosurePlot(state.options, state.session, state.setup, state.analysis, dialog, 400);

    ASSERT_TRUE(plot.Arrows) << plot.Note;
    EXPECT_EQ(plot.Exaggeration, 1000);
    struct Expected {
        const char* number;
        double x, y, arrowX, arrowY;
        bool current;
    } const expected[] = {
        {"P1", 50, 275, 50 + 15, 275, false},
        {"P2", 350, 275, 350, 275 + 30, true},
        {"P3", 50, 125, 50 + 45, 125 - 60, false},
    };
    ASSERT_EQ(plot.Points.size(), 3u);
    for (std::size_t i = 0; i < 3; ++i) {
        const PlotPoint& p = plot.Points[i];
        SCOPED_TRACE(expected[i].number);
        EXPECT_EQ(p.Number, expected[i].number);
        EXPECT_DOUBLE_EQ(p.X, expected[i].x);
        EXPECT_DOUBLE_EQ(p.Y, expected[i].y);
        EXPECT_NEAR(p.ArrowX, expected[i].arrowX, 1e-6);
        EXPECT_NEAR(p.ArrowY, expected[i].arrowY, 1e-6);
        EXPECT_FALSE(p.Enabled);
        EXPECT_EQ(p.Current, expected[i].current);
    }
    EXPECT_EQ(plot.BarLength, 0.05);
    EXPECT_NEAR(plot.BarPixels, 75, 1e-9);
    EXPECT_EQ(plot.BarText, "arrows x 1000, bar 0.05 ft");
}

// The other points stand faintly behind the control, one per pixel, as
// read, those off the panel and without a position left out.
TEST(ClosurePlot, CarriesTheOtherPointsOncePerPixel) {
    AppState state = IdentityState();
    test::AppendPoint(state.session.SourcePoints, "A", 100, 50);     // the centre: (200, 200)
    test::AppendPoint(state.session.SourcePoints, "B", 100.2, 49.8);  // the same pixel
    test::AppendPoint(state.session.SourcePoints, "C", 0, 100);      // on P3: (50, 125)
    test::AppendPoint(state.session.SourcePoints, "OFF", 1000, 50);   // off the panel
    test::AppendPoint(state.session.SourcePoints, "NONE", 0, 0);
    state.session.SourcePoints[state.session.SourcePoints.Count()].HorizontalShotCount = 0;
    const ClosurePlot plot = MakeClosurePlot(state.options, state.session, state.setup, state.analysis, TransformDialogState{}, 400);
    ASSERT_EQ(plot.Carried.size(), 2u);
    EXPECT_DOUBLE_EQ(plot.Carried[0].X, 200.5);
    EXPECT_DOUBLE_EQ(plot.Carried[0].Y, 200.5);
    EXPECT_DOUBLE_EQ(plot.Carried[1].X, 50.5);
    EXPECT_DOUBLE_EQ(plot.Carried[1].Y, 125.5);
}

TEST(ClosurePlot, WithoutASolutionOfTheMethodThePointsStandWithoutArrows) {
    AppState state = IdentityState();
    state.setup.TransformMethod = TransformKind::Six;  // no six-parameter solution
    const ClosurePlot plot = MakeClosurePlot(state.options, state.session, state.setup, state.analysis, TransformDialogState{}, 400);
    EXPECT_FALSE(plot.Arrows);
    EXPECT_EQ(plot.Note, "No 6-parameter solution from the enabled control points.");
    ASSERT_EQ(plot.Points.size(), 3u);
    EXPECT_EQ(plot.Points[2].ArrowX, plot.Points[2].X);
    EXPECT_EQ(plot.Points[2].ArrowY, plot.Points[2].Y);
}

TEST(ClosurePlot, ClosuresTheDialogShowsAsZeroGetNoArrows) {
    AppState state = test::StateWithPairs({{0, 0, 0.00004, 0}, {200, 0, 200, 0}, {0, 100, 0, 100.00003}});
    for (ControlPoint& pair : state.session.ControlPoints) pair.Enabled = false;
    state.analysis.Parameters.FourParameter.a1 = 1.0;
    state.analysis.Parameters.FourParameter.Available = true;
    test::AnalyseSolutionSetByHand(state);
    const ClosurePlot plot = MakeClosurePlot(state.options, state.session, state.setup, state.analysis, TransformDialogState{}, 400);
    EXPECT_FALSE(plot.Arrows);
    EXPECT_EQ(plot.Note, "Every closure error is below 0.0001.");
}

TEST(ClosurePlot, AClickPicksTheNearestPointWithinReach) {
    const ClosurePlot plot = MakeClosurePlot(IdentityState().options, IdentityState().session, IdentityState().setup, IdentityState().analysis, TransformDialogState{}, 400);
    EXPECT_EQ(PlotPointAt(plot, 52, 272, 6), 1);
    EXPECT_EQ(PlotPointAt(plot, 348, 279, 6), 2);
    EXPECT_EQ(PlotPointAt(plot, 50, 140, 6), 0);  // 15 pixels from P3
    EXPECT_EQ(PlotPointAt(plot, 200, 200, 6), 0);
}

// Disabling the blunder of a solved site: the point turns hollow and keeps an
// arrow, its error against the new solution (about the whole blunder, 0.5 to
// the east). The arrows are scaled to the enabled points, whose closures no
// longer carry the blunder, so the blunder's arrow would leave the panel: it
// stops at the edge in its own direction, with its length written.
TEST(ClosurePlot, MarksTheSuspectAndScalesToTheEnabledPointsAfterADisable) {
    std::vector<test::PairCoordinates> pairs = test::FivePairs;
    pairs[2].xTarget += 0.5;  // P3 is a blunder
    AppState state = test::StateWithPairs(pairs);
    SolveTransformation(state.session, state.setup, state.analysis);
    const ClosurePlot before = MakeClosurePlot(state.options, state.session, state.setup, state.analysis, TransformDialogState{}, 400);
    DisableControlPoint(state.session, 3);
    SolveTransformation(state.session, state.setup, state.analysis);
    const ClosurePlot after = MakeClosurePlot(state.options, state.session, state.setup, state.analysis, TransformDialogState{}, 400);

    ASSERT_TRUE(before.Arrows && after.Arrows);
    for (std::size_t i = 0; i < 5; ++i) {
        EXPECT_EQ(before.Points[i].Suspect, i == 2) << i;
        EXPECT_FALSE(after.Points[i].Suspect) << i;
    }
    EXPECT_TRUE(before.Points[2].Enabled);
    EXPECT_FALSE(after.Points[2].Enabled);
    EXPECT_GT(after.Exaggeration, before.Exaggeration);  // the blunder no longer spreads over the others

    const PlotPoint& blunder = after.Points[2];
    const PointClosure& closure = state.analysis.Points[2].Four;
    EXPECT_NEAR(closure.dX, 0.5, 0.05);
    EXPECT_EQ(blunder.ArrowText, FormatCoordinate(closure.Length, 4, false));
    EXPECT_GT(blunder.ArrowX, 390);
    EXPECT_LE(blunder.ArrowX, 400);
    EXPECT_NEAR((blunder.ArrowY - blunder.Y) / (blunder.ArrowX - blunder.X), -closure.dY / closure.dX, 1e-9);
    for (std::size_t i : {0u, 1u, 3u, 4u}) {
        const double dx = after.Points[i].ArrowX - after.Points[i].X;
        const double dy = after.Points[i].ArrowY - after.Points[i].Y;
        EXPECT_LE(std::hypot(dx, dy), 80 + 1e-9) << i;  // at most a fifth of the panel
    }
}

}  // namespace
}  // namespace qv
