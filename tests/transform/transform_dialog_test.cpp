// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: the Quorvel developers

#include <gtest/gtest.h>

#include <string>

#include "core/app_state.h"
#include "support/control_pairs.h"
#include "support/height_pairs.h"
#include "transform/solver.h"
#include "transform/transform_dialog.h"
#include "view/transform_dialog_texts.h"

namespace qv {
namespace {

// Expected figures come from an exact rational least-squares fit of the
// same pairs (normal equations in fractions, python3), not from the solver.
const char* const Four5 = "4-Parameter Transformation : MeanErr = 0.0118   SDev = 0.0095";
const char* const Six5 = "6-Parameter Transformation : MeanErr = 0.0110   SDev = 0.0093";
const char* const FourWithout2 = "4-Parameter Transformation : MeanErr = 0.0124   SDev = 0.0088";
const char* const SixWithout2 = "6-Parameter Transformation : MeanErr = 0.0122   SDev = 0.0091";
// Caption of a method that has no solution: the bare name without figures. The tests expect it
// together with a disabled button.
const char* const FourUnavailable = "4-Parameter Transformation";
const char* const SixUnavailable = "6-Parameter Transformation";

// The closure labels of one pair: dX and dY under both methods.
struct PairFigures {
    // One-based, like CurrentPoint.
    int n;
    // Text exactly as displayed, with four decimals and the method suffix. Without a solution the
    // four-parameter labels are expected as "N/A" and the six-parameter ones as empty text.
    const char* x4;
    const char* y4;
    const char* x6;
    const char* y6;
};

// Five pairs, solved and with the dialog just opened. The tests act through the dialog functions,
// which change session, setup and analysis, and then read the result back as display texts. gtest
// builds a new fixture for each test, so edits do not carry over from one to the next.
class TransformDialogTest : public ::testing::Test {
protected:
    AppState state = test::StateWithPairs(test::FivePairs);
    TransformDialogState dialog;

    TransformDialogTest() {
        for (int i = 1; i <= 5; ++i) {
            // Only the source descriptions carry a number, so the name label shows both which side
            // it was taken from and which pair it belongs to.
            state.session.SourcePoints[i].Description = "SOURCE PIN " + std::to_string(i);
            state.session.TargetPoints[i].Description = "TARGET PIN";
        }
        SolveTransformation(state.session, state.setup, state.analysis);  // what Compute does before it shows the dialog
        dialog.CurrentPoint = 4;     // left over from an earlier showing
        // Has to follow the stale 4 above: the first test expects pair 1, which then proves that
        // opening resets the position.
        OpenTransformDialog(dialog);
    }

    // Moves the dialog to pair n and leaves it there, so a later call that works on the current
    // pair acts on n.
    ControlPointTexts At(int n) {
        dialog.CurrentPoint = n;
        return MakeControlPointTexts(state.session, state.analysis, dialog);
    }

    // Returns true when the pair changed state and false when it was already disabled. Like At, it
    // leaves the dialog on pair n.
    bool Disable(int n) {
        dialog.CurrentPoint = n;
        return DisableCurrentPoint(state.session, state.setup, state.analysis, dialog);
    }

    // Every solve sets EnabledCount, so a mark left in it shows whether one ran.
    void MarkSolve() { state.analysis.Parameters.EnabledCount = -1; }
    // No count of pairs can be -1, so any other value means a solve has run since MarkSolve. The
    // answer stays true until the mark is set again, which is why tests repeat MarkSolve before
    // each step they check.
    bool Solved() const { return state.analysis.Parameters.EnabledCount != -1; }

    // The checks are non-fatal, so one wrong label does not hide the others; the case name and
    // pair number tell which row of a table failed.
    void ExpectFigures(const PairFigures& p, const char* caseName) {
        const ControlPointTexts texts = At(p.n);
        EXPECT_EQ(texts.lblX4P, p.x4) << caseName << " pair " << p.n;
        EXPECT_EQ(texts.lblY4P, p.y4) << caseName << " pair " << p.n;
        EXPECT_EQ(texts.lblX6P, p.x6) << caseName << " pair " << p.n;
        EXPECT_EQ(texts.lblY6P, p.y6) << caseName << " pair " << p.n;
    }

