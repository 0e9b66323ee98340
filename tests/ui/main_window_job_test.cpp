// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: the Quorvel developers

// The main window's job: saved and opened again (from the command line, the
// File menu, a drop, the list of the last jobs), the question on unsaved
// changes, the copy of the job kept for a run that ends abnormally, job
// files refused, and a saved job run by the batch program.
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include <QComboBox>
#include <QKeyEvent>
#include <QProcess>

#include "core/file_io.h"
#include "job/job_file.h"
#include "ui/main_window_fixture.h"
#include "view/job_texts.h"

namespace qv {
namespace {

// Tests that carry a job through the real window: they load the two site files, change options,
// save, and then end the run by Exit or break it off with Restart. The temporary folder outlives
// each window, so the job files, the recovery copy and the list of recent jobs written by one run
// are what the next one finds. The prompts script and the program state belong to the fixture and
// are shared by successive windows. Dialogs are answered while the command runs, so an answer must
// be queued before the click, trigger or restart that needs it.
class MainWindowJob : public test::MainWindowTest {
protected:
    // A folder of the temporary directory, made.
    std::string Folder(const std::string& name) const {
        // The path comes back without a trailing slash, so callers add "/name" themselves. A
        // folder that exists already is no error, which lets a test ask for the same one in every
        // round of a loop.
        const std::string folder = dir.Path() + "/" + name;
        std::filesystem::create_directories(folder);
        return folder;
    }

    // The source and target files written into the folder and loaded.
    void LoadSiteFiles(const std::string& folder) {
        // File() takes names relative to the temporary directory, so only the last part of the
        // path is used: ".../site" gives "site/source.csv". The folder must therefore lie directly
        // in the temporary directory.
        const std::string name = std::filesystem::path(folder).filename().string();
        AddThroughDialog("btnAddOld", File(name + "/source.csv", test::SourceText));
        AddThroughDialog("btnAddNew", File(name + "/target.csv", test::TargetText));
    }

    // The window goes without Exit, as at an abnormal end, and a new run
    // starts over the same data folder with the command-line files.
    void Restart(const std::vector<std::string>& commandLineFiles = {}) {
        // The old window has to go before the state it works on is replaced, and before Start
        // builds the next one. Destroying it without Exit leaves the recovery copy on disk.
        window.reset();
        state = InitialState({});
        // Questions and messages of the last run are dropped, so that counts after a restart cover
        // the new run alone. JobAnswers is left as it is, because a test queues the answer to the
        // restore offer before calling Restart.
        prompts.Messages.clear();
        prompts.JobQuestions.clear();
        prompts.OpenQuestions.clear();
        prompts.SaveQuestions.clear();
        prompts.SaveAnswers.clear();
        Start(commandLineFiles);
    }

    void SaveJobAs(const std::string& path) {
        prompts.SaveAnswers.push_back(QString::fromStdString(path));
        Trigger("mnuFilSaveJobAs");
    }

    void OpenJob(const std::string& path) {
        prompts.OpenAnswers.push_back(QString::fromStdString(path));
        Trigger("mnuFilOpenJob");
    }

    std::string Title() const { return window->windowTitle().toStdString(); }
    // The copy lies beside the settings file, which the fixture keeps in the same temporary
    // directory for every window of a test; that is how a new run finds it.
    std::string RecoveryCopy() const { return dir.Path() + "/Recovery.qvjob"; }
    static bool Exists(const std::string& path) { return std::filesystem::exists(path); }

