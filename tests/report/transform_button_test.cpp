/*
 * Presses the Transform button in a scripted session and checks when it refuses and what it leaves
 * behind. The fixture holds a solved job of five control pairs; one test walks through methods and
 * numbers of enabled pairs, the other makes the stored solution out of date before the press. Both
 * compare TransformRefusal, which judges the last solve, with PressTransform, which solves again
 * when a method is chosen. A refusal must reach the user as one error, while a success shows one
 * report.
 */
#include <gtest/gtest.h>

#include <string>

#include "report/transform_button.h"
#include "support/control_pairs.h"
#include "support/scripted_interaction.h"
#include "transform/solver.h"
#include "transform/transform_dialog.h"
#include "view/transform_dialog_texts.h"

namespace qv {
namespace {

class TransformButtonTest : public ::testing::Test {
protected:
    AppState state = test::StateWithPairs(test::FivePairs);
    test::ScriptedInteraction ui;

    TransformButtonTest() { SolveTransformation(state); }  // what Compute does before it shows the dialog
};

TEST_F(TransformButtonTest, NeedsAMethodThatTheEnabledPairsCanSolve) {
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
        // Six parameters need three pairs and four need two, so disabling 2, 3 or 4 of the five
        // pairs tests both sides of these limits.
        for (int n = 1; n <= c.disabled; ++n) ASSERT_TRUE(DisableControlPoint(fresh, n));
        // TransformRefusal reads the stored solution, so the job is solved again once the pairs
        // are disabled.
        SolveTransformation(fresh);
        ChooseMethod(fresh, c.method);
        EXPECT_EQ(TransformRefusal(fresh), c.refusal) << c.name;

        test::ScriptedInteraction pressed;
        // No count of pairs is -1, so another value afterwards shows that the press itself solved.
        fresh.Parameters.EnabledCount = -1;
        const bool refused = *c.refusal != '\0';
        EXPECT_EQ(PressTransform(fresh, pressed), !refused) << c.name;
        if (refused) {
            ASSERT_EQ(pressed.Errors.size(), 1u) << c.name;
            EXPECT_EQ(pressed.Errors[0], c.refusal) << c.name;
            EXPECT_TRUE(pressed.ShownReports.empty()) << c.name;
            EXPECT_TRUE(fresh.ReportText.empty()) << c.name;
        } else {
            EXPECT_TRUE(pressed.Errors.empty()) << c.name;
            EXPECT_EQ(pressed.ShownReports.size(), 1u) << c.name;
        }
        EXPECT_EQ(fresh.ReportComputed, !refused) << c.name;
        // Without a method nothing else happens; with one, Transform solves first.
        EXPECT_EQ(fresh.Parameters.EnabledCount != -1, c.method != TransformKind::None) << c.name;
    }
}

TEST_F(TransformButtonTest, ChecksTheSolveOfItsOwnMoment) {
    // Zero weights stored while weighting is off solve as weight 1; switching
    // weighting on does not solve, so the last solve still has a solution.
    TransformDialogState dialog;
    for (int n = 1; n <= 5; ++n) {
        dialog.CurrentPoint = n;
        // EnterWeight works on CurrentPoint, so the five pairs get weight 0 in turn.
        ASSERT_TRUE(EnterWeight(state, dialog, "0"));
    }
    SetUseWeights(state, true);
    ChooseMethod(state, TransformKind::Four);
    EXPECT_EQ(TransformRefusal(state), "");

    EXPECT_FALSE(PressTransform(state, ui));
    ASSERT_EQ(ui.Errors.size(), 1u);
    EXPECT_EQ(ui.Errors[0], "The 4-parameter transformation cannot be computed from the enabled control points.");
    // The failed solve replaces the earlier one: with all five weights 0 neither method has a
    // solution, so both buttons are off, not only the chosen one.
    const SolutionSummaryTexts summary = MakeSolutionSummaryTexts(state);
    EXPECT_EQ(summary.btnFourParm.Caption, "4-Parameter Transformation");
    EXPECT_FALSE(summary.btnFourParm.Enabled);
    EXPECT_EQ(summary.btnSixParm.Caption, "6-Parameter Transformation");
    EXPECT_FALSE(summary.btnSixParm.Enabled);
}

}  // namespace
}  // namespace qv
