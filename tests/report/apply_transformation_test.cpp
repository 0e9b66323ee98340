// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: the Quorvel developers

#include <gtest/gtest.h>

#include <string>

#include "core/app_state.h"
#include "report/apply_transformation.h"
#include "support/control_pairs.h"
#include "transform/solver.h"
#include "transform/transform_dialog.h"
#include "view/transform_dialog_texts.h"

namespace qv {
namespace {

class ApplyTransformationTest : public ::testing::Test {
protected:
    AppState state = test::StateWithPairs(test::FivePairs);

    ApplyTransformationTest() { SolveTransformation(state.session, state.setup, state.analysis); }  // what Compute does before it shows the dialog
};

TEST_F(ApplyTransformationTest, NeedsAMethodThatTheEnabledPairsCanSolve) {
    const std::string four = "The 4-parameter transformation cannot be computed from the enabled control points.";
    const std::string six = "The 6-parameter transformation cannot be computed from the enabled control points.";
    struct Case {
        const char* name;
        TransformKind method;
        int disabled;  // pairs 1 to this are disabled first
        const char* refusal;
    } const cases[] = {
        {"no method", TransformKind::None, 0, "Specify either a 4- or 6-parameter transformation."},
        {"four, all pairs", TransformKind::Four, 0, ""},
        {"six, all pairs", TransformKind::Six, 0, ""},
        {"six, three pairs", TransformKind::Six, 2, ""},
        {"six, two pairs", TransformKind::Six, 3, six.c_str()},
        {"four, two pairs", TransformKind::Four, 3, ""},
        {"four, one pair", TransformKind::Four, 4, four.c_str()},
    };
    for (const auto& c : cases) {
        AppState fresh = state;
        for (int n = 1; n <= c.disabled; ++n) ASSERT_TRUE(DisableControlPoint(fresh.session, n));
        SolveTransformation(fresh.session, fresh.setup, fresh.analysis);
        ChooseMethod(fresh.setup, c.method);
        EXPECT_EQ(TransformRefusal(fresh.setup, fresh.analysis), c.refusal) << c.name;

        fresh.analysis.Parameters.EnabledCount = -1;
        const bool refused = *c.refusal != '\0';
        EXPECT_EQ(ApplyTransformation(fresh.options, fresh.session, fresh.setup, fresh.analysis, fresh.search, fresh.report), c.refusal) << c.name;
        EXPECT_EQ(fresh.report.Text.empty(), refused) << c.name;
        EXPECT_EQ(fresh.session.PointsTransformed, !refused) << c.name;
        EXPECT_EQ(fresh.report.Computed, !refused) << c.name;
        // Without a method nothing else happens; with one, Transform solves first.
        EXPECT_EQ(fresh.analysis.Parameters.EnabledCount != -1, c.method != TransformKind::None) << c.name;
    }
}

TEST_F(ApplyTransformationTest, ChecksTheSolveOfItsOwnMoment) {
    // Weights whose sum is 0 (entry refuses them, so they are set here)
    // solve as weight 1 while weighting is off; switching weighting on does
    // not solve, so the last solve still has a solution.
    for (ControlPoint& pair : state.session.ControlPoints) pair.Weight = 0;
    SolveTransformation(state.session, state.setup, state.analysis);
    SetUseWeights(state.setup, true);
    ChooseMethod(state.setup, TransformKind::Four);
    EXPECT_EQ(TransformRefusal(state.setup, state.analysis), "");

    EXPECT_EQ(ApplyTransformation(state.options, state.session, state.setup, state.analysis, state.search, state.report),
              "The 4-parameter transformation cannot be computed from the enabled control points.");
    const SolutionSummaryTexts summary = MakeSolutionSummaryTexts(state.setup, state.analysis);
    EXPECT_EQ(summary.btnFourParm.Caption, "4-Parameter Transformation");
    EXPECT_FALSE(summary.btnFourParm.Enabled);
    EXPECT_EQ(summary.btnSixParm.Caption, "6-Parameter Transformation");
    EXPECT_FALSE(summary.btnSixParm.Enabled);
}

}  // namespace
}  // namespace qv