    // A job file of the given text in the temporary directory.
    std::string JobText(const std::string& name, const std::string& text) const { return File(name, text); }
};

// The options and outputs a job keeps, set through the window: the control points in the export,
// fixed export decimals, the report and export files, the comma export.
void SetSiteOutputs(const std::string& folder, QWidget& window) {
    // The two check boxes are clicked, not set, so this is meant for a window where both are still
    // off; a second call would turn them off again. Call it before Compute, which writes the
    // report to the name given here.
    test::Child<QAbstractButton>(window, "chkIncCtrl")->click();
    test::Child<QLineEdit>(window, "rFileName")->setText(QString::fromStdString(folder + "/report.txt"));
    test::Child<QComboBox>(window, "cbxFileFmt")->setCurrentIndex(0);
    test::Child<QLineEdit>(window, "xFileName")->setText(QString::fromStdString(folder + "/points.csv"));
    test::Child<QAbstractButton>(window, "chkModDecX")->click();
    test::Child<QLineEdit>(window, "txtExpDec")->setText("2");
}

// The first run's report and export are the expected bytes. The saved job is then opened twice,
// once in its own folder and once after the whole folder was renamed, and must reproduce both
// files each time.
TEST_F(MainWindowJob, ASavedJobOpenedFromTheCommandLineGivesTheSameReportAndExportAlsoMovedWithItsFiles) {
    const std::string site = Folder("site");
    Start();
    EXPECT_EQ(Title(), " Quorvel - Untitled");
    LoadSiteFiles(site);
    EXPECT_EQ(Title(), " Quorvel - Untitled *");
    SetSiteOutputs(site, *window);
    Compute(true);
    Click("btnExport");
    SaveJobAs(site + "/site");  // the extension is added
    EXPECT_EQ(Title(), " Quorvel - site.qvjob");
    const std::optional<std::string> report = ReadFileBytes(site + "/report.txt");
    const std::optional<std::string> points = ReadFileBytes(site + "/points.csv");
    // Without this check two missing files would compare equal further down and the test would
    // prove nothing.
    ASSERT_TRUE(report && points);
    // Exit, not a bare Restart, ends this run: it takes the recovery copy away, so the next start
    // has nothing to offer.
    Click("btnExit");
    EXPECT_TRUE(prompts.JobQuestions.empty());  // nothing unsaved
    EXPECT_FALSE(Exists(RecoveryCopy()));

    const std::string moved = dir.Path() + "/moved";
    for (const std::string& folder : {site, moved}) {
        // In the second round the old folder no longer exists, so the job opens only if its files
        // are found relative to the job file.
        if (folder == moved) std::filesystem::rename(site, moved);
        // Both outputs are deleted, so the bytes compared below can only come from the run that
        // follows.
        std::filesystem::remove(folder + "/report.txt");
        std::filesystem::remove(folder + "/points.csv");
        // The job is computed inside Restart, not through the fixture's Compute, so the answer for
        // the transformation dialog must stand before the window starts.
        transformButton = "btnTransform";
        Restart({folder + "/site.qvjob"});
        EXPECT_TRUE(prompts.JobQuestions.empty()) << folder;  // the last run ended normally
        // Shown as it was left, and computed again: the report written as then.
        EXPECT_EQ(state.session.SourceFileNames, std::vector<std::string>{folder + "/source.csv"});
        EXPECT_EQ(state.session.TargetFileNames, std::vector<std::string>{folder + "/target.csv"});
        EXPECT_EQ(Child<QComboBox>("oldSysFiles")->currentText().toStdString(), folder + "/source.csv");
        EXPECT_TRUE(Checked("chkIncCtrl"));
        EXPECT_TRUE(Checked("chkModDecX"));
        EXPECT_EQ(BoxText("txtExpDec"), "2");
        EXPECT_EQ(BoxText("rFileName"), folder + "/report.txt");
        EXPECT_EQ(BoxText("xFileName"), folder + "/points.csv");
        EXPECT_EQ(Child<QComboBox>("cbxFileFmt")->currentIndex(), 0);
        EXPECT_TRUE(state.report.Computed);
        EXPECT_EQ(Title(), " Quorvel - site.qvjob") << folder;
        EXPECT_EQ(ReadFileBytes(folder + "/report.txt"), report) << folder;
        Click("btnExport");
        EXPECT_EQ(ReadFileBytes(folder + "/points.csv"), points) << folder;
    }
}

// The desktop writes its report and export first; the batch program then runs the saved job with
// both outputs redirected, so the desktop's files stay intact for the comparison.
TEST_F(MainWindowJob, TheBatchProgramRunsAJobSavedByTheDesktopToTheSameBytes) {
    const std::string site = Folder("site");
    Start();
    LoadSiteFiles(site);
    SetSiteOutputs(site, *window);
    Compute(true);
    Click("btnExport");
    SaveJobAs(site + "/site.qvjob");
    const std::string batchReport = dir.Path() + "/batch_report.txt";
    const std::string batchPoints = dir.Path() + "/batch_points.csv";
    QProcess batch;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert("SOURCE_DATE_EPOCH", "0");  // the date of the desktop's test runs
    batch.setProcessEnvironment(environment);
    batch.start(QUORVEL_BATCH, {"--quiet", "--job", QString::fromStdString(site + "/site.qvjob"), "--report",
                                QString::fromStdString(batchReport), "--export", QString::fromStdString(batchPoints)});
    // The wait is limited to 60000 ms, one minute. It also fails when the program could not be
    // started, so the exit code is read only after a run that finished.
    ASSERT_TRUE(batch.waitForFinished(60000));
    EXPECT_EQ(batch.exitCode(), 0) << batch.readAllStandardError().toStdString();
    EXPECT_EQ(ReadFileBytes(batchReport), ReadFileBytes(site + "/report.txt"));
    EXPECT_EQ(ReadFileBytes(batchPoints), ReadFileBytes(site + "/points.csv"));
}

// Each command that replaces or ends a job asks about unsaved changes:
// Save saves (through Save Job As for a new job) and goes on, Don't Save goes
// on, Cancel or a cancelled Save Job As stops the command.
TEST_F(MainWindowJob, CommandsAskToSaveUnsavedChangesAndDoWhatTheAnswerSays) {
    // A job without files, the one the Open Job command opens. WriteJobFile returns an empty text
    // on success and the error otherwise.
    const std::string other = dir.Path() + "/other.qvjob";
    ASSERT_EQ(WriteJobFile(other, JobFile{}, {}), "");
    const std::string saved = dir.Path() + "/saved.qvjob";
    // One way to replace or end the job: run performs it, and done tells from the window or the
    // state whether it took effect.
    struct Command {
        const char* name;
        std::function<void()> run;
        std::function<bool()> done;
    };
    const std::vector<Command> commands{
        {"Exit", [this] { Click("btnExit"); }, [this] { return !window->isVisible(); }},
        {"Esc",
         [this] {
             QKeyEvent press(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
             QApplication::sendEvent(window.get(), &press);
         },
         [this] { return !window->isVisible(); }},
        {"Close box", [this] { window->close(); }, [this] { return !window->isVisible(); }},
        {"Clear All", [this] { Click("btnClr"); }, [this] { return state.session.Inputs.empty(); }},
        {"New Job", [this] { Trigger("mnuFilNewJob"); }, [this] { return state.session.Inputs.empty(); }},
        {"Open Job", [this, other] { OpenJob(other); }, [this] { return Title() == " Quorvel - other.qvjob"; }},
    };
    // saves says whether saved.qvjob must exist afterwards, goesOn whether the command must have
    // taken effect. The second row is the mixed case: Save was chosen, but cancelling Save Job As
    // leaves no file and stops the command.
    struct Answer {
        QMessageBox::StandardButton button;
        const char* saveAs;  // the Save Job As answer; "" cancels it
        bool saves, goesOn;
    } const answers[] = {
        {QMessageBox::Save, "saved.qvjob", true, true},
        {QMessageBox::Save, "", false, false},
        {QMessageBox::Discard, "", false, true},
        {QMessageBox::Cancel, "", false, false},
    };
    // Six commands with four answers each make 24 cases, each in a new window with the site files
    // freshly loaded and unsaved.
    for (const Command& command : commands)
        for (const Answer& answer : answers) {
            const std::string what = std::string(command.name) + " answered " + std::to_string(answer.button) + " " + answer.saveAs;
            // A file left by an earlier case would make the check on saving pass or fail for the
            // wrong reason.
            std::filesystem::remove(saved);
            Restart();
            // Exit, Esc and the close box are judged by the window being hidden. A window never
            // shown would count as closed before the command ran.
            window->show();
            LoadSiteFiles(Folder("site"));
            prompts.JobQuestions.clear();  // the offer of the copy the case before left
            prompts.JobAnswers = {answer.button};
            // An answer is queued in every case, also for Don't Save and Cancel, where no Save Job
            // As is expected. One left over does not reach the next case, since Restart empties
            // the queue.
            if (*answer.saveAs != '\0') prompts.SaveAnswers.push_back(QString::fromStdString(dir.Path() + "/" + answer.saveAs));
            else prompts.SaveAnswers.push_back("");
            command.run();
            // Exactly one question: none would mean changes lost in silence, two that the command
            // asks again after its answer. The assertion also guards the index below.
            ASSERT_EQ(prompts.JobQuestions.size(), 1u) << what;
            EXPECT_EQ(prompts.JobQuestions[0].Text.toStdString(), SaveChangesQuestion) << what;
            EXPECT_EQ(prompts.JobQuestions[0].Buttons, QMessageBox::Save | QMessageBox::Discard | QMessageBox::Cancel);
            EXPECT_EQ(Exists(saved), answer.saves) << what;
            EXPECT_EQ(command.done(), answer.goesOn) << what;
            if (answer.saves) {
                // One source and one target. For Clear All, New Job and Open Job this also shows
                // that the job was written before its files were dropped from the session.
                EXPECT_EQ(ReadJobFile(saved).Job->Inputs.size(), 2u) << what;
            }

        }
}

// Covers the three situations without a question: changes with no file loaded, a job just saved,
// and a change that was undone. JobQuestions is never cleared here, so the last check covers the
// whole test.
TEST_F(MainWindowJob, NoQuestionWithoutUnsavedChangesNorWithoutFiles) {
    Start();
    window->show();
    Click("chkIncCtrl");  // a change, but no file is loaded
    Click("btnClr");
    Trigger("mnuFilNewJob");
    LoadSiteFiles(Folder("site"));
    SaveJobAs(dir.Path() + "/site.qvjob");
    Click("btnClr");  // saved: nothing to ask
    EXPECT_TRUE(prompts.JobQuestions.empty());
    EXPECT_EQ(Title(), " Quorvel - Untitled");  // the job cleared is a new one
    OpenJob(dir.Path() + "/site.qvjob");
    EXPECT_EQ(Title(), " Quorvel - site.qvjob");
    Click("chkIncCtrl");
    EXPECT_EQ(Title(), " Quorvel - site.qvjob *");
    // Whether a job is changed is judged by comparing it with what was saved, not by counting
    // clicks: on and off again removes the star from the title.
    Click("chkIncCtrl");  // back as saved
    EXPECT_EQ(Title(), " Quorvel - site.qvjob");
    Click("btnExit");
    EXPECT_TRUE(prompts.JobQuestions.empty());
    EXPECT_FALSE(window->isVisible());
}

// The save is reached through Exit, so the refusal must hold back two things: the overwriting of
// the input file and the closing of the window.
TEST_F(MainWindowJob, AJobIsNeverSavedOverOneOfItsInputFiles) {
    const std::string site = Folder("site");
    Start();
    window->show();
    LoadSiteFiles(site);
    const std::optional<std::string> source = ReadFileBytes(site + "/source.csv");
    prompts.JobAnswers = {QMessageBox::Save};
    // The name has an extension already and is taken as it stands, unlike "site" in the first
    // test, which became site.qvjob. The message below names source.csv itself.
    prompts.SaveAnswers.push_back(QString::fromStdString(site + "/source.csv"));
    Click("btnExit");
    ASSERT_EQ(prompts.Messages.size(), 1u);
    EXPECT_EQ(prompts.Messages[0].Icon, QMessageBox::Critical);
    EXPECT_EQ(prompts.Messages[0].Text.toStdString(),
              "Unable To Write Job File:\n" + site + "/source.csv\nIt is one of the input files.");
    EXPECT_EQ(ReadFileBytes(site + "/source.csv"), source);
    EXPECT_TRUE(window->isVisible());  // the save failed: Exit is cancelled
    EXPECT_EQ(Title(), " Quorvel - Untitled *");
}

// The job file is written by hand with one unknown key at the top level and one inside a file
// entry; both must survive a save by the window.
TEST_F(MainWindowJob, ASavedJobKeepsTheKeysOfItsFileThatThisVersionDoesNotKnow) {
    const std::string site = Folder("site");
    File("site/source.csv", test::SourceText);
    const std::string job = JobText("site/site.qvjob", R"({"format": "quorvel-job", "version": 1, "surveyor": "K. Ames",
        "files": [{"kind": "source", "path": "source.csv", "note": "as measured"}]})");
    Start({job});
    // The path in the job is just "source.csv" and is resolved against the folder of the job file,
    // not the working directory.
    ASSERT_EQ(state.session.SourceFileNames, std::vector<std::string>{site + "/source.csv"});
    // The change gives the save something new to write. Finding it in the file below proves that
    // the file was rewritten, and the unknown keys not merely left in an untouched one.
    Click("chkIncCtrl");
    // The job has a name from its opening, so Save Job needs no dialog and no answer is queued.
    Trigger("mnuFilSaveJob");
    const std::string saved = ReadFileBytes(job).value_or("");
    EXPECT_NE(saved.find("\"surveyor\": \"K. Ames\""), std::string::npos) << saved;
    EXPECT_NE(saved.find("\"note\": \"as measured\""), std::string::npos) << saved;
    EXPECT_NE(saved.find("\"export_control_points\": true"), std::string::npos) << saved;
    EXPECT_EQ(Title(), " Quorvel - site.qvjob");
}

// Follows the recovery copy through its life: written with the first unsaved change, kept up to
// date, offered at the next start, and removed by a save, by the answer No or by a normal end.
TEST_F(MainWindowJob, ACopyOfTheChangedJobIsOfferedAfterAnAbnormalEndAndRestored) {
    Start();
    EXPECT_FALSE(Exists(RecoveryCopy()));
    LoadSiteFiles(Folder("site"));
    ASSERT_TRUE(Exists(RecoveryCopy()));
    Click("chkIncCtrl");
    // The copy follows each change, here an option switched after the files were loaded, so a
    // restore brings back the latest state and not the first one.
    EXPECT_NE(ReadFileBytes(RecoveryCopy()).value_or("").find("\"export_control_points\": true"), std::string::npos);

    prompts.JobAnswers = {QMessageBox::Yes};
    Restart();
    ASSERT_EQ(prompts.JobQuestions.size(), 1u);
    EXPECT_EQ(prompts.JobQuestions[0].Text.toStdString(), RestoreJobQuestion);
    EXPECT_EQ(prompts.JobQuestions[0].Buttons, QMessageBox::Yes | QMessageBox::No);
    EXPECT_EQ(state.session.SourceFileNames, std::vector<std::string>{dir.Path() + "/site/source.csv"});
    EXPECT_EQ(state.session.TargetFileNames, std::vector<std::string>{dir.Path() + "/site/target.csv"});
    EXPECT_TRUE(state.options.ExpCntrl);
    EXPECT_TRUE(Checked("chkIncCtrl"));
    // A restored job still counts as unsaved, hence the star, although nothing was changed in this
    // run.
    EXPECT_EQ(Title(), " Quorvel - Untitled *");

    // A saved job keeps its name through the copy; saved, the copy goes.
    SaveJobAs(dir.Path() + "/site.qvjob");
    EXPECT_FALSE(Exists(RecoveryCopy()));
    // This switches the option off, while site.qvjob was saved with it on. The copy and the saved
    // file now differ, which tells below which of the two was restored.
    Click("chkIncCtrl");
    EXPECT_TRUE(Exists(RecoveryCopy()));
    prompts.JobAnswers = {QMessageBox::Yes};
    Restart();
    EXPECT_EQ(Title(), " Quorvel - site.qvjob *");
    // Off is the value in the copy; on would mean that the job had been read from site.qvjob.
    EXPECT_FALSE(state.options.ExpCntrl);

    // No removes the copy and starts with no job.
    prompts.JobAnswers = {QMessageBox::No};
    Restart();
    // Restoring did not use up the copy: the restored job was never saved, so this start offers it
    // once more.
    EXPECT_EQ(prompts.JobQuestions.size(), 1u);
    EXPECT_FALSE(Exists(RecoveryCopy()));
    EXPECT_TRUE(state.session.Inputs.empty());

    // A normal end removes it too.
    LoadSiteFiles(Folder("site"));
    EXPECT_TRUE(Exists(RecoveryCopy()));
    Click("btnExit");
    EXPECT_FALSE(Exists(RecoveryCopy()));
}

// The open job carries a mark, the option for control points switched on. A refused file that had
// been applied in part, or had reset the options, would show up in it, in the file names or in the
// title.
TEST_F(MainWindowJob, ARefusedJobFileIsToldAndLeavesTheJobOpenAsItWas) {
    Start();
    LoadSiteFiles(Folder("site"));
    Click("chkIncCtrl");
    const std::vector<std::string> sources = state.session.SourceFileNames;
    const std::string title = Title();
    // told is a part of the message that must appear, besides the full path of the file. Positions
    // in the messages count from 1: in twice.qvjob the second entry is "files[2]".
    struct Case {
        const char* name;
        const char* text;
        const char* told;
    } const cases[] = {
        {"not_json.qvjob", "{ \"format\": ", "It is not JSON"},
        {"no_format.qvjob", "{\"version\": 1}", "\"format\" is missing"},
        {"wrong_type.qvjob", R"({"format": "quorvel-job", "version": 1, "options": {"sort_by_point_number": "yes"}})",
         "\"options.sort_by_point_number\" must be true or false."},
        {"twice.qvjob",
         R"({"format": "quorvel-job", "version": 1, "files": [{"kind": "source", "path": "site/source.csv"},
             {"kind": "target", "path": "site/source.csv"}]})",
         "\"files[2].path\" names the same file as \"files[1].path\"."},
        {"newer.qvjob", R"({"format": "quorvel-job", "version": 2})", "version 2"},
    };
    // All cases run against the same open job, so each one also shows that the refusals before it
    // left nothing behind.
    for (const Case& c : cases) {
        prompts.Messages.clear();
        const std::string path = JobText(c.name, c.text);
        OpenJob(path);
        ASSERT_EQ(prompts.Messages.size(), 1u) << c.name;
        const std::string told = prompts.Messages[0].Text.toStdString();
        EXPECT_EQ(prompts.Messages[0].Icon, QMessageBox::Critical) << c.name;
        EXPECT_NE(told.find(path), std::string::npos) << told;
        EXPECT_NE(told.find(c.told), std::string::npos) << told;
        EXPECT_EQ(state.session.SourceFileNames, sources) << c.name;
        EXPECT_TRUE(state.options.ExpCntrl) << c.name;
        EXPECT_EQ(Title(), title) << c.name;
    }
}

