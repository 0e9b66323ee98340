// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: the Quorvel developers

// The main window's job: New Job, Open Job, Save Job and Save Job As, the
// last jobs, the question on unsaved changes, the title, and the copy of the
// job in the data folder that a run ending abnormally leaves for the next.
#include <cerrno>

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QPushButton>
#include <QStatusBar>

#include "core/file_io.h"
#include "core/report_decimals.h"
#include "core/settings.h"
#include "core/startup.h"
#include "core/text.h"
#include "job/job_file.h"
#include "job/job_paths.h"
#include "job/job_state.h"
#include "job/recovery_copy.h"
#include "ui/header_dialog.h"
#include "ui/input_hold.h"
#include "ui/main_window.h"
#include "ui/qt_text.h"
#include "view/job_texts.h"
#include "view/main_window_view.h"

namespace qv::ui {

void MainWindow::ConnectJob() {
    connect(mnuFilNewJob_, &QAction::triggered, this, &MainWindow::PressNewJob);
    connect(mnuFilOpenJob_, &QAction::triggered, this, &MainWindow::PressOpenJob);
    connect(mnuFilSaveJob_, &QAction::triggered, this, &MainWindow::SaveJob);
    connect(mnuFilSaveJobAs_, &QAction::triggered, this, &MainWindow::SaveJobAs);
    for (std::size_t i = 0; i < mnuFilJob_.size(); ++i)
        connect(mnuFilJob_[i], &QAction::triggered, this, [this, i] { OpenRecentJob(i); });
    WatchJobChanges();
}

// Every control that shows a part of the job tells its change, after its own
// handler has put it into the state (connected last).
void MainWindow::WatchJobChanges() {
    for (QAbstractButton* button : client_->findChildren<QAbstractButton*>())
        if (button->isCheckable()) connect(button, &QAbstractButton::toggled, this, &MainWindow::NoteJobChanges);
    for (QLineEdit* box : client_->findChildren<QLineEdit*>())
        connect(box, &QLineEdit::textChanged, this, &MainWindow::NoteJobChanges);
    connect(cbxFileFmt_, &QComboBox::currentIndexChanged, this, &MainWindow::NoteJobChanges);
}

// The folder of the settings file, which also keeps the last jobs and the
// copy of the job; empty when the program keeps no settings.
std::string MainWindow::DataFolder() const {
    return settingsPath_.empty() ? std::string() : ParentFolder(settingsPath_);
}

// The outputs as the window shows them: the report and export boxes hold
// their names until Compute and Export take them.
Outputs MainWindow::OutputsShown() const {
    Outputs outputs = state_.outputs;
    outputs.ReportFileName = std::string(TrimBlanks(ToPath(rFileName_->text())));
    outputs.ExportFileName = std::string(TrimBlanks(ToPath(xFileName_->text())));
    outputs.ExportDecimals = outputs.ExportDecimalsFixed ? DecimalBoxValue(ToLatin1(txtExpDec_->text())) : FreeDecimals;
    return outputs;
}

std::string MainWindow::JobDocumentNow() const {
    return JobChangesDocument(job_, state_.options, state_.session, state_.setup, OutputsShown(), state_.report);
}

bool MainWindow::UnsavedChanges() const {
    return HasUnsavedChanges(job_, JobDocumentNow(), state_.session);
}

// The title and the copy in the data folder follow the job's changes.
void MainWindow::NoteJobChanges() {
    if (jobNotesHeld_ || rFileName_ == nullptr) return;
    const bool unsaved = UnsavedChanges();
    setWindowTitle(FromPath(JobWindowTitle(job_.Path, unsaved)));
    KeepRecoveryCopy(unsaved);
}

// While the job has unsaved changes the data folder holds a copy of it,
// rewritten when it changes; without any there is none. A copy that cannot
// be written is tried again at the next change.
void MainWindow::KeepRecoveryCopy(bool unsaved) {
    const std::string path = RecoveryCopyPathIn(DataFolder());
    if (path.empty()) return;
    if (!unsaved) {
        if (!recoveryWritten_.empty() && RemoveRecoveryCopy(path)) recoveryWritten_.clear();
        return;
    }
    const JobFile* kept = job_.Kept ? &*job_.Kept : nullptr;
    const std::string copy = RecoveryDocument(
        JobOf(state_.options, state_.session, state_.setup, OutputsShown(), state_.report, path, false, kept), job_.Path);
    if (copy != recoveryWritten_ && WriteRecoveryCopy(path, copy)) recoveryWritten_ = copy;
}

// The program ends normally: the copy of the job goes, every window closes.
void MainWindow::EndNormally() {
    exiting_ = true;
    if (!recoveryWritten_.empty() && RemoveRecoveryCopy(RecoveryCopyPathIn(DataFolder()))) recoveryWritten_.clear();
    QApplication::closeAllWindows();
    QCoreApplication::quit();
}

// The window's close box ends the program as Exit does.
void MainWindow::closeEvent(QCloseEvent* event) {
    if (!exiting_) {
        if (!SettleUnsavedChanges()) {
            event->ignore();
            return;
        }
        EndNormally();
    }
    QMainWindow::closeEvent(event);
}

// Before a command replaces or ends a job with unsaved changes: Save saves
// it (Save As for a job without a file), Don't Save goes on, Cancel (or a
// save cancelled or failed) cancels the command. False: cancel.
bool MainWindow::SettleUnsavedChanges() {
    if (!UnsavedChanges()) return true;
    const auto answer = prompts_.Message(this, QMessageBox::Warning, "Quorvel", SaveChangesQuestion,
                                         QMessageBox::Save | QMessageBox::Discard | QMessageBox::Cancel);
    if (answer == QMessageBox::Save) return SaveJob();
    return answer == QMessageBox::Discard;
}

// The state a job starts from: the run's surroundings and the settings file's options.
AppState MainWindow::StartState() const {
    AppState fresh = InitialState(state_.surroundings);
    fresh.options.UnitConv = UnitConversion::Ask;
    if (!settingsPath_.empty()) ReadSettings(fresh.options, fresh.setup, settingsPath_);
    return fresh;
}

void MainWindow::PressNewJob() {
    if (!SettleUnsavedChanges()) return;
    jobNotesHeld_ = true;
    state_ = StartState();
    job_ = JobTrack{};
    window_ = MainWindowState{};
    PressClearAll();
    ShowOpenedJob();
    jobNotesHeld_ = false;
    NoteJobChanges();
}

void MainWindow::PressOpenJob() {
    const QString folder = FromPath(FileDialogFolder(job_.Path.empty() ? lastFile_ : job_.Path));
    const auto chosen = prompts_.OpenFileName(this, OpenJobTitle, QString(), folder);
    if (!chosen) return;
    OpenJobAsked(ToPath(*chosen));
}

// A last job whose file is gone is told and taken off the list.
void MainWindow::OpenRecentJob(std::size_t index) {
    if (index >= recentJobs_.size()) return;
    const std::string path = recentJobs_[index];
    if (!FactsOf(path)) {
        interaction_.ShowError("Unable To Open Job File:\n" + path +
                               "\nIt is no longer there; it is taken off the list of the last jobs.");
        RememberRecentJob(path, false);
        return;
    }
    OpenJobAsked(path);
}

// Opens the job file after the question on unsaved changes.
bool MainWindow::OpenJobAsked(const std::string& path) {
    return SettleUnsavedChanges() && OpenJobFile(path);
}

// Opens the job file; a refused file or an opening that fails leaves the
// job open as it was.
bool MainWindow::OpenJobFile(const std::string& path) {
    const JobRead read = ReadJobFile(path);
    if (!read.Job) {
        interaction_.ShowError(read.Refusal);
        return false;
    }
    bool located = false;
    if (!OpenJobInto(*read.Job, path, located)) return false;
    job_ = JobTrack{path, read.Job, {}};
    lastFile_ = path;
    RememberRecentJob(path, true);
    FinishOpening(*read.Job);
    // A file located elsewhere is a change the job file does not hold yet.
    if (!located) job_.Saved = JobDocumentNow();
    NoteJobChanges();
    return true;
}

// Loads the job saved as path into a fresh state, with the load's progress
// and a dialog to locate a missing file, and makes it the window's state
// when the opening succeeds; the warnings are shown. False (the failure told
// unless the user cancelled the locating) when it fails. located: a file
// was located by the user.
bool MainWindow::OpenJobInto(const JobFile& job, const std::string& path, bool& located) {
    AppState opened = StartState();
    bool locateCancelled = false;
    const LocateInput locate = [this, &locateCancelled, &located, &path](const std::string& held,
                                                                         const std::string& resolved) {
        const auto chosen = prompts_.OpenFileName(this, FromPath(LocateDialogTitle(held, resolved)), QString(),
                                                  FromPath(FileDialogFolder(path)));
        locateCancelled = !chosen;
        located = located || chosen;
        return chosen ? std::optional<std::string>(ToPath(*chosen)) : std::nullopt;
    };
    JobOpening opening;
    {
        const InputHold hold({client_, menuBar(), headerDialog_.get()}, findChildren<QAction*>());
        state_.request.LoadFileName = path;  // the progress dialog names the job
        interaction_.BeginLoad();
        const JobRoom room{opened.surroundings, opened.options, opened.session,
                           opened.setup,        opened.outputs, opened.report};
        opening = OpenJob(job, path, room, interaction_, locate);
        interaction_.EndLoad();
    }
    if (!opening.Failure.empty()) {
        if (!locateCancelled) interaction_.ShowError(opening.Failure);
        return false;
    }
    jobNotesHeld_ = true;
    state_ = std::move(opened);
    window_ = MainWindowState{};
    statusBar()->clearMessage();
    lblLoadSummary_->clear();
    lblLoadSummary_->setToolTip(QString());
    ShowOpenedJob();
    if (!opening.Warnings.empty()) ShowWarningMessage(prompts_, this, FromPath(JoinLines(opening.Warnings)));
    return true;
}

// A job that was computed is computed again, as if Compute were pressed;
// then the window tells the job's changes again.
void MainWindow::FinishOpening(const JobFile& job) {
    if (job.Computed && ComputeAvailable(state_.session)) btnCompute_->click();
    jobNotesHeld_ = false;
}

// The controls show the job's options and outputs. Their handlers run as
// the controls change; the options and outputs are then put back as the
// job holds them, so that the state is the job's to the last field.
void MainWindow::ShowOpenedJob() {
    const Options options = state_.options;
    const Outputs outputs = state_.outputs;
    ShowUnitConversion();
    ShowOptions();
    txtHDec_->setEnabled(options.ModifyDP);
    txtVDec_->setEnabled(options.ModifyDP);
    txtHDec_->setText(QString::number(options.ModifyDP ? options.HDecimal : OptionReportDecimals(options).Horizontal));
    txtVDec_->setText(QString::number(options.ModifyDP ? options.VDecimal : OptionReportDecimals(options).Vertical));
    rFileName_->setText(FromPath(outputs.ReportFileName));
    xFileName_->setText(FromPath(outputs.ExportFileName));
    chkModDecX_->setChecked(outputs.ExportDecimalsFixed);
    if (outputs.ExportDecimalsFixed) txtExpDec_->setText(QString::number(outputs.ExportDecimals));
    state_.options = options;
    state_.outputs = outputs;
    ShowOptions();
    updateExpFrame(cbxFileFmt_->currentIndex());
    ShowState();
}

// Save Job: to the job's file, or through Save Job As for a job without one.
bool MainWindow::SaveJob() {
    return job_.Path.empty() ? SaveJobAs() : WriteJob(job_.Path);
}

bool MainWindow::SaveJobAs() {
    const QString folder = FromPath(FileDialogFolder(lastFile_));
    const auto chosen = prompts_.SaveFileName(this, SaveJobTitle, FromPath(job_.Path), folder);
    if (!chosen || TrimBlanks(ToPath(*chosen)).empty()) return false;
    return WriteJob(WithJobExtension(std::string(TrimBlanks(ToPath(*chosen)))));
}

// Writes the job with its files' sizes and digests; never over one of its
// input files. The job's file is then path.
bool MainWindow::WriteJob(const std::string& path) {
    const JobFile* kept = job_.Kept ? &*job_.Kept : nullptr;
    const JobFile job =
        JobOf(state_.options, state_.session, state_.setup, OutputsShown(), state_.report, path, true, kept);
    if (const std::string failure = WriteJobFile(path, job, InputFileNames(state_.session, state_.options));
        !failure.empty()) {
        interaction_.ShowError(failure);
        return false;
    }
    job_.Path = path;
    job_.Saved = JobDocumentNow();
    lastFile_ = path;
    RememberRecentJob(path, true);
    NoteJobChanges();
    return true;
}

// The job goes first on the list of the last jobs (keep) or off it, and the
// list's file is written again; a list that cannot be written stays as it was.
void MainWindow::RememberRecentJob(const std::string& path, bool keep) {
    recentJobs_ = keep ? WithRecentJob(recentJobs_, path) : WithoutRecentJob(recentJobs_, path);
    if (const std::string file = RecentJobsPathIn(DataFolder()); !file.empty()) WriteRecentJobs(file, recentJobs_);
    ShowRecentJobs();
}

void MainWindow::ShowRecentJobs() {
    for (std::size_t i = 0; i < mnuFilJob_.size(); ++i) {
        const bool shown = i < recentJobs_.size();
        mnuFilJob_[i]->setVisible(shown);
        mnuFilJob_[i]->setText(shown ? FromPath(RecentJobCaption(i, recentJobs_[i])) : QString());
    }
    sepJobs_->setVisible(!recentJobs_.empty());
}

// At start-up, a copy of the job left by a run that did not end normally is
// offered: Yes opens it as a job with unsaved changes under the name of the
// job file it belongs to; No removes it. A copy that does not open stays
// for the next start.
void MainWindow::OfferRecovery() {
    const std::string path = RecoveryCopyPathIn(DataFolder());
    if (path.empty() || !FactsOf(path)) return;
    if (prompts_.Message(this, QMessageBox::Question, "Quorvel", RestoreJobQuestion,
                         QMessageBox::Yes | QMessageBox::No) != QMessageBox::Yes) {
        RemoveRecoveryCopy(path);
        return;
    }
    RecoveredJob recovered = ReadRecoveryCopy(path);
    if (!recovered.Job) {
        interaction_.ShowError(recovered.Refusal);
        return;
    }
    bool located = false;
    if (!OpenJobInto(*recovered.Job, path, located)) return;
    job_ = JobTrack{recovered.JobFileName, std::move(recovered.Job), {}};
    FinishOpening(*job_.Kept);
    NoteJobChanges();
}

// A drop that holds a job file opens the first one (after the question on
// unsaved changes) and loads nothing else; false when it holds none.
bool MainWindow::OpenDroppedJob(const std::vector<std::string>& names) {
    const auto job = std::find_if(names.begin(), names.end(), IsJobFileName);
    if (job == names.end()) return false;
    OpenJobAsked(*job);
    return true;
}

}  // namespace qv::ui
