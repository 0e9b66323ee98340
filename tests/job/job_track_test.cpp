// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: the Quorvel developers

#include <gtest/gtest.h>

#include <string>

#include "core/app_state.h"
#include "core/startup.h"
#include "job/job_track.h"
#include "job/recovery_copy.h"
#include "support/temp_dir.h"

namespace qv {
namespace {

// A state with one file loaded, as a load would commit it.
AppState TrackedState(const std::string& file) {
    AppState state = InitialState({});
    // Only the input entry is added here. No points are read, so the tests below see a job that
    // has files but no loaded coordinates.
    state.session.Inputs.push_back({file, FileKind::Source, {false, {}, std::nullopt}});
    return state;
}

std::string DocumentOf(const JobTrack& track, const AppState& s) {
    // The saved text and the text it is compared with both come from this one call, so a
    // difference between them can only come from the track or the state, not from a second way of
    // writing the document.
    return JobChangesDocument(track, s.options, s.session, s.setup, s.outputs, s.report);
}

TEST(JobTrack, AJobHasUnsavedChangesWhenFilesAreLoadedAndItsDocumentDiffers) {
    const test::TempDir dir;
    const std::string file = dir.Write("a.csv", "1,1,1,1\n");
    AppState loaded = TrackedState(file);
    const AppState empty = InitialState({});
    JobTrack track{dir.Path() + "/job.qvjob", std::nullopt, {}};
    struct Case {
        const char* what;
        const AppState* state;
        bool saved;  // the track's document is the state's
        bool unsaved;
    } const cases[] = {
        {"a new job with files", &loaded, false, true},
        {"a job with files as saved", &loaded, true, false},
        {"a job without files, changed", &empty, false, false},
        {"a job without files as saved", &empty, true, false},
    };
    for (const Case& c : cases) {
        // A row with saved set stores the state's own document, so the comparison finds no
        // difference. The two rows without files expect false either way: a differing document
        // counts only when the session has inputs.
        track.Saved = c.saved ? DocumentOf(track, *c.state) : std::string();
        EXPECT_EQ(HasUnsavedChanges(track, DocumentOf(track, *c.state), c.state->session), c.unsaved) << c.what;
    }
    // Any change of the job counts: an option, the fit setup, an output name.
    track.Saved = DocumentOf(track, loaded);
    // The option is flipped, not set, so the document changes whatever its initial value is.
    loaded.options.SortByPN = !loaded.options.SortByPN;
    EXPECT_TRUE(HasUnsavedChanges(track, DocumentOf(track, loaded), loaded.session));
    // Flipped back, so that the next expectation rests on the report file name alone.
    loaded.options.SortByPN = !loaded.options.SortByPN;
    loaded.outputs.ReportFileName = dir.Path() + "/report.txt";
    EXPECT_TRUE(HasUnsavedChanges(track, DocumentOf(track, loaded), loaded.session));
}

TEST(JobTrack, TheDocumentHoldsNoFileChecksAndPathsRelativeToTheJob) {
    const test::TempDir dir;
    const AppState state = TrackedState(dir.Write("a.csv", "1,1,1,1\n"));
    // The job file is placed in the folder that holds a.csv, which is why the path expected below
    // is the bare file name.
    const std::string document = DocumentOf({dir.Path() + "/job.qvjob", std::nullopt, {}}, state);
    EXPECT_NE(document.find("\"path\": \"a.csv\""), std::string::npos) << document;
    EXPECT_EQ(document.find("sha256"), std::string::npos) << document;
    EXPECT_EQ(document.find("\"size\""), std::string::npos) << document;
}

TEST(RecoveryCopy, KeepsTheJobAndTheNameOfItsJobFile) {
    const test::TempDir dir;
    const std::string copy = RecoveryCopyPathIn(dir.Path());
    EXPECT_EQ(copy, dir.Path() + "/Recovery.qvjob");
    EXPECT_EQ(RecoveryCopyPathIn(""), "");
    JobFile job;
    job.Inputs.push_back({"survey/a.csv", FileKind::Target, true, {"PT"}, false, std::nullopt, {}});
    job.options.SortByPN = false;
    job.Read = "{\"unknown\": 7}";
    for (const char* name : {"/jobs/site.qvjob", ""}) {
        // Both passes write to the same path, so the second must replace the first copy. A failed
        // write has to stop the test here, or the read would find the copy of the pass before.
        ASSERT_TRUE(WriteRecoveryCopy(copy, RecoveryDocument(job, name)));
        const RecoveredJob recovered = ReadRecoveryCopy(copy);
        // The lines below dereference Job, so a refused copy ends the test and prints its reason.
        ASSERT_TRUE(recovered.Job) << recovered.Refusal;
        EXPECT_EQ(recovered.JobFileName, name);
        EXPECT_EQ(recovered.Job->Inputs.size(), 1u);
        EXPECT_EQ(recovered.Job->Inputs[0].Path, "survey/a.csv");
        EXPECT_FALSE(recovered.Job->options.SortByPN);
        // Saved as a job file again, the job keeps the unknown key, not the copy's own.
        const std::string saved = JobDocument(*recovered.Job);
        EXPECT_NE(saved.find("\"unknown\": 7"), std::string::npos) << saved;
        EXPECT_EQ(saved.find("recovery"), std::string::npos) << saved;
    }
    EXPECT_TRUE(RemoveRecoveryCopy(copy));
    // A copy that was removed reads as no job.
    EXPECT_FALSE(ReadRecoveryCopy(copy).Job);
    EXPECT_TRUE(RemoveRecoveryCopy(copy));  // none there: gone all the same
}

}  // namespace
}  // namespace qv
