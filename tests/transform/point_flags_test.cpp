// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: the Quorvel developers

#include "core/app_state.h"
#include "transform/point_flags.h"

#include <gtest/gtest.h>

#include <string>

#include "support/control_pairs.h"
#include "transform/solver.h"
#include "view/residual_table.h"

namespace qv {
namespace {

// Pins down how a p-value becomes text and that the residual table follows the same rule. One test
// feeds chosen values straight to PValueText; the other solves a 5 by 4 grid with two displaced
// points, then compares each table row with what FlagsOf and PValueText give for it.
TEST(PointFlags, APValueThatWouldReadZeroReadsBelowTheLastDecimal) {
    const struct {
        double p;
        const char* text;
    } cases[] = {{0.5, "0.5000"}, {1.0, "1.0000"}, {0.00012, "0.0001"}, {0.00006, "0.0001"},
                 {0.00004, "<0.0001"}, {1e-300, "<0.0001"}, {0.0, "<0.0001"}};
    // To four decimals 0.00006 rounds up to 0.0001, while 0.00004 would round to 0.0000 and so
    // takes the less-than form, as 0 itself does.
    for (const auto& c : cases) EXPECT_EQ(PValueText(c.p), c.text) << c.p;
}

// The dialog's residual table marks its points and prints their p-values as
// the report's appendix does, by the one rule.
TEST(PointFlags, TheResidualTableMarksAndPrintsByTheOneRule) {
    AppState state = test::StateWithPairs(test::NoisyGrid(5, 4, {{6, 0.10, -0.08}, {13, -0.06, 0.09}}));
    state.setup.TransformMethod = TransformKind::Four;
    SolveTransformation(state.session, state.setup, state.analysis);
    const ResidualTable table = MakeResidualTable(state.session, state.setup, state.analysis);
    int suspects = 0;
    for (const ResidualRow& row : table.Rows) {
        const PointFlags flags = FlagsOf(state.analysis, row.Position, table.Method);
        EXPECT_EQ(row.Mark, flags.Mark) << row.Number;
        suspects += flags.Mark == PointMark::Suspect;
        ASSERT_TRUE(row.Test.pValue.has_value()) << row.Number;
        EXPECT_EQ(ResidualCellText(row, ResidualColumn::PValue), PValueText(*row.Test.pValue)) << row.Number;
    }
    // Two points are displaced, but a single one holds the Suspect mark after one solve.
    EXPECT_EQ(suspects, 1);
    EXPECT_EQ(table.Rows[*table.Suspect].Mark, PointMark::Suspect);
}

}  // namespace
}  // namespace qv
