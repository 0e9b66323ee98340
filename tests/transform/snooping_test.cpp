// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: the Quorvel developers

#include "core/app_state.h"
#include "transform/snooping.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "support/control_pairs.h"

namespace qv {
namespace {

using test::NoisyGrid;
using test::PlantedBlunder;

struct SnoopCase {
    const char* what;
    TransformKind method;
    int columns;
    int rows;
    std::vector<PlantedBlunder> blunders;
    std::optional<double> sigma;
    std::set<std::string> disabled;  // the point numbers the search must disable, in any order; see count
    std::size_t count;               // how many it disables
    SearchEnd end;
    bool failed;  // the search failed: stopped at its limit or with the global test failing
};

// Blunders of centimetres among millimetres of noise are found one after the
// other; a clean grid loses nothing; four points lose nothing, as a step
// would leave too few to locate a blunder (f < 4), while six may lose one.
// With sigma a tenth of the noise (the closures larger than sigma for most
// points) the search stops after a fifth of the points and fails, instead of
// stripping the control; with the right sigma it stops once the global test
// passes.
TEST(Snooping, DisablesThePlantedBlundersAndNothingElse) {
    const std::vector<PlantedBlunder> two = {{6, 0.10, -0.08}, {13, -0.06, 0.09}};
    const SnoopCase cases[] = {
        {"two blunders, 4 parameters", TransformKind::Four, 5, 4, two, {}, {"P7", "P14"}, 2, SearchEnd::NoSuspect,
         false},
        {"two blunders, 6 parameters", TransformKind::Six, 5, 4, two, {}, {"P7", "P14"}, 2, SearchEnd::NoSuspect,
         false},
        {"clean grid", TransformKind::Four, 5, 4, {}, {}, {}, 0, SearchEnd::NoSuspect, false},
        {"four points", TransformKind::Four, 2, 2, {{3, 0.2, 0.1}}, {}, {}, 0, SearchEnd::FewestPoints, false},
        {"six points", TransformKind::Four, 3, 2, {{3, 0.2, 0.1}}, {}, {"P4"}, 1, SearchEnd::NoSuspect, false},
        {"sigma a tenth of the noise", TransformKind::Four, 5, 4, {}, 0.0002, {}, 4, SearchEnd::RemovalLimit, true},
        {"two blunders, sigma of the noise", TransformKind::Four, 5, 4, two, 0.003, {"P7", "P14"}, 2,
         SearchEnd::GlobalTestPassed, false},
    };
    for (const SnoopCase& c : cases) {
        SCOPED_TRACE(c.what);
        AppState state = test::StateWithPairs(NoisyGrid(c.columns, c.rows, c.blunders));
        state.setup.TransformMethod = c.method;
        state.setup.FitTests.Sigma = c.sigma;
        const BlunderSearch search = SnoopBlunders(state.session, state.setup, state.analysis, c.method);

        std::set<std::string> disabled;
        for (const SnoopStep& step : search.Steps) {
            disabled.insert(step.PointNumber);
            EXPECT_FALSE(state.session.ControlPoints[step.Position].Enabled) << step.PointNumber;
            EXPECT_EQ("P" + std::to_string(step.Position + 1), step.PointNumber);
            ASSERT_TRUE(step.TestStatistic.has_value());
            EXPECT_GT(*step.TestStatistic, step.CriticalValue) << step.PointNumber;
        }
        EXPECT_EQ(search.Steps.size(), c.count);
        if (!c.disabled.empty() || c.count == 0) {
            EXPECT_EQ(disabled, c.disabled);
        }
        EXPECT_EQ(search.EnabledBefore, c.columns * c.rows);
        EXPECT_EQ(search.End, c.end);
        EXPECT_EQ(!SearchFailure(search).empty(), c.failed) << SearchFailure(search);
        const auto enabled = std::count_if(state.session.ControlPoints.begin(), state.session.ControlPoints.end(),
                                           [](const ControlPoint& pair) { return pair.Enabled; });
        EXPECT_EQ(static_cast<std::size_t>(enabled), state.session.ControlPoints.size() - c.count);
        // The state is left solved without them; every step left f >= 4.
        EXPECT_EQ(state.analysis.Parameters.EnabledCount, enabled);
        EXPECT_GE(2 * enabled - static_cast<int>(c.method), c.count == 0 ? 0 : 4);
        if (c.end == SearchEnd::NoSuspect) {
            EXPECT_FALSE(state.analysis.Of(c.method).Suspect.has_value());
        }
    }
}

// A failed search names its reason; one that ended sound says nothing.
TEST(Snooping, AFailedSearchSaysWhy) {
    BlunderSearch search{{{6, "7", 45.0, 9.4}, {7, "8", 20.0, 9.2}}, 10, SearchEnd::RemovalLimit, true};
    EXPECT_EQ(SearchFailure(search),
              "The search for blunders disabled 2 of 10 points, as many as it may (a fifth), and stopped with the "
              "global test failing: the closures are larger than sigma for most points: sigma may be too small, or "
              "the files do not belong together.");
    search.GlobalTestFailed = false;
    EXPECT_NE(SearchFailure(search).find("as many as it may (a fifth), and stopped with points still standing out"),
              std::string::npos);
    search.End = SearchEnd::NoSuspect;
    EXPECT_EQ(SearchFailure(search), "");
    search.End = SearchEnd::FewestPoints;
    search.GlobalTestFailed = true;
    EXPECT_NE(SearchFailure(search).find("2 of 10 points and stopped with the global test failing"), std::string::npos);
}

TEST(Snooping, AStepIsToldWithItsTestOrWhyItHasNone) {
    SnoopStep step{6, "7", 45.123, 9.44};
    EXPECT_EQ(SnoopStepText(step), "Disabled point 7 (T = 45.1, critical 9.4).");
    step.TestStatistic.reset();
    EXPECT_EQ(SnoopStepText(step), "Disabled point 7 (the other points fit exactly).");
}

}  // namespace
}  // namespace qv
