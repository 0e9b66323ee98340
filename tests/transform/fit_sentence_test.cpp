// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: the Quorvel developers

#include "core/app_state.h"
#include "transform/fit_sentence.h"

#include <gtest/gtest.h>

#include <string>

#include "core/number_format.h"
#include "support/control_pairs.h"
#include "transform/control_points.h"
#include "transform/solver.h"

namespace qv {
namespace {

// Point 7 off by a blunder, point 2 disabled before it: the suspect is
// counted among the enabled points but named by its own number, and the mean
// closure is that of a real solve without it.
TEST(FitSentence, NamesTheSuspectByItsNumberWithTheMeanClosureWithoutIt) {
    for (const TransformKind method : {TransformKind::Four, TransformKind::Six}) {
        SCOPED_TRACE(static_cast<int>(method));
        // The blunder's 6 is a zero-based index, while DisableControlPoint and the sentence count
        // from 1, so the displaced point is P7.
        AppState state = test::StateWithPairs(test::NoisyGrid(5, 4, {{6, 0.10, -0.08}}));
        DisableControlPoint(state.session, 2);
        SolveTransformation(state.session, state.setup, state.analysis);
        const std::string sentence = FitSentence(state.session, state.analysis, method);

        // The copy keeps point 2 disabled, so this second solve runs on 18 of the 20 points and
        // differs from the first only by point 7.
        AppState without = state;
        DisableControlPoint(without.session, 7);
        SolveTransformation(without.session, without.setup, without.analysis);
        const double mean = method == TransformKind::Four ? without.analysis.Parameters.FourParameter.MeanClosureError
                                                          : without.analysis.Parameters.SixParameter.MeanClosureError;
        EXPECT_TRUE(sentence.starts_with("Point P7 is the likely blunder (T = ")) << sentence;
        // The expected mean goes through FormatCoordinate with 4 decimals because the sentence is
        // compared as text: a different rounding would fail even if the value agreed.
        EXPECT_TRUE(sentence.ends_with("); disabling it leaves a mean closure of " + FormatCoordinate(mean, 4, false) +
                                       "."))
            << sentence;
        // Its figures are those of the state's point 7.
        const FitStatistics tested = TestedStatistics(state.analysis, method);
        ASSERT_EQ(tested.points.size(), 19u);
        // Positions here are zero-based among the enabled points: point 7 has index 6 in the
        // session, less one for the disabled point 2 before it, gives 5.
        EXPECT_EQ(tested.suspect, std::optional<std::size_t>(5));
        EXPECT_EQ(tested.points[5].testStatistic, state.analysis.Points[6].TestUnder(method).testStatistic);
    }
}

TEST(FitSentence, SaysWhenNothingStandsOutAndNothingForAnUnavailableMethod) {
    AppState state = test::StateWithPairs(test::NoisyGrid(3, 3));
    SolveTransformation(state.session, state.setup, state.analysis);
    // Only the opening is compared, since the T that follows depends on the grid's noise.
    EXPECT_TRUE(FitSentence(state.session, state.analysis, TransformKind::Four).starts_with("No point stands out as a blunder (largest T = "))
        << FitSentence(state.session, state.analysis, TransformKind::Four);
    // Of the 9 points only 8 and 9 stay enabled: enough for four parameters with 2 * 2 - 4 = 0
    // degrees of freedom, too few for six.
    for (int n = 1; n <= 7; ++n) DisableControlPoint(state.session, n);
    // Disabling changes only the session; the sentence also reads the analysis, which has to be
    // solved again first.
    SolveTransformation(state.session, state.setup, state.analysis);
    ASSERT_FALSE(state.analysis.Available(TransformKind::Six));
    EXPECT_EQ(FitSentence(state.session, state.analysis, TransformKind::Six), "");
    // Three points would leave 2 degrees of freedom, where dropping any one lets the other two fit
    // exactly, so locating takes a fourth.
    EXPECT_EQ(FitSentence(state.session, state.analysis, TransformKind::Four),
              "With 2 points the fit has no check: a blunder can be neither detected nor located; 4 points are needed "
              "to locate it.");
}

}  // namespace
}  // namespace qv