// The source file is moved away after the job was saved. Opening the job then asks for it: first
// with the dialog cancelled, then with the new place given.
TEST_F(MainWindowJob, AMissingFileIsLocatedOrTheOpeningCancelled) {
    const std::string site = Folder("site");
    Start();
    LoadSiteFiles(site);
    SaveJobAs(site + "/site.qvjob");
    Click("btnExit");
    const std::string elsewhere = Folder("elsewhere") + "/source.csv";
    std::filesystem::rename(site + "/source.csv", elsewhere);

    // Cancelled: no job, and nothing more to tell.
    Restart({site + "/site.qvjob"});
    // Only the question for the missing file counts here; Restart cleared those of the two add
    // dialogs. No answer is queued, which cancels the dialog.
    ASSERT_EQ(prompts.OpenQuestions.size(), 1u);
    EXPECT_EQ(prompts.OpenQuestions[0].Title.toStdString(), "Locate source.csv (" + site + "/source.csv)");
    // The target file is still in its place, yet it is not loaded either: a job opens with all its
    // files or not at all.
    EXPECT_TRUE(state.session.Inputs.empty());
    EXPECT_TRUE(prompts.Messages.empty());
    EXPECT_EQ(Title(), " Quorvel - Untitled");

    // Located: the job opens with the file found, which is a change of the job.
    prompts.OpenAnswers = {QString::fromStdString(site + "/site.qvjob"), QString::fromStdString(elsewhere)};
    Trigger("mnuFilOpenJob");
    EXPECT_EQ(state.session.SourceFileNames, std::vector<std::string>{elsewhere});
    // The star is there because the saved job still names the old place of the source file.
    EXPECT_EQ(Title(), " Quorvel - site.qvjob *");
    EXPECT_TRUE(prompts.Messages.empty());  // the same bytes: no warning
}

