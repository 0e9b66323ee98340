// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: the Quorvel developers

#include "core/app_state.h"
#include "report/point_errors_table.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "report/apply_transformation.h"
#include "report/printed_pages.h"
#include "report/quality_appendix.h"
#include "report/report_header.h"
#include "report_text.h"
#include "support/control_pairs.h"
#include "transform/control_points.h"
#include "transform/solver.h"

namespace qv {
namespace {

using test::Pad;

// The five pairs (four-parameter, unweighted) and two more source points:
// FAR at (3000, 500), outside the control, and MID inside. Expected figures:
// the independent computation in exact rationals of
// tests/transform/parameter_covariance_test.cpp: s0 0.013246, a0 0.020671,
// a1 9.3142e-6, FAR 0.017706, MID 0.005925.
AppState FivePairsAndTwoPoints() {
    AppState state = test::StateWithPairs(test::FivePairs);
    test::AppendPoint(state.session.SourcePoints, "FAR", 3000, 500);
    test::AppendPoint(state.session.SourcePoints, "MID", 1500, 1500);
    BuildReportHeader(state.surroundings, state.options, state.session, state.report);
    state.setup.TransformMethod = TransformKind::Four;
    state.options.TgtUnits = false;
    return state;
}

TEST(PointErrorsTable, ListsEachTransformedPointWithItsErrorAndArea) {
    AppState state = FivePairsAndTwoPoints();
    state.setup.PointErrors = true;
    ASSERT_EQ(ApplyTransformation(state.options, state.session, state.setup, state.analysis, state.search, state.report), "");
    const std::string& text = state.report.Text;
    const std::size_t table = text.rfind("\r\n", text.find("STANDARD ERRORS OF THE TRANSFORMED POINTS")) + 2;
    const std::size_t list = text.find("TRANSFORMED POINTS COORDINATE LIST", table);
    ASSERT_NE(list, std::string::npos) << text;
    EXPECT_NE(text.find(Pad("          From the parameters' covariance, scaled by s0 0.0132:"), table), std::string::npos)
        << text.substr(table);
    const std::vector<std::string> lines = test::SplitLines(text.substr(table, text.rfind("\r\n", list) - table));
    std::vector<std::string> points;
    for (const std::string& line : lines) {
        if (line.starts_with("        FAR") || line.starts_with("        MID")) points.push_back(line);
        EXPECT_TRUE(line.empty() || line.size() == 80 || line.starts_with("\f")) << line;
    }
    ASSERT_EQ(points.size(), 2u);
    // Point number from 8, X and Y in 17 each, the error in 12, the flag after a blank.
    EXPECT_EQ(points[0].substr(51, 17), "      0.0177 out ") << points[0];
    EXPECT_EQ(points[1].substr(51, 17), "      0.0059     ") << points[1];
    EXPECT_EQ(points[0].substr(0, 17), "        FAR      ");
}

// Without the option the report is the same as it was; with it, the same up
// to the page of the table.
TEST(PointErrorsTable, WrittenOnlyWhenAsked) {
    AppState plain = FivePairsAndTwoPoints();
    AppState asked = plain;
    asked.setup.PointErrors = true;
    ASSERT_EQ(ApplyTransformation(plain.options, plain.session, plain.setup, plain.analysis, plain.search, plain.report), "");
    ASSERT_EQ(ApplyTransformation(asked.options, asked.session, asked.setup, asked.analysis, asked.search, asked.report), "");
    EXPECT_EQ(plain.report.Text.find("STANDARD ERRORS"), std::string::npos);
    const std::size_t table = asked.report.Text.find("STANDARD ERRORS OF THE TRANSFORMED POINTS");
    ASSERT_NE(table, std::string::npos);
    const std::size_t pageStart = asked.report.Text.rfind('\f', table);
    EXPECT_EQ(asked.report.Text.substr(0, pageStart), plain.report.Text.substr(0, pageStart));
}

// The appendix gives the parameters' standard errors.
TEST(PointErrorsTable, AppendixGivesTheParametersStandardErrors) {
    AppState state = FivePairsAndTwoPoints();
    SolveTransformation(state.session, state.setup, state.analysis);
    WriteQualityAppendix(state.options, state.session, state.setup, state.analysis, state.search, state.report);
    const std::string& text = state.report.Text;
    EXPECT_NE(text.find(Pad("          Standard errors scaled by:          s0")), std::string::npos) << text;
    EXPECT_NE(text.find(Pad("          Standard error of a0, b0:           0.0207, 0.0207")), std::string::npos) << text;
    EXPECT_NE(text.find(Pad("          Standard error of a1, b1:           0.00000931, 0.00000931")), std::string::npos)
        << text;
    EXPECT_EQ(text.find("a2, b2"), std::string::npos);
}

// Many points: pages of at most 57 lines, each with the column titles.
TEST(PointErrorsTable, BreaksPages) {
    AppState state = FivePairsAndTwoPoints();
    for (int i = 0; i < 150; ++i) test::AppendPoint(state.session.SourcePoints, "G" + std::to_string(i), 1000 + 7 * i, 1000 + 5 * i);
    state.setup.PointErrors = true;
    ASSERT_EQ(ApplyTransformation(state.options, state.session, state.setup, state.analysis, state.search, state.report), "");
    const std::vector<std::string_view> printed = PrintedPages(state.report.Text);
    int rows = 0;
    for (const std::string_view page : printed) {
        const std::vector<std::string_view> lines = PrintedPageLines(page);
        bool inTable = false;
        for (const std::string_view line : lines) {
            if (line.find("STANDARD ERRORS OF THE TRANSFORMED POINTS") != std::string_view::npos) inTable = true;
            if (inTable && line.starts_with("        G")) ++rows;
        }
        EXPECT_LE(lines.size(), static_cast<std::size_t>(57 + PrintedTopMarginLines));
    }
    EXPECT_EQ(rows, 150);
}

}  // namespace
}  // namespace qv