    // Reads the analysis as it stands and does not solve, so the captions show the figures of the
    // last solve, even if settings have changed since.
    void ExpectSummary(const char* four, bool fourEnabled, const char* six, bool sixEnabled) {
        const SolutionSummaryTexts summary = MakeSolutionSummaryTexts(state.setup, state.analysis);
        EXPECT_EQ(summary.btnFourParm.Caption, four);
        EXPECT_EQ(summary.btnFourParm.Enabled, fourEnabled);
        EXPECT_EQ(summary.btnSixParm.Caption, six);
        EXPECT_EQ(summary.btnSixParm.Enabled, sixEnabled);
    }
};

// Checks the texts right after the first solve, before any edit: no setting ticked, no method
// chosen, both solutions available.
TEST_F(TransformDialogTest, OpensOnTheFirstPairWithTheFiguresOfTheSolve) {
    EXPECT_EQ(dialog.CurrentPoint, 1);
    const SolutionSummaryTexts summary = MakeSolutionSummaryTexts(state.setup, state.analysis);
    EXPECT_FALSE(summary.chkTransformAll);
    EXPECT_FALSE(summary.chkEnableWeights);
    EXPECT_EQ(summary.SelectedMethod, TransformKind::None);
    ExpectSummary(Four5, true, Six5, true);

    const ControlPointTexts texts = MakeControlPointTexts(state.session, state.analysis, dialog);
    EXPECT_EQ(texts.frameCtrlPts, " Control Point 1 of 5 ");
    EXPECT_EQ(texts.lblPtNum, "Number : P1");
    EXPECT_EQ(texts.lblPtName, "Name : SOURCE PIN 1");
    EXPECT_TRUE(texts.btnEnable);
    EXPECT_EQ(texts.txtWeight, "1.0000");
    EXPECT_EQ(texts.lblCtlX, "Control X - Transformed X = ");
    EXPECT_EQ(texts.lblCtlY, "Control Y - Transformed Y = ");

    // The rows agree with the captions. The four-parameter closures have lengths of about 0.0094,
    // 0.0106, 0.0104, 0.0012 and 0.0273; their mean is 0.0118, and their deviation with n - 1 = 4
    // as divisor is 0.0095, as in Four5. Each column adds up to 0 within rounding, as least
    // squares with a free shift requires.
    const PairFigures all[] = {
        {1, "-0.0093 (4-P)", "-0.0014 (4-P)", "-0.0079 (6-P)", "0.0036 (6-P)"},
        {2, "-0.0097 (4-P)", "0.0042 (4-P)", "-0.0049 (6-P)", "0.0027 (6-P)"},
        {3, "-0.0062 (4-P)", "0.0083 (4-P)", "-0.0077 (6-P)", "0.0034 (6-P)"},
        {4, "0.0008 (4-P)", "0.0009 (4-P)", "-0.0040 (6-P)", "0.0023 (6-P)"},
        {5, "0.0245 (4-P)", "-0.0121 (4-P)", "0.0246 (6-P)", "-0.0121 (6-P)"},
    };
    for (const auto& p : all) ExpectFigures(p, "all enabled");
    EXPECT_EQ(At(3).frameCtrlPts, " Control Point 3 of 5 ");
}

// Moving past either end leaves the position where it is; it neither wraps round nor runs on.
TEST_F(TransformDialogTest, PreviousAndNextStopAtTheEnds) {
    ShowPreviousPoint(dialog);
    EXPECT_EQ(dialog.CurrentPoint, 1);
    // Starting at pair 1, the fifth call finds pair 5 already shown and stays there.
    for (int expected : {2, 3, 4, 5, 5}) {
        ShowNextPoint(dialog, state.session);
        EXPECT_EQ(dialog.CurrentPoint, expected);
    }
    // One step back from the end gives 4 at once, so the extra Next above was not counted
    // somewhere.
    ShowPreviousPoint(dialog);
    EXPECT_EQ(dialog.CurrentPoint, 4);
    OpenTransformDialog(dialog);
    EXPECT_EQ(dialog.CurrentPoint, 1);
}

// Takes the pairs out one after another, through the limits of both methods (three pairs for six
// parameters, two for four), then puts one back.
TEST_F(TransformDialogTest, DisabledPairsShowTargetMinusTransformedAndSolveAgain) {
    MarkSolve();
    // Fatal on failure, because the figures below hold only with pair 2 out of the fit.
    ASSERT_TRUE(Disable(2));
    EXPECT_TRUE(Solved());
    ExpectSummary(FourWithout2, true, SixWithout2, true);

    // The label wording changes with the state of the pair: a disabled pair no longer counts as
    // control, so its difference is given against the target.
    const ControlPointTexts disabled = At(2);
    EXPECT_FALSE(disabled.btnEnable);
    EXPECT_EQ(disabled.lblCtlX, "(Target X - Transformed X) = ");
    EXPECT_EQ(disabled.lblCtlY, "(Target Y - Transformed Y) = ");
    // Pairs after the disabled one take the closure errors of the next solver point.
    const PairFigures without2[] = {
        {1, "-0.0108 (4-P)", "0.0046 (4-P)", "-0.0110 (6-P)", "0.0053 (6-P)"},
        {2, "-0.0178 (4-P)", "0.0077 (4-P)", "-0.0165 (6-P)", "0.0092 (6-P)"},
        {3, "-0.0117 (4-P)", "0.0054 (4-P)", "-0.0110 (6-P)", "0.0053 (6-P)"},
        {4, "0.0017 (4-P)", "0.0004 (4-P)", "0.0009 (6-P)", "-0.0004 (6-P)"},
        {5, "0.0208 (4-P)", "-0.0104 (4-P)", "0.0211 (6-P)", "-0.0101 (6-P)"},
    };
    // Pair 2 is still measured against the solution, but no longer pulls it towards itself: its dX
    // grows from -0.0097 to -0.0178. The mean in FourWithout2 covers the four enabled pairs only:
    // (0.0117 + 0.0129 + 0.0018 + 0.0233) / 4 = 0.0124.
    for (const auto& p : without2) ExpectFigures(p, "pair 2 disabled");

    // Down to two enabled pairs (3 and 5): no six-parameter solution.
    ASSERT_TRUE(Disable(1));
    ASSERT_TRUE(Disable(4));
    // Two pairs give four equations. That fixes four parameters exactly, so the errors are 0.0000,
    // but is too few for six.
    ExpectSummary("4-Parameter Transformation : MeanErr = 0.0000   SDev = 0.0000", true, SixUnavailable, false);
    const PairFigures twoLeft[] = {
        {1, "-0.0625 (4-P)", "0.0334 (4-P)", "", ""},
        {2, "-0.0551 (4-P)", "-0.0133 (4-P)", "", ""},
        {4, "-0.0006 (4-P)", "0.0432 (4-P)", "", ""},
    };
    // The disabled pairs still get four-parameter figures, while the six-parameter labels are
    // empty for want of a solution.
    for (const auto& p : twoLeft) ExpectFigures(p, "pairs 3 and 5 enabled");

    // One enabled pair: neither solution.
    ASSERT_TRUE(Disable(3));
    // One pair gives two equations, too few for either method, so both captions lose their figures
    // and both buttons are disabled.
    ExpectSummary(FourUnavailable, false, SixUnavailable, false);
    for (int n : {3, 5}) ExpectFigures({n, "N/A", "N/A", "", ""}, "pair 5 enabled");
    // The wording depends on whether the pair itself is enabled, not on whether a solution exists:
    // pair 5 is enabled and pair 3 is not, and neither has figures.
    EXPECT_EQ(At(5).lblCtlX, "Control X - Transformed X = ");
    EXPECT_EQ(At(3).lblCtlX, "(Target X - Transformed X) = ");

    // Enabling again solves again and brings the labels back.
    dialog.CurrentPoint = 3;
    // The Disable calls above have already solved, so the mark is needed again to see the solve
    // made by enabling.
    MarkSolve();
    ASSERT_TRUE(EnableCurrentPoint(state.session, state.setup, state.analysis, dialog));
    EXPECT_TRUE(Solved());
    EXPECT_TRUE(At(3).btnEnable);
    EXPECT_EQ(At(3).lblCtlX, "Control X - Transformed X = ");
    // Pairs 3 and 5 are enabled again, as in the twoLeft table, so pair 1 must show the same
    // figures as there.
    ExpectFigures({1, "-0.0625 (4-P)", "0.0334 (4-P)", "", ""}, "pair 3 enabled again");
}

// A request that changes nothing returns false and leaves the analysis alone.
TEST_F(TransformDialogTest, SwitchingAPairToItsOwnStateDoesNotSolveAgain) {
    MarkSolve();
    // The dialog is still on pair 1, where the fixture opened it, and that pair is enabled.
    EXPECT_FALSE(EnableCurrentPoint(state.session, state.setup, state.analysis, dialog));
    EXPECT_FALSE(Solved());
    ASSERT_TRUE(Disable(1));
    // Disabling pair 1 was a real change and solved, which overwrote the first mark.
    MarkSolve();
    EXPECT_FALSE(DisableCurrentPoint(state.session, state.setup, state.analysis, dialog));
    EXPECT_FALSE(Solved());
}

// Follows weights from typed text to stored value, new solve and display, and keeps the switch for
// weighting apart from the weights themselves.
TEST_F(TransformDialogTest, WeightEntry) {
    // Switching weighting on shows the weights; the figures wait for a solve.
    SetUseWeights(state.setup, true);
    EXPECT_TRUE(MakeSolutionSummaryTexts(state.setup, state.analysis).chkEnableWeights);
    EXPECT_EQ(MakeControlPointTexts(state.session, state.analysis, dialog).txtWeight, "1.0000");
    ExpectSummary(Four5, true, Six5, true);

    constexpr WeightEntry stored = WeightEntry::Stored;
    constexpr WeightEntry notANumber = WeightEntry::NotANumber;
    // The rows run in order on the same state, so a refused entry shows the weight left by the
    // rows before it.
    struct Entry {
        int n;
        const char* text;
        WeightEntry entry;
        const char* shown;  // the weight box afterwards
    } const entries[] = {
        {1, "3", stored, "3.0000"},       {2, "", notANumber, "1.0000"},     {3, "abc", notANumber, "1.0000"},
        {3, "0.5", stored, "0.5000"},     {4, "1.23456", stored, "1.2346"}, {4, "1.0000", stored, "1.0000"},
        {5, "2x", notANumber, "1.0000"},  {5, " 2 ", stored, "2.0000"},
    };
    // Blanks around a number are accepted, while empty text, letters and a trailing letter are
    // refused. The box rounds to four decimals, so 1.23456 reads 1.2346. Pair 4 is then set back
    // to 1, which leaves the round weights that the figures below are based on.
    for (const auto& e : entries) {
        dialog.CurrentPoint = e.n;
        MarkSolve();
        EXPECT_EQ(EnterWeight(state.surroundings, state.session, state.setup, state.analysis, dialog, e.text), e.entry) << '"' << e.text << '"';
        // Only a stored weight triggers a solve; a refused entry leaves the analysis as it was.
        EXPECT_EQ(Solved(), e.entry == stored) << '"' << e.text << '"';
        EXPECT_EQ(MakeControlPointTexts(state.session, state.analysis, dialog).txtWeight, e.shown) << '"' << e.text << '"';
    }
    // Weights 3, 1, 0.5, 1, 2.
    ExpectSummary("4-Parameter Transformation : MeanErr = 0.0141   SDev = 0.0083", true,
                  "6-Parameter Transformation : MeanErr = 0.0141   SDev = 0.0084", true);
    ExpectFigures({3, "-0.0144 (4-P)", "0.0126 (4-P)", "-0.0212 (6-P)", "0.0098 (6-P)"}, "weighted");

    // Switching weighting off keeps the weights, again without solving.
    SetUseWeights(state.setup, false);
    EXPECT_FALSE(MakeSolutionSummaryTexts(state.setup, state.analysis).chkEnableWeights);
    // The weight belongs to the pair in the session, so it outlives the setting that decides
    // whether it is used.
    EXPECT_EQ(At(3).txtWeight, "0.5000");
    SolveTransformation(state.session, state.setup, state.analysis);  // Refresh
    // The stored weights are still 3, 1, 0.5, 1 and 2, yet the unweighted figures return: the
    // solve ignores them while weighting is off.
    ExpectSummary(Four5, true, Six5, true);
}

TEST_F(TransformDialogTest, WeightsOfZeroOrBelowAreRefusedAndTheSolutionStays) {
    // Were they stored, weights of 0 on every point would leave no solution.
    SetUseWeights(state.setup, true);
    // The value -0.0001 lies just below the limit, so the test catches a check that rounds or lets
    // small negatives through.
    for (const char* text : {"0", "-2", "-0.0001"}) {
        for (int n = 1; n <= 5; ++n) {
            dialog.CurrentPoint = n;
            MarkSolve();
            EXPECT_EQ(EnterWeight(state.surroundings, state.session, state.setup, state.analysis, dialog, text), WeightEntry::NotPositive) << text;
            EXPECT_FALSE(Solved()) << text;
            EXPECT_EQ(MakeControlPointTexts(state.session, state.analysis, dialog).txtWeight, "1.0000") << text;
        }
    }
    SolveTransformation(state.session, state.setup, state.analysis);  // Refresh
    // Weighting is still on here, and equal weights of 1 give the same fit as no weights. The old
    // figures therefore show that none of the refused entries had been kept.
    ExpectSummary(Four5, true, Six5, true);
}

// Shows the settings as the summary reads them, and that the chosen method is kept when its
// solution goes away.
TEST_F(TransformDialogTest, SettingsShownAndMethodStaysSelected) {
    SetTransformControlPoints(state.setup, true);
    EXPECT_TRUE(MakeSolutionSummaryTexts(state.setup, state.analysis).chkTransformAll);
    SetTransformControlPoints(state.setup, false);
    EXPECT_FALSE(MakeSolutionSummaryTexts(state.setup, state.analysis).chkTransformAll);

    // Three of the five pairs go, and the two left cannot carry six parameters. The selection
    // stays Six with its button disabled, so a selected method does not imply a solution; whoever
    // uses it must also check that one is available.
    ChooseMethod(state.setup, TransformKind::Six);
    ASSERT_TRUE(Disable(1));
    ASSERT_TRUE(Disable(2));
    ASSERT_TRUE(Disable(3));
    const SolutionSummaryTexts summary = MakeSolutionSummaryTexts(state.setup, state.analysis);
    EXPECT_EQ(summary.SelectedMethod, TransformKind::Six);
    EXPECT_FALSE(summary.btnSixParm.Enabled);
}

// With no pairs the position still starts at 1, which then names no pair. The text builder has to
// allow for that and return empty labels instead of reading pair 1.
TEST(TransformDialogEmpty, NoControlPointsShowNothingButTheCount) {
    AppState state;
    TransformDialogState dialog;
    OpenTransformDialog(dialog);
    // The count of 0 is below the current position, and Next must still not move.
    ShowNextPoint(dialog, state.session);
    EXPECT_EQ(dialog.CurrentPoint, 1);
    const ControlPointTexts texts = MakeControlPointTexts(state.session, state.analysis, dialog);
    EXPECT_EQ(texts.frameCtrlPts, " Control Point 1 of 0 ");
    EXPECT_EQ(texts.lblPtNum, "");
    EXPECT_EQ(texts.lblX4P, "");
}

// Twelve pairs of a grid with heights, the height of P6 8 cm wrong, and the
// benchmark BM1 levelled without a target position; a plane is chosen.
class VerticalDialogTest : public ::testing::Test {
protected:
    // The 5 counts from zero and means P6; 0.08 is its height error in metres.
    AppState state = test::StateWithHeights(test::NoisyGrid(4, 3), 5, 0.08);
    TransformDialogState dialog;

