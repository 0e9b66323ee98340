// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: the Quorvel developers

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "core/app_state.h"
#include "core/file_io.h"
#include "core/session.h"
#include "core/settings_mode.h"
#include "input/loader.h"
#include "report/apply_transformation.h"
#include "report/compute_report.h"
#include "support/scripted_interaction.h"
#include "support/temp_dir.h"
#include "transform/control_points.h"

namespace qv {
namespace {

using test::ScriptedInteraction;

// Four control points related by a shift, and one more source point.
const char* const kSource = "1,1000,2000,900\n2,1100,2000,901\n3,1100,2100,902\n4,1000,2100,903\n5,1050,2050,904\n";
// Each target is its source point moved by +4000, +5000, as 1000,2000 becomes 5000,7000. Source
// point 5 has no partner, so it is no control point until a test loads one.
const char* const kTarget = "1,5000,7000,900\n2,5100,7000,901\n3,5100,7100,902\n4,5000,7100,903\n";

// Stands in for the front end: files go through the real loader, Compute runs the steps of the
// command, and the dialog is a function that a test sets. What a user would see is collected in
// shownReports and errors.
struct ComputeReportTest : ::testing::Test {
    test::TempDir dir;
    AppState state;
    ScriptedInteraction ui;

    void Load(const char* name, const std::string& content, FileKind kind) {
        state.request.LoadFileName = dir.Write(name, content);
        state.request.LoadKind = kind;
        LoadCoordinateFile(state.surroundings, state.options, state.session, state.report, state.request, ui);
    }
    // The assertion is fatal only for this helper: when it fails, the test is marked as failed but
    // goes on after the call.
    void LoadJob(const std::string& source = kSource, const std::string& target = kTarget) {
        Load("source.txt", source, FileKind::Source);
        Load("target.txt", target, FileKind::Target);
        ASSERT_TRUE(ComputeAvailable(state.session));
    }
    // What the user does in the transformation dialog; nothing is Cancel.
    std::function<void(AppState&)> dialog;
    int dialogShown = 0;
    // Copies of the report text at the moment it was shown, so later changes of state.report do
    // not alter them.
    std::vector<std::string> shownReports;
    std::vector<std::string> errors;

