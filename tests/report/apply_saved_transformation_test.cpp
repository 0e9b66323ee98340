// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: the Quorvel developers

#include "report/apply_saved_transformation.h"

#include <gtest/gtest.h>

#include <string>

#include "core/session.h"
#include "report/apply_transformation.h"
#include "report/compute_report.h"
#include "support/control_pairs.h"
#include "support/scripted_interaction.h"
#include "transform/solver.h"

namespace qv {
namespace {

// The five pairs' job solved and transformed with the method, and the
// points 900 and 901 that are no control points.
AppState TransformedJob(TransformKind method) {
    AppState state = test::StateWithPairs(test::FivePairs);
    test::AppendPoint(state.SourcePoints, "900", 1500.125, 1250.5, 101.5);
    test::AppendPoint(state.SourcePoints, "901", 2400.0, 2600.75);
    state.TransformMethod = method;
    BeginCompute(state);
    EXPECT_EQ(ApplyTransformation(state), "");
    return state;
}

// A job of the five pairs' source points alone, as loaded.
AppState PointsOnly() {
    AppState state;
    for (const test::PairCoordinates& pair : test::FivePairs)
        test::AppendPoint(state.SourcePoints, "S" + std::to_string(&pair - test::FivePairs.data()), pair.xSource,
                          pair.ySource, 120.0);
    test::AppendPoint(state.SourcePoints, "900", 1500.125, 1250.5, 101.5);
    test::AppendPoint(state.SourcePoints, "901", 2400.0, 2600.75);
    return state;
}

TEST(ApplySavedTransformation, GivesTheCoordinatesOfTheTransformThatSavedIt) {
    for (const TransformKind method : {TransformKind::Four, TransformKind::Six}) {
        const AppState job = TransformedJob(method);
        AppState applied = PointsOnly();
        test::ScriptedInteraction ui;
        EXPECT_EQ(ApplySavedTransformation(applied, {*SavedTransformationOf(job), "site.qvtrf"}, ui), "");
        EXPECT_TRUE(applied.PointsTransformed);
        EXPECT_TRUE(applied.ReportComputed);
        for (int i : {6, 7}) {
            EXPECT_EQ(applied.SourcePoints[i].X[0], job.SourcePoints[i].X[0]);
            EXPECT_EQ(applied.SourcePoints[i].Y[0], job.SourcePoints[i].Y[0]);
            EXPECT_EQ(applied.SourcePoints[i].Elevation[0], job.SourcePoints[i].Elevation[0]);
        }
    }
}

// A point without a position keeps none; a load after the apply (a return to
// Settings mode) brings back every position as read.
TEST(ApplySavedTransformation, LeavesAPointWithoutAPositionAndALoadFindsThePointsAsRead) {
    const AppState job = TransformedJob(TransformKind::Four);
    AppState applied = PointsOnly();
    test::AppendPoint(applied.SourcePoints, "902", 0, 0, 99.5);
    applied.SourcePoints[8].HorizontalShotCount = 0;
    const AppState asRead = applied;
    test::ScriptedInteraction ui;
    ASSERT_EQ(ApplySavedTransformation(applied, {*SavedTransformationOf(job), "site.qvtrf"}, ui), "");
    EXPECT_EQ(applied.SourcePoints[8].X[0], 0.0);
    EXPECT_EQ(applied.SourcePoints[8].Y[0], 0.0);
    ASSERT_NE(applied.SourcePoints[6].X[0], asRead.SourcePoints[6].X[0]);
    ReturnToSettingsMode(applied);
    for (int i = 1; i <= asRead.SourcePoints.Count(); ++i) {
        EXPECT_EQ(applied.SourcePoints[i].X[0], asRead.SourcePoints[i].X[0]) << i;
        EXPECT_EQ(applied.SourcePoints[i].Y[0], asRead.SourcePoints[i].Y[0]) << i;
    }
}

TEST(ApplySavedTransformation, InverseCarriesTheTransformedPointsBack) {
    for (const TransformKind method : {TransformKind::Four, TransformKind::Six}) {
        const AppState job = TransformedJob(method);
        // The transformed points, read as target-system points.
        AppState stakeout = PointsOnly();
        for (int i = 1; i <= stakeout.SourcePoints.Count(); ++i) {
            stakeout.SourcePoints[i].X[0] = job.SourcePoints[i].X[0];
            stakeout.SourcePoints[i].Y[0] = job.SourcePoints[i].Y[0];
        }
        test::ScriptedInteraction ui;
        const AppliedTransformation inverse{*SavedTransformationOf(job), "site.qvtrf", ApplyDirection::Inverse};
        EXPECT_EQ(ApplySavedTransformation(stakeout, inverse, ui), "");
        const AppState original = PointsOnly();
        for (int i : {6, 7}) {
            EXPECT_NEAR(stakeout.SourcePoints[i].X[0], original.SourcePoints[i].X[0], 1e-9 * 2600);
            EXPECT_NEAR(stakeout.SourcePoints[i].Y[0], original.SourcePoints[i].Y[0], 1e-9 * 2600);
        }
    }
}

TEST(ApplySavedTransformation, PointsOfOtherUnitsAreConvertedOrRefusedAsTheUnitQuestionDecides) {
    AppState job = TransformedJob(TransformKind::Four);
    const SavedTransformation saved = *SavedTransformationOf(job);  // takes and gives feet
    struct Case {
        const char* name;
        UnitConversion conversion;
        UnitAnswer answer;
        bool converted;
    } const cases[] = {
        {"always", UnitConversion::Always, UnitAnswer::Cancel, true},
        {"never", UnitConversion::Never, UnitAnswer::Yes, false},
        {"asked, yes", UnitConversion::Ask, UnitAnswer::Yes, true},
        {"asked, no", UnitConversion::Ask, UnitAnswer::No, false},
        {"asked, cancel", UnitConversion::Ask, UnitAnswer::Cancel, false},
    };
    for (const Case& c : cases) {
        AppState metric = PointsOnly();
        metric.SrcUnits = false;
        metric.TgtUnits = false;
        metric.UnitConv = c.conversion;
        test::ScriptedInteraction ui;
        ui.UnitAnswers.push_back(c.answer);
        const std::string refusal = ApplySavedTransformation(metric, {saved, "site.qvtrf"}, ui);
        EXPECT_EQ(ui.UnitQuestions.size(), c.conversion == UnitConversion::Ask ? 1u : 0u) << c.name;
        EXPECT_EQ(refusal.empty(), c.converted) << c.name << ": " << refusal;
        EXPECT_EQ(metric.PointsTransformed, c.converted) << c.name;
        if (!c.converted) {
            EXPECT_EQ(metric.SourcePoints[6].X[0], 1500.125) << c.name;
            EXPECT_FALSE(metric.SrcUnits) << c.name;
            continue;
        }
        // Metres to US survey feet, then the transformation; elevations too.
        EXPECT_TRUE(metric.SrcUnits) << c.name;
        EXPECT_TRUE(metric.TgtUnits) << c.name;
        const PlanePoint expected = ApplyForward(saved, 1500.125 * 39.37 / 12, 1250.5 * 39.37 / 12);
        EXPECT_NEAR(metric.SourcePoints[6].X[0], expected.X, 1e-9) << c.name;
        EXPECT_NEAR(metric.SourcePoints[6].Y[0], expected.Y, 1e-9) << c.name;
        EXPECT_NEAR(metric.SourcePoints[6].Elevation[0], 101.5 * 39.37 / 12, 1e-12) << c.name;
        EXPECT_NE(metric.ReportText.find("The points read were converted from meters to feet."), std::string::npos)
            << c.name;
    }
}

TEST(ApplySavedTransformation, ReportHoldsTheOriginTheParametersAndBothListsIn80Columns) {
    AppState job = TransformedJob(TransformKind::Six);
    AppState applied = PointsOnly();
    test::ScriptedInteraction ui;
    const AppliedTransformation given{*SavedTransformationOf(job), "/data/site.qvtrf", ApplyDirection::Inverse};
    ASSERT_EQ(ApplySavedTransformation(applied, given, ui), "");
    const std::string& report = applied.ReportText;
    for (const char* part : {"APPLIED SIX-PARAMETER TRANSFORMATION, INVERSE: TARGET TO SOURCE",
                             "Saved Transformation:  site.qvtrf", "Control Points: 5", "a2 =",
                             "TARGET POINTS COORDINATE LIST", "INVERSELY TRANSFORMED POINTS COORDINATE LIST"})
        EXPECT_NE(report.find(part), std::string::npos) << part;
    std::size_t start = 0;
    for (std::size_t end; (end = report.find("\r\n", start)) != std::string::npos; start = end + 2) {
        const std::size_t length = end - start;
        EXPECT_TRUE(length == 0 || length == 80 || report.compare(start, 1, "\f") == 0)
            << report.substr(start, length);
    }
    EXPECT_EQ(report.substr(report.size() - 3), "   ");  // ends with the last point line, blank elevation
}

TEST(ApplySavedTransformation, RefusesPointsItCannotCarry) {
    const AppState job = TransformedJob(TransformKind::Four);
    const SavedTransformation saved = *SavedTransformationOf(job);
    AppState withTargets = PointsOnly();
    test::AppendPoint(withTargets.TargetPoints, "1", 5000, 7000);
    AppState again = PointsOnly();
    test::ScriptedInteraction ui;
    ASSERT_EQ(ApplySavedTransformation(again, {saved, "site.qvtrf"}, ui), "");
    const std::string transformedOnce = again.ReportText;
    struct Case {
        const char* name;
        AppState state;
        const char* refusal;
    } cases[] = {
        {"no points", AppState(), "No Source Points To Transform."},
        {"target points", withTargets, "A saved transformation carries the source points alone"},
        {"transformed already", again, "The points are transformed already"},
    };
    for (Case& c : cases) {
        const bool computed = c.state.ReportComputed;
        EXPECT_EQ(ApplySavedTransformation(c.state, {saved, "site.qvtrf"}, ui).rfind(c.refusal, 0), 0u) << c.name;
        EXPECT_EQ(c.state.ReportComputed, computed) << c.name;
    }
    EXPECT_EQ(cases[2].state.ReportText, transformedOnce);
    // Nothing to save from a job that applied a saved transformation.
    EXPECT_FALSE(SavedTransformationOf(again));
}

}  // namespace
}  // namespace qv