    // The model has to be chosen before the solve, since the plane is fitted as part of it.
    VerticalDialogTest() {
        ChooseVerticalModel(state.setup, VerticalModel::Plane);
        SolveTransformation(state.session, state.setup, state.analysis);
        OpenTransformDialog(dialog);
    }

    // The same mark as in the fixture above. The horizontal and the vertical fit come out of the
    // same solve, so the horizontal count also shows that heights were solved again.
    void MarkSolve() { state.analysis.Parameters.EnabledCount = -1; }
    bool Solved() const { return state.analysis.Parameters.EnabledCount != -1; }
};

// Heights have their own use and weight, separate from the positions of the pairs, and an edit to
// them solves again only if it changes something.
TEST_F(VerticalDialogTest, TheVerticalUseAndWeightEditsSolveAgain) {
    // Twelve grid pairs and the benchmark. Fatal on failure, because index 12 is read below.
    ASSERT_EQ(state.session.VerticalPairs.size(), 13u);
    ASSERT_EQ(state.analysis.Vertical.model, VerticalModel::Plane);
    ASSERT_TRUE(state.analysis.Vertical.available);
    EXPECT_EQ(state.analysis.Vertical.usedCount, 13);

    MarkSolve();
    // The functions take a one-based number, while the vectors count from zero: height 2 is
    // points[1].
    EXPECT_TRUE(SwitchVerticalUse(state.session, state.setup, state.analysis, 2, false));
    EXPECT_TRUE(Solved());
    EXPECT_FALSE(state.analysis.Vertical.points[1].used);
    EXPECT_EQ(state.analysis.Vertical.usedCount, 12);
    EXPECT_TRUE(state.session.ControlPoints[1].Enabled);  // its position stays in use
    MarkSolve();
    EXPECT_FALSE(SwitchVerticalUse(state.session, state.setup, state.analysis, 2, false));  // already off
    EXPECT_FALSE(SwitchVerticalUse(state.session, state.setup, state.analysis, 14, false));  // no such point
    EXPECT_FALSE(Solved());

    // The rule of the pairs' weights: a number above 0.
    struct Entry {
        const char* text;
        WeightEntry entry;
        // A refused entry leaves the weight of the row before it, hence 2.5 until " 4 " is stored.
        // Both values are exact in binary, so they can be compared with ==.
        double stored;  // the weight afterwards
    } const entries[] = {
        {"2.5", WeightEntry::Stored, 2.5},   {"0", WeightEntry::NotPositive, 2.5},
        {"-1", WeightEntry::NotPositive, 2.5}, {"abc", WeightEntry::NotANumber, 2.5},
        {" 4 ", WeightEntry::Stored, 4.0},
    };
    for (const Entry& e : entries) {
        MarkSolve();
        EXPECT_EQ(EnterVerticalWeight(state.surroundings, state.session, state.setup, state.analysis, 13, e.text), e.entry)
            << e.text;
        EXPECT_EQ(Solved(), e.entry == WeightEntry::Stored) << e.text;
        EXPECT_EQ(state.session.VerticalPairs[12].Weight, e.stored) << e.text;
        // The session holds the weight as entered and the analysis the one used in the last solve.
        // They agree after each row, because storing solves at once and refusing changes neither.
        EXPECT_EQ(state.analysis.Vertical.points[12].weight, e.stored) << e.text;
    }
    MarkSolve();
    // One past the last height: a valid number is not enough if the pair does not exist, and
    // nothing is solved.
    EXPECT_EQ(EnterVerticalWeight(state.surroundings, state.session, state.setup, state.analysis, 14, "2"),
              WeightEntry::NoSuchPair);
    EXPECT_FALSE(Solved());
}

// With one bad height among good positions, the suggestion must name that height, act on it alone,
// and then have nothing more to propose.
TEST_F(VerticalDialogTest, DisableSuggestedSwitchesOffTheHeightOfAPlantedBlunderOnly) {
    EXPECT_FALSE(state.analysis.Four.Suspect);  // the positions agree
    const std::optional<SuggestedDisable> suggested = SuggestedDisableOf(state.setup, state.analysis);
    ASSERT_TRUE(suggested);
    EXPECT_EQ(suggested->Component, PointComponent::Height);
    // Counts from zero, so 5 is P6, while CurrentPoint below counts from one and becomes 6.
    EXPECT_EQ(suggested->Position, 5u);

    MarkSolve();
    ASSERT_TRUE(DisableSuggestedPoint(state.session, state.setup, state.analysis, dialog));
    EXPECT_TRUE(Solved());
    EXPECT_EQ(dialog.CurrentPoint, 6);  // P6 is shown
    // Only the height of P6 goes out of use.
    for (std::size_t k = 0; k < 13; ++k) EXPECT_EQ(state.session.VerticalPairs[k].Used, k != 5) << k;
    for (const ControlPoint& pair : state.session.ControlPoints) EXPECT_TRUE(pair.Enabled);
    EXPECT_FALSE(state.analysis.Vertical.suspect);
    EXPECT_FALSE(SuggestedDisableOf(state.setup, state.analysis));
    // Once the solve finds nothing suspect, a further call returns false, so repeated use comes to
    // an end.
    EXPECT_FALSE(DisableSuggestedPoint(state.session, state.setup, state.analysis, dialog));
}

// A wrong position and a wrong height: the position first, whose pair is
// disabled with its height left in use; then the height.
TEST_F(VerticalDialogTest, DisableSuggestedTakesThePositionFirst) {
    // This replaces the state the fixture had solved, so the model must be chosen and the solve
    // run again. Pair index 2 gets a position error of 0.06 and -0.05 besides the wrong height of
    // P6.
    state = test::StateWithHeights(test::NoisyGrid(4, 3, {{2, 0.06, -0.05}}), 5, 0.08);
    ChooseVerticalModel(state.setup, VerticalModel::Plane);
    SolveTransformation(state.session, state.setup, state.analysis);
    // The height is already suspect at this point, so taking the position first is a matter of
    // order and not of the height being undetected.
    ASSERT_TRUE(state.analysis.Vertical.suspect);
    const std::optional<SuggestedDisable> first = SuggestedDisableOf(state.setup, state.analysis);
    ASSERT_TRUE(first);
    EXPECT_EQ(first->Component, PointComponent::Position);
    EXPECT_EQ(first->Position, 2u);
    ASSERT_TRUE(DisableSuggestedPoint(state.session, state.setup, state.analysis, dialog));
    EXPECT_FALSE(state.session.ControlPoints[2].Enabled);
    EXPECT_TRUE(state.session.VerticalPairs[2].Used);
    EXPECT_EQ(dialog.CurrentPoint, 3);

    // Works on the analysis left by the first call, which solved again without the bad position;
    // only now does the height come up.
    ASSERT_TRUE(DisableSuggestedPoint(state.session, state.setup, state.analysis, dialog));
    EXPECT_FALSE(state.session.VerticalPairs[5].Used);
    EXPECT_TRUE(state.session.ControlPoints[5].Enabled);
    EXPECT_EQ(dialog.CurrentPoint, 6);
}

// The benchmark's height is taken out of use without moving the pair shown.
TEST_F(VerticalDialogTest, ABenchmarksHeightIsSwitchedOffWithoutAPairToShow) {
    state = test::StateWithHeights(test::NoisyGrid(4, 3), 99, 0.0);
    // Points count from one, so Count() is the index of the last one, the benchmark.
    state.session.TargetPoints[state.session.TargetPoints.Count()].Elevation[0] += 0.09;  // BM1 9 cm off
    ChooseVerticalModel(state.setup, VerticalModel::Plane);
    SolveTransformation(state.session, state.setup, state.analysis);
    // Neither the opening position nor the number of the benchmark, so any move of the dialog
    // would show.
    dialog.CurrentPoint = 4;
    ASSERT_TRUE(DisableSuggestedPoint(state.session, state.setup, state.analysis, dialog));
    EXPECT_FALSE(state.session.VerticalPairs[12].Used);
    EXPECT_EQ(dialog.CurrentPoint, 4);
    // The benchmark has a height but no control pair, so there is no pair to show and the dialog
    // stays put. Grid heights map to the zero-based index of their pair.
    EXPECT_EQ(ControlPointsOfVerticalPairs(state.session)[12], std::nullopt);
    EXPECT_EQ(ControlPointsOfVerticalPairs(state.session)[4], 4u);
}

TEST_F(VerticalDialogTest, TheSummaryGivesTheVerticalFitAndWhatDisableSuggestedWouldDo) {
    const SolutionSummaryTexts texts = MakeSolutionSummaryTexts(state.setup, state.analysis);
    EXPECT_EQ(texts.SelectedVertical, VerticalModel::Plane);
    const std::string& fit = texts.lblVerticalFit;
    // rfind with position 0 matches only at the start of the text. The coefficients are left out,
    // so only the wording and the count are fixed here.
    EXPECT_EQ(fit.rfind("Plane: c = ", 0), 0u) << fit;
    EXPECT_NE(fit.find("(13 points)\nPoint P6: switch off its height (vertical residual "), std::string::npos) << fit;

    // Two heights left in use: no plane, and why.
    for (int n = 3; n <= 13; ++n) ASSERT_TRUE(SwitchVerticalUse(state.session, state.setup, state.analysis, n, false));
    const std::string unavailable = MakeSolutionSummaryTexts(state.setup, state.analysis).lblVerticalFit;
    EXPECT_EQ(unavailable.rfind("Plane unavailable: ", 0), 0u) << unavailable;
    // The suggestion would follow on a second line; without a fit there is none.
    EXPECT_EQ(unavailable.find('\n'), std::string::npos) << unavailable;

    ChooseVerticalModel(state.setup, VerticalModel::None);
    // The model is only a setting until the solve applies it, so the text is read after solving
    // again.
    SolveTransformation(state.session, state.setup, state.analysis);
    EXPECT_EQ(MakeSolutionSummaryTexts(state.setup, state.analysis).lblVerticalFit, "");
}

}  // namespace
}  // namespace qv