    // The dialog in which the user picks a method and presses Transform.
    void ChooseAndTransform(TransformKind method) {
        // The method is captured by value because the function runs later, inside Compute, when
        // this call has returned.
        dialog = [this, method](AppState& s) {
            s.setup.TransformMethod = method;
            Transform(s);
        };
    }
    // Transform: a refusal is told, else the report window shows the report.
    bool Transform(AppState& s) {
        const std::string refusal = ApplyTransformation(s.options, s.session, s.setup, s.analysis, s.search, s.report);
        if (!refusal.empty()) errors.push_back(refusal);
        else shownReports.push_back(s.report.Text);
        return refusal.empty();
    }
    // The Compute command as a front end runs its steps, with the windows between them.
    void Compute(const std::string& reportFileBox) {
        const ComputeStart start = BeginCompute(state.surroundings, state.options, state.session, state.setup, state.analysis, state.report);
        // Solved means there is nothing to show before the dialog. With the other results a report
        // is ready: the multi-shot sections, or the full report built earlier.
        if (start != ComputeStart::Solved) shownReports.push_back(state.report.Text);
        // A report already built ends the command: the dialog is not opened and FinishCompute is
        // not run.
        if (start == ComputeStart::ReportBuilt) return;
        ++dialogShown;
        if (dialog) dialog(state);
        // FinishCompute runs whether the dialog transformed or was cancelled. It gives an empty
        // text when nothing failed.
        if (const std::string failure = FinishCompute(state.options, state.session, state.report, state.outputs, reportFileBox); !failure.empty()) errors.push_back(failure);
    }
};

TEST_F(ComputeReportTest, WithoutMultiShotPointsTheReportIsShownOnceByTransform) {
    LoadJob();
    ChooseAndTransform(TransformKind::Four);
    Compute("");
    EXPECT_EQ(dialogShown, 1);
    ASSERT_EQ(shownReports.size(), 1u);
    // The one report shown is the final one, so FinishCompute has not changed the text after
    // Transform showed it.
    EXPECT_EQ(shownReports[0], state.report.Text);
    EXPECT_NE(state.report.Text.find("SOURCE POINTS COORDINATE LIST"), std::string::npos);
    EXPECT_EQ(state.report.Text.find("STUBBED"), std::string::npos);
    EXPECT_TRUE(state.report.Computed);
    // The source point 5 is carried by the shift: 1050,2050 -> 5050,7050.
    EXPECT_NEAR(state.session.SourcePoints[5].X[0], 5050.0, 1e-9);
    EXPECT_NEAR(state.session.SourcePoints[5].Y[0], 7050.0, 1e-9);
}

TEST_F(ComputeReportTest, MultiShotReportsAreShownBeforeTheDialog) {
    // Source point 5 and target point 4 each get a second shot close to the first, so both lists
    // have a point to report as multi-shot.
    LoadJob(std::string(kSource) + "5,1050.02,2050.02,904\n", std::string(kTarget) + "4,5000.01,7100.01,903\n");
    std::size_t shownBeforeDialog = 0;
    dialog = [&](AppState& s) {
        // Counted inside the dialog, since after Compute the order of the two reports against the
        // dialog could no longer be told.
        shownBeforeDialog = shownReports.size();
        s.setup.TransformMethod = TransformKind::Six;
        Transform(s);
    };
    Compute("");
    EXPECT_EQ(shownBeforeDialog, 1u);
    ASSERT_EQ(shownReports.size(), 2u);
    const std::string& multiShot = shownReports[0];
    const auto source = multiShot.find("SOURCE POINTS STUBBED");
    const auto target = multiShot.find("TARGET POINTS STUBBED");
    ASSERT_NE(source, std::string::npos);
    ASSERT_NE(target, std::string::npos);
    EXPECT_LT(source, target);
    EXPECT_NE(multiShot.find('\f', source), std::string::npos);  // the target section starts a new page
    // The final report begins with the multi-shot text word for word; Transform adds to it and
    // does not build it anew.
    EXPECT_EQ(state.report.Text.compare(0, multiShot.size(), multiShot), 0);
}

TEST_F(ComputeReportTest, ASecondComputeShowsTheSameReportWithoutTheDialog) {
    LoadJob();
    ChooseAndTransform(TransformKind::Four);
    Compute("");
    const std::string first = state.report.Text;
    // Nothing has changed since the first Compute, so BeginCompute finds the report built and the
    // command ends before the dialog.
    Compute("");
    EXPECT_EQ(dialogShown, 1);
    ASSERT_EQ(shownReports.size(), 2u);
    EXPECT_EQ(shownReports[1], first);
}

TEST_F(ComputeReportTest, CancelStillComputesButLeavesTheReportFileNamedAsItWas) {
    LoadJob();
    const std::string reportFile = dir.Path() + "/job.txt";
    for (bool append : {false, true}) {
        SCOPED_TRACE(append);
        state.options.AppendTo = append;
        // The file is written again for each pass, so a change made in the first pass cannot hide
        // one in the second.
        dir.Write("job.txt", "the user's report\r\n");
        // Without this return the second pass would still count as computed and would end before
        // it reached the cancelled dialog.
        ReturnToSettingsMode(state.session, state.report);
        // The blanks around the name are trimmed before it is kept, as the expected ReportFileName
        // below shows.
        Compute("  " + reportFile + " ");  // no dialog action: Cancel
        EXPECT_TRUE(state.report.Computed);
        EXPECT_TRUE(state.report.Text.empty());
        EXPECT_EQ(state.outputs.ReportFileName, reportFile);
        // The fallback text makes a deleted file fail with a clear message. With AppendTo on or
        // off, a cancelled dialog must neither empty the file nor add to it.
        EXPECT_EQ(ReadFileBytes(reportFile).value_or("<missing>"), "the user's report\r\n");
        EXPECT_TRUE(errors.empty());
    }
    // Nor is a file made.
    state.outputs.ReportFileName.clear();
    ReturnToSettingsMode(state.session, state.report);
    Compute(dir.Path() + "/new.txt");
    EXPECT_FALSE(ReadFileBytes(dir.Path() + "/new.txt").has_value());
}

TEST_F(ComputeReportTest, NoReportFileWithoutAName) {
    LoadJob();
    ChooseAndTransform(TransformKind::Four);
    // A name of blanks alone is trimmed to nothing, which counts as no report file and not as an
    // error.
    Compute("   ");
    EXPECT_TRUE(state.outputs.ReportFileName.empty());
    EXPECT_TRUE(errors.empty());
}

TEST_F(ComputeReportTest, AReportFileThatCannotBeWrittenIsTold) {
    LoadJob();
    ChooseAndTransform(TransformKind::Four);
    // The folder does not exist, so the file cannot be created there. The failure concerns the
    // file only: the job still counts as computed.
    const std::string reportFile = dir.Path() + "/no such folder/job.txt";
    Compute(reportFile);
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_EQ(errors[0], "Unable To Write Report File:\n" + reportFile);
    EXPECT_TRUE(state.report.Computed);
}

TEST_F(ComputeReportTest, TransformIsRefusedWhileTheMethodCannotBeComputed) {
    LoadJob();
    // Starts as true, so that the check below also fails if the dialog was never run.
    bool pressed = true;
    dialog = [&](AppState& s) {
        s.setup.TransformMethod = TransformKind::Six;
        // Four pairs less two leave two, and six parameters need at least three: each pair gives
        // two equations.
        DisableControlPoint(s.session, 1);
        DisableControlPoint(s.session, 2);
        pressed = Transform(s);
    };
    const double x = state.session.SourcePoints[5].X[0];
    Compute("");
    EXPECT_FALSE(pressed);
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_EQ(errors[0], "The 6-parameter transformation cannot be computed from the enabled control points.");
    EXPECT_TRUE(state.report.Text.empty());
    // The refused transformation must not have moved the point, not even in part.
    EXPECT_EQ(state.session.SourcePoints[5].X[0], x);
}

TEST_F(ComputeReportTest, AJobWithoutReportStillLeavesTheTransformedPointsForTheExport) {
    LoadJob();
    // No report text is built for such a job, but the transformation itself still has to run,
    // since the export takes its points from the session.
    state.report.Pages.Wanted = false;
    ChooseAndTransform(TransformKind::Four);
    Compute("");
    EXPECT_TRUE(state.report.Text.empty());
    ASSERT_EQ(state.session.SourcePoints.Count(), 5);
    EXPECT_NEAR(state.session.SourcePoints[5].X[0], 5050.0, 1e-9);
    EXPECT_NEAR(state.session.SourcePoints[5].Y[0], 7050.0, 1e-9);
}

// A Transform, the dialog opened again and a load after them: each solve
// and each transformation starts from the source points as read, with the
// pairs as the dialog left them. Every point is carried by the shift
// (+4000, +5000), a second time never.
TEST_F(ComputeReportTest, EveryTransformStartsFromTheSourcePointsAsRead) {
    const auto expectAt = [this](int i, double x, double y) {
        EXPECT_NEAR(state.session.SourcePoints[i].X[0], x, 1e-9) << "point " << i;
        EXPECT_NEAR(state.session.SourcePoints[i].Y[0], y, 1e-9) << "point " << i;
    };
    LoadJob();
    dialog = [this](AppState& s) {
        // Three pairs remain. The shift is exact, so they give the same transformation, and point
        // 1, now an ordinary point, is still carried to 5000,7000.
        DisableControlPoint(s.session, 1);
        s.setup.TransformMethod = TransformKind::Four;
        Transform(s);
    };
    Compute("");
    expectAt(1, 5000, 7000);
    expectAt(5, 5050, 7050);

    TransformationAgain again;
    const ComputeRoom room{state.surroundings, state.options, state.session, state.setup,
                           state.analysis,     state.report,  state.outputs};
    // Begin puts the source points back to their coordinates as read, so the second transformation
    // cannot be added to the first.
    again.Begin(room);
    expectAt(1, 1000, 2000);
    expectAt(2, 1100, 2000);
    // Pair 1 stays disabled from the first dialog: Begin takes back the coordinates but not the
    // user's choice of pairs.
    EXPECT_FALSE(state.session.SourcePoints[1].IsControl);
    EXPECT_TRUE(state.session.SourcePoints[2].IsControl);
    // Pairs 2, 3 and 4 are still enabled, which is just enough for six parameters.
    state.setup.TransformMethod = TransformKind::Six;
    state.setup.TransformControlPoints = true;
    ASSERT_TRUE(Transform(state));
    EXPECT_EQ(again.Finish(room, ""), "");
    expectAt(1, 5000, 7000);
    expectAt(2, 5100, 7000);
    expectAt(5, 5050, 7050);

    // A target file loaded now makes point 5 a control point too.
    Load("more.txt", "5,5050,7050,904\n", FileKind::Target);
    // The load has undone the second transformation as well, so the new pair is matched with point
    // 5 as read.
    expectAt(1, 1000, 2000);
    expectAt(5, 1050, 2050);
    ChooseAndTransform(TransformKind::Four);
    Compute("");
    // Had the solve started from points already carried, source and target would coincide and the
    // shift would come out near 0, not 4000 and 5000.
    EXPECT_NEAR(state.analysis.Parameters.FourParameter.a0, 4000, 1e-6);
    EXPECT_NEAR(state.analysis.Parameters.FourParameter.b0, 5000, 1e-6);
    expectAt(1, 5000, 7000);
    expectAt(5, 5050, 7050);
}

}  // namespace
}  // namespace qv