// A job can be dropped on either file list or on the window itself, with the same result each
// time.
TEST_F(MainWindowJob, AJobFileDroppedOnTheWindowOpensIt) {
    const std::string site = Folder("site");
    Start();
    LoadSiteFiles(site);
    SaveJobAs(site + "/site.qvjob");
    const QUrl job = QUrl::fromLocalFile(QString::fromStdString(site + "/site.qvjob"));
    for (const char* target : {"oldSysFiles", "newSysFiles", "frmQuorvel"}) {
        // The job is unsaved in no round, so New Job asks nothing. Starting from an empty session
        // makes sure that the two inputs found below came from the drop.
        Trigger("mnuFilNewJob");
        ASSERT_TRUE(state.session.Inputs.empty());
        // This name stands for the window itself, not for a control in it, so the events are sent
        // to it directly instead of through Drop, which looks up a child.
        if (std::string(target) == "frmQuorvel") {
            QMimeData data;
            data.setUrls({job});
            QDragEnterEvent enter(QPoint(2, 2), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
            QApplication::sendEvent(window.get(), &enter);
            EXPECT_TRUE(enter.isAccepted());
            QDropEvent drop(QPointF(2, 2), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
            QApplication::sendEvent(window.get(), &drop);
        } else {
            EXPECT_TRUE(Drop(target, {job}));
        }
        EXPECT_EQ(state.session.Inputs.size(), 2u) << target;
        EXPECT_EQ(Title(), " Quorvel - site.qvjob") << target;
        EXPECT_TRUE(fileTypeNamesShown.empty()) << target;  // opened, not loaded as a point file
    }
}

// Five jobs are saved for four places, so the first, a, falls off the list.
TEST_F(MainWindowJob, TheFileMenuListsTheLastFourJobsMostRecentFirst) {
    const std::string site = Folder("site");
    Start();
    EXPECT_FALSE(Item("mnuFilJob_0")->isVisible());
    LoadSiteFiles(site);
    std::vector<std::string> jobs;
    for (const char* name : {"a", "b", "c", "d", "e"}) {
        jobs.push_back(site + "/" + name + ".qvjob");
        SaveJobAs(jobs.back());
    }
    // The new window has to read the list back from disk; the entries do not come from the memory
    // of the run that saved them.
    Restart();
    for (int i = 0; i < 4; ++i) {
        const std::string item = "mnuFilJob_" + std::to_string(i);
        EXPECT_TRUE(Item(item.c_str())->isVisible()) << item;
        // Captions count from 1 and the newest job comes first: item 0 reads "1 " and jobs[4],
        // which is e, and item 3 reads "4 " and jobs[1], which is b.
        EXPECT_EQ(ItemCaption(item.c_str()), std::to_string(i + 1) + " " + jobs[4 - i]);
    }
    EXPECT_TRUE(Child<QAction>("sep14")->isVisible());
    EXPECT_EQ(ReadFileBytes(dir.Path() + "/RecentJobs.txt"),
              jobs[4] + "\r\n" + jobs[3] + "\r\n" + jobs[2] + "\r\n" + jobs[1] + "\r\n");

    // Item 2 is jobs[2], c. Opening it moves it to the front without a second entry, so the order
    // becomes c, e, d, b.
    Trigger("mnuFilJob_2");
    EXPECT_EQ(Title(), " Quorvel - c.qvjob");
    EXPECT_EQ(ItemCaption("mnuFilJob_0"), "1 " + jobs[2]);

    // A job whose file is gone is told and taken off the list.
    std::filesystem::remove(jobs[1]);
    // After the reordering the deleted job b is item 3. Choosing it leaves c open and shortens the
    // list to c, e, d, in the menu as well as in the file.
    Trigger("mnuFilJob_3");
    ASSERT_EQ(prompts.Messages.size(), 1u);
    EXPECT_NE(prompts.Messages[0].Text.toStdString().find(jobs[1]), std::string::npos);
    EXPECT_EQ(Title(), " Quorvel - c.qvjob");
    EXPECT_FALSE(Item("mnuFilJob_3")->isVisible());
    EXPECT_EQ(ReadFileBytes(dir.Path() + "/RecentJobs.txt"), jobs[2] + "\r\n" + jobs[4] + "\r\n" + jobs[3] + "\r\n");
}

}  // namespace
}  // namespace qv
