// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: the Quorvel developers

#include "core/app_state.h"
#include "report/apply_saved_transformation.h"

#include <gtest/gtest.h>

#include <string>

#include "core/session.h"
#include "core/settings_mode.h"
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
    // The five pairs fill positions 1 to 5 of the source points, so 900 stands at 6 and 901 at 7.
    // The tests below rely on these positions.
    test::AppendPoint(state.session.SourcePoints, "900", 1500.125, 1250.5, 101.5);
    test::AppendPoint(state.session.SourcePoints, "901", 2400.0, 2600.75);
    state.setup.TransformMethod = method;
    BeginCompute(state.surroundings, state.options, state.session, state.setup, state.analysis, state.report);
    // A refusal is reported as a failure, but the state is still returned, so the calling test
    // goes on with a job that was not transformed.
    EXPECT_EQ(ApplyTransformation(state.options, state.session, state.setup, state.analysis, state.search, state.report), "");
    return state;
}

// A job of the five pairs' source points alone, as loaded.
AppState PointsOnly() {
    AppState state;
    // The pointer difference is the index of the pair, so the names run from S0 to S4. These
    // points take positions 1 to 5, which puts 900 and 901 at 6 and 7 as in TransformedJob and
    // lets the tests compare the two jobs by position.
    for (const test::PairCoordinates& pair : test::FivePairs)
        test::AppendPoint(state.session.SourcePoints, "S" + std::to_string(&pair - test::FivePairs.data()), pair.xSource,
                          pair.ySource, 120.0);
    test::AppendPoint(state.session.SourcePoints, "900", 1500.125, 1250.5, 101.5);
    test::AppendPoint(state.session.SourcePoints, "901", 2400.0, 2600.75);
    return state;
}

TEST(ApplySavedTransformation, GivesTheCoordinatesOfTheTransformThatSavedIt) {
    for (const TransformKind method : {TransformKind::Four, TransformKind::Six}) {
        const AppState job = TransformedJob(method);
        AppState applied = PointsOnly();
        test::ScriptedInteraction ui;
        // The saved transformation is dereferenced unchecked, which needs a job that was solved
        // and transformed, as TransformedJob leaves it. No direction is given, and the default
        // carries the points forward.
        EXPECT_EQ(ApplySavedTransformation(applied.surroundings, applied.options, applied.session, applied.setup, applied.report, {*SavedTransformationOf(job.surroundings, job.options, job.session, job.setup, job.analysis), "site.qvtrf"}, ui), "");
        EXPECT_TRUE(applied.session.PointsTransformed);
        EXPECT_TRUE(applied.report.Computed);
        // Only 900 and 901 are compared, since points 1 to 5 are control points in the solved job
        // and plain points here.
        for (int i : {6, 7}) {
            // The comparison is exact, without a tolerance: applying the saved parameters must
            // give the very same doubles as the Transform that saved them. A change in the order
            // of the arithmetic on one side can break this.
            EXPECT_EQ(applied.session.SourcePoints[i].X[0], job.session.SourcePoints[i].X[0]);
            EXPECT_EQ(applied.session.SourcePoints[i].Y[0], job.session.SourcePoints[i].Y[0]);
            EXPECT_EQ(applied.session.SourcePoints[i].Elevation[0], job.session.SourcePoints[i].Elevation[0]);
        }
    }
}

// A point without a position keeps none; a load after the apply (a return to
// Settings mode) brings back every position as read.
TEST(ApplySavedTransformation, LeavesAPointWithoutAPositionAndALoadFindsThePointsAsRead) {
    const AppState job = TransformedJob(TransformKind::Four);
    AppState applied = PointsOnly();
    test::AppendPoint(applied.session.SourcePoints, "902", 0, 0, 99.5);
    // The shot count of 0 is what marks the point as having no position. Coordinates of 0,0 alone
    // would be a place like any other, and the transformation would move it.
    applied.session.SourcePoints[8].HorizontalShotCount = 0;
    // The whole state is copied before the apply, to compare with after the return to Settings
    // mode.
    const AppState asRead = applied;
    test::ScriptedInteraction ui;
    ASSERT_EQ(ApplySavedTransformation(applied.surroundings, applied.options, applied.session, applied.setup, applied.report, {*SavedTransformationOf(job.surroundings, job.options, job.session, job.setup, job.analysis), "site.qvtrf"}, ui), "");
    EXPECT_EQ(applied.session.SourcePoints[8].X[0], 0.0);
    EXPECT_EQ(applied.session.SourcePoints[8].Y[0], 0.0);
    // If the apply had moved nothing, the comparisons after the return would pass without proving
    // anything, so the test stops here in that case.
    ASSERT_NE(applied.session.SourcePoints[6].X[0], asRead.session.SourcePoints[6].X[0]);
    ReturnToSettingsMode(applied.session, applied.report);
    // Points are counted from 1, so the loop includes Count() itself. It also covers point 8,
    // which has no position.
    for (int i = 1; i <= asRead.session.SourcePoints.Count(); ++i) {
        EXPECT_EQ(applied.session.SourcePoints[i].X[0], asRead.session.SourcePoints[i].X[0]) << i;
        EXPECT_EQ(applied.session.SourcePoints[i].Y[0], asRead.session.SourcePoints[i].Y[0]) << i;
    }
}

