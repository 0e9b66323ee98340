// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: the Quorvel developers

#include "transform/snooping.h"

#include <gtest/gtest.h>

#include <algorithm>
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
    std::set<std::string> disabled;  // the point numbers the search must disable, in any order
};

// Blunders of centimetres among millimetres of noise are found one after the
// other; a clean grid loses nothing; four points lose their blunder and then
// stop, three points being too few to locate another.
TEST(Snooping, DisablesThePlantedBlundersAndNothingElse) {
    const SnoopCase cases[] = {
        {"two blunders, 4 parameters", TransformKind::Four, 5, 4, {{6, 0.10, -0.08}, {13, -0.06, 0.09}}, {"P7", "P14"}},
        {"two blunders, 6 parameters", TransformKind::Six, 5, 4, {{6, 0.10, -0.08}, {13, -0.06, 0.09}}, {"P7", "P14"}},
        {"clean grid", TransformKind::Four, 5, 4, {}, {}},
        {"four points", TransformKind::Four, 2, 2, {{3, 0.2, 0.1}}, {"P4"}},
    };
    for (const SnoopCase& c : cases) {
        SCOPED_TRACE(c.what);
        AppState state = test::StateWithPairs(NoisyGrid(c.columns, c.rows, c.blunders));
        state.TransformMethod = c.method;
        const std::vector<SnoopStep> steps = SnoopBlunders(state, c.method);

        std::set<std::string> disabled;
        for (const SnoopStep& step : steps) {
            disabled.insert(step.PointNumber);
            EXPECT_FALSE(state.ControlPoints[step.Position].Enabled) << step.PointNumber;
            EXPECT_EQ("P" + std::to_string(step.Position + 1), step.PointNumber);
            ASSERT_TRUE(step.TestStatistic.has_value());
            EXPECT_GT(*step.TestStatistic, step.CriticalValue) << step.PointNumber;
        }
        EXPECT_EQ(disabled, c.disabled);
        const auto enabled = std::count_if(state.ControlPoints.begin(), state.ControlPoints.end(),
                                           [](const ControlPoint& pair) { return pair.Enabled; });
        EXPECT_EQ(static_cast<std::size_t>(enabled), state.ControlPoints.size() - c.disabled.size());
        // The state is left solved without them, and names no suspect.
        EXPECT_EQ(state.Fit.Parameters.EnabledCount, enabled);
        EXPECT_FALSE(state.Fit.Of(c.method).Suspect.has_value());
    }
}

TEST(Snooping, AStepIsToldWithItsTestOrWhyItHasNone) {
    SnoopStep step{6, "7", 45.123, 9.44};
    EXPECT_EQ(SnoopStepText(step), "Disabled point 7 (T = 45.1, critical 9.4).");
    step.TestStatistic.reset();
    EXPECT_EQ(SnoopStepText(step), "Disabled point 7 (the other points fit exactly).");
}

}  // namespace
}  // namespace qv