TEST(ApplySavedTransformation, InverseCarriesTheTransformedPointsBack) {
    for (const TransformKind method : {TransformKind::Four, TransformKind::Six}) {
        const AppState job = TransformedJob(method);
        // The transformed points, read as target-system points.
        AppState stakeout = PointsOnly();
        // Only the plane coordinates are taken over from the transformed job. The points stay in
        // SourcePoints, because the inverse too works on the source points and not on the target
        // list.
        for (int i = 1; i <= stakeout.session.SourcePoints.Count(); ++i) {
            stakeout.session.SourcePoints[i].X[0] = job.session.SourcePoints[i].X[0];
            stakeout.session.SourcePoints[i].Y[0] = job.session.SourcePoints[i].Y[0];
        }
        test::ScriptedInteraction ui;
        const AppliedTransformation inverse{*SavedTransformationOf(job.surroundings, job.options, job.session, job.setup, job.analysis), "site.qvtrf", ApplyDirection::Inverse};
        EXPECT_EQ(ApplySavedTransformation(stakeout.surroundings, stakeout.options, stakeout.session, stakeout.setup, stakeout.report, inverse, ui), "");
        const AppState original = PointsOnly();
        for (int i : {6, 7}) {
            // Going forward and back rounds the values, so equality cannot be asked for. The
            // tolerance is 1e-9 of the largest coordinate, about 2600, which gives 2.6e-6.
            EXPECT_NEAR(stakeout.session.SourcePoints[i].X[0], original.session.SourcePoints[i].X[0], 1e-9 * 2600);
            EXPECT_NEAR(stakeout.session.SourcePoints[i].Y[0], original.session.SourcePoints[i].Y[0], 1e-9 * 2600);
        }
    }
}

TEST(ApplySavedTransformation, PointsOfOtherUnitsAreConvertedOrRefusedAsTheUnitQuestionDecides) {
    AppState job = TransformedJob(TransformKind::Four);
    const SavedTransformation saved = *SavedTransformationOf(job.surroundings, job.options, job.session, job.setup, job.analysis);  // takes and gives feet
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
    // State and interaction are made anew for each row, so a conversion or a question in one row
    // cannot reach the next.
    for (const Case& c : cases) {
        AppState metric = PointsOnly();
        // False stands for metres here. The saved transformation takes feet, so the units differ
        // and the unit question has to be settled before the points can be carried.
        metric.options.SrcUnits = false;
        metric.options.TgtUnits = false;
        metric.options.UnitConv = c.conversion;
        test::ScriptedInteraction ui;
        // An answer is queued even for the rows that must not ask. "always" is given Cancel and
        // "never" is given Yes, so an answer used by mistake would turn the result round.
        ui.UnitAnswers.push_back(c.answer);
        const std::string refusal = ApplySavedTransformation(metric.surroundings, metric.options, metric.session, metric.setup, metric.report, {saved, "site.qvtrf"}, ui);
        EXPECT_EQ(ui.UnitQuestions.size(), c.conversion == UnitConversion::Ask ? 1u : 0u) << c.name;
        // The points are either converted and carried or refused with a message; going on with
        // points in the wrong units is not an outcome.
        EXPECT_EQ(refusal.empty(), c.converted) << c.name << ": " << refusal;
        EXPECT_EQ(metric.session.PointsTransformed, c.converted) << c.name;
        if (!c.converted) {
            EXPECT_EQ(metric.session.SourcePoints[6].X[0], 1500.125) << c.name;
            // A refusal leaves the unit options as they were, along with the coordinates.
            EXPECT_FALSE(metric.options.SrcUnits) << c.name;
            continue;
        }
        // Metres to US survey feet, then the transformation; elevations too.
        EXPECT_TRUE(metric.options.SrcUnits) << c.name;
        EXPECT_TRUE(metric.options.TgtUnits) << c.name;
        // One metre is 39.37 inches, so the factor is 39.37 / 12: 1500.125 m becomes about
        // 4921.660 ft. The job's own point 900 cannot serve as the expected value, since there
        // 1500.125 was taken as feet.
        const PlanePoint expected = ApplyForward(saved, 1500.125 * 39.37 / 12, 1250.5 * 39.37 / 12);
        EXPECT_NEAR(metric.session.SourcePoints[6].X[0], expected.X, 1e-9) << c.name;
        EXPECT_NEAR(metric.session.SourcePoints[6].Y[0], expected.Y, 1e-9) << c.name;
        // The elevation is changed by the units alone, 101.5 m to about 333.005 ft; the plane
        // transformation does not touch it.
        EXPECT_NEAR(metric.session.SourcePoints[6].Elevation[0], 101.5 * 39.37 / 12, 1e-12) << c.name;
        EXPECT_NE(metric.report.Text.find("The points read were converted from meters to feet."), std::string::npos)
            << c.name;
    }
}

TEST(ApplySavedTransformation, ReportHoldsTheOriginTheParametersAndBothListsIn80Columns) {
    AppState job = TransformedJob(TransformKind::Six);
    AppState applied = PointsOnly();
    test::ScriptedInteraction ui;
    // The path has a folder, while the report is expected to show the file name alone after its
    // label.
    const AppliedTransformation given{*SavedTransformationOf(job.surroundings, job.options, job.session, job.setup, job.analysis), "/data/site.qvtrf", ApplyDirection::Inverse};
    ASSERT_EQ(ApplySavedTransformation(applied.surroundings, applied.options, applied.session, applied.setup, applied.report, given, ui), "");
    const std::string& report = applied.report.Text;
    // With the inverse the points given are headed as target points, although the session holds
    // them in SourcePoints. The parameter a2 is looked for because this job is solved with six
    // parameters.
    for (const char* part : {"APPLIED SIX-PARAMETER TRANSFORMATION, INVERSE: TARGET TO SOURCE",
                             "Saved Transformation:  site.qvtrf", "Control Points: 5", "a2 =",
                             "TARGET POINTS COORDINATE LIST", "INVERSELY TRANSFORMED POINTS COORDINATE LIST"})
        EXPECT_NE(report.find(part), std::string::npos) << part;
    std::size_t start = 0;
    // Each step takes the text up to the next CR LF and goes on two characters later. Text after
    // the last CR LF is not measured here; the check below the loop looks at its end.
    for (std::size_t end; (end = report.find("\r\n", start)) != std::string::npos; start = end + 2) {
        const std::size_t length = end - start;
        // A line may be empty, exactly 80 characters long, or start with a form feed, which begins
        // a new page and adds a character of its own.
        EXPECT_TRUE(length == 0 || length == 80 || report.compare(start, 1, "\f") == 0)
            << report.substr(start, length);
    }
    EXPECT_EQ(report.substr(report.size() - 3), "   ");  // ends with the last point line, blank elevation
}

TEST(ApplySavedTransformation, RefusesPointsItCannotCarry) {
    const AppState job = TransformedJob(TransformKind::Four);
    const SavedTransformation saved = *SavedTransformationOf(job.surroundings, job.options, job.session, job.setup, job.analysis);
    AppState withTargets = PointsOnly();
    test::AppendPoint(withTargets.session.TargetPoints, "1", 5000, 7000);
    AppState again = PointsOnly();
    test::ScriptedInteraction ui;
    // This first apply has to succeed, or the row "transformed already" below would hold a job
    // that was never transformed.
    ASSERT_EQ(ApplySavedTransformation(again.surroundings, again.options, again.session, again.setup, again.report, {saved, "site.qvtrf"}, ui), "");
    const std::string transformedOnce = again.report.Text;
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
        // The flag is compared with its earlier value and not with false, because the job
        // transformed before has it set already.
        const bool computed = c.state.report.Computed;
        // Searching backwards from position 0 can match only at the start, so this tests that the
        // message begins with the expected text. The rows can therefore leave out the rest of a
        // longer message.
        EXPECT_EQ(ApplySavedTransformation(c.state.surroundings, c.state.options, c.state.session, c.state.setup, c.state.report, {saved, "site.qvtrf"}, ui).rfind(c.refusal, 0), 0u) << c.name;
        EXPECT_EQ(c.state.report.Computed, computed) << c.name;
    }
    // Row 2 is the job transformed before. Its second apply must leave the report of the first one
    // untouched.
    EXPECT_EQ(cases[2].state.report.Text, transformedOnce);
    // Nothing to save from a job that applied a saved transformation.
    EXPECT_FALSE(SavedTransformationOf(again.surroundings, again.options, again.session, again.setup, again.analysis));
}

}  // namespace
}  // namespace qv
