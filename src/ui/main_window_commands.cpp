// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: the Quorvel developers

// The main window's commands: loading, Compute, Export, Clear All, Exit and
// the dialogs it opens; and showing what the state says.
#include <algorithm>
#include <cerrno>

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QFontMetrics>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QMimeData>
#include <QPushButton>
#include <QRadioButton>
#include <QStatusBar>
#include <QKeyEvent>
#include <QUrl>

#include "core/app_state.h"
#include "core/file_io.h"
#include "core/number_format.h"
#include "core/session.h"
#include "core/settings_mode.h"
#include "core/startup.h"
#include "core/text.h"
#include "export/export_driver.h"
#include "export/export_losses.h"
#include "export/export_name_check.h"
#include "input/comma_point_lines.h"
#include "input/load_summary.h"
#include "input/loader.h"
#include "input/merge_spread.h"
#include "job/job_paths.h"
#include "report/compute_report.h"
#include "ui/about_box.h"
#include "ui/header_dialog.h"
#include "ui/input_hold.h"
#include "ui/main_window.h"
#include "ui/qt_text.h"
#include "ui/twips.h"
#include "view/main_window_view.h"

namespace qv::ui {

namespace {

void ConnectMenuToButton(QAction* item, QPushButton* button) {
    QObject::connect(item, &QAction::triggered, button, [button] { button->click(); });
}

// The load summary in the label's lines; a file name too long for them is
// cut in its middle. The tool tip holds the whole summary, with the folder.
void ShowLoadSummary(QLabel* label, const std::string& fileName, const AppState& state) {
    const QFontMetrics metrics(label->font());
    const auto summaryOf = [&state](const std::string& name) {
        return LoadSummary(name, state.session.LastLoadFormat, state.session.LastLoadCommaNorthingFirst, state.session.LastLoad);
    };
    const auto summary = [&](const QString& name) { return FromPath(summaryOf(ToPath(name))); };
    const auto fits = [label, &metrics](const QString& text) {
        const QRect needed = metrics.boundingRect(QRect(0, 0, label->width(), 0), Qt::TextWordWrap, text);
        return needed.width() <= label->width() && needed.height() <= label->height();
    };
    const QString name = FromPath(FileNamePart(fileName));
    QString text = summary(name);
    for (int width = metrics.horizontalAdvance(name); !fits(text) && width > 0; width -= metrics.averageCharWidth())
        text = summary(metrics.elidedText(name, Qt::ElideMiddle, width));
    label->setText(text);
    label->setToolTip(FromPath(summaryOf(fileName)));
}

// The warning of a load that offers Undo Last Load: true when the user takes
// the load of the file back (Discard), false when the user keeps it (OK).
bool UndoLastLoadWanted(Prompts& prompts, QWidget* parent, const std::string& warning, const std::string& fileName) {
    const QString offer = FromPath(warning + "\n\nUndo Last Load: Discard takes " + fileName + " out again; OK keeps it.");
    return prompts.Message(parent, QMessageBox::Warning, "Quorvel Warning", offer,
                           QMessageBox::Ok | QMessageBox::Discard) == QMessageBox::Discard;
}

// The local files of a drop, in the order delivered.
std::vector<std::string> DroppedFiles(const QMimeData* data) {
    std::vector<std::string> names;
    if (data == nullptr || !data->hasUrls()) return names;
    for (const QUrl& url : data->urls())
        if (url.isLocalFile()) names.push_back(ToPath(url.toLocalFile()));
    return names;
}

}  // namespace

void MainWindow::ConnectCommands() {
    connect(btnAddOld_, &QPushButton::clicked, this, [this] { AddFileThroughDialog(FileKind::Source); });
    connect(btnAddNew_, &QPushButton::clicked, this, [this] { AddFileThroughDialog(FileKind::Target); });
    ConnectMenuToButton(mnuOldFileAdd_, btnAddOld_);
    ConnectMenuToButton(mnuNewFileAdd_, btnAddNew_);
    connect(btnCompute_, &QPushButton::clicked, this, &MainWindow::PressCompute);
    ConnectMenuToButton(mnuFilCmp_, btnCompute_);
    connect(mnuFilTransform_, &QAction::triggered, this, &MainWindow::ReopenTransformation);
    connect(mnuFilSaveTrf_, &QAction::triggered, this, &MainWindow::SaveTransformation);
    connect(mnuFilApplyTrf_, &QAction::triggered, this, &MainWindow::ApplySavedTransformation);
    connect(btnExport_, &QPushButton::clicked, this, &MainWindow::PressExport);
    connect(btnGetXName_, &QPushButton::clicked, this, &MainWindow::ChooseExportFileName);
    connect(btnClr_, &QPushButton::clicked, this, &MainWindow::PressClearAllAsked);
    ConnectMenuToButton(mnuFilClr_, btnClr_);
    connect(btnExit_, &QPushButton::clicked, this, &MainWindow::PressExit);
    ConnectMenuToButton(mnuFilExit_, btnExit_);
    connect(btnHeader_, &QPushButton::clicked, this, &MainWindow::OpenHeaderDialog);
    ConnectMenuToButton(mnuHeaderInfo_, btnHeader_);
    connect(mnuHlpAbout_, &QAction::triggered, this, &MainWindow::OpenAboutBox);
}

// Esc presses Exit, as the window's cancel button. It comes here when no
// control took it: an open drop-down list takes it and closes.
void MainWindow::keyPressEvent(QKeyEvent* event) {
    if (event->key() == Qt::Key_Escape && event->modifiers() == Qt::NoModifier) {
        btnExit_->click();
        return;
    }
    QMainWindow::keyPressEvent(event);
}

// A job file dropped anywhere on the window opens; other files are loaded
// only where dropped on a file list or its button.
void MainWindow::dragEnterEvent(QDragEnterEvent* event) {
    const std::vector<std::string> names = DroppedFiles(event->mimeData());
    if (client_->isEnabled() && std::any_of(names.begin(), names.end(), IsJobFileName)) event->acceptProposedAction();
}

void MainWindow::dropEvent(QDropEvent* event) {
    if (!client_->isEnabled()) return;
    if (OpenDroppedJob(DroppedFiles(event->mimeData()))) event->acceptProposedAction();
}

bool MainWindow::eventFilter(QObject* watched, QEvent* event) {
    const bool sourceTarget = watched == oldSysFiles_ || watched == btnAddOld_;
    const bool targetTarget = watched == newSysFiles_ || watched == btnAddNew_;
    // A disabled control, as during a load, takes no drop.
    const bool dropTarget = (sourceTarget || targetTarget) && static_cast<QWidget*>(watched)->isEnabled();
    switch (event->type()) {
    case QEvent::DragEnter:
    case QEvent::DragMove:
        if (dropTarget) {
            auto* drag = static_cast<QDropEvent*>(event);
            if (!DroppedFiles(drag->mimeData()).empty()) drag->acceptProposedAction();
            return true;
        }
        break;
    case QEvent::Drop:
        if (dropTarget) {
            auto* drop = static_cast<QDropEvent*>(event);
            const std::vector<std::string> names = DroppedFiles(drop->mimeData());
            if (!names.empty()) drop->acceptProposedAction();
            if (!OpenDroppedJob(names)) LoadFiles(names, sourceTarget ? FileKind::Source : FileKind::Target);
            return true;
        }
        break;
    case QEvent::MouseButtonRelease:
        // A click in a decimal box selects its text from the start, so that typing replaces it.
        if (watched == txtHDec_ || watched == txtVDec_ || watched == txtExpDec_)
            static_cast<QLineEdit*>(watched)->setSelection(0, watched == txtExpDec_ ? 9 : 1);
        break;
    case QEvent::MouseButtonPress:
        if (watched == frameExport_ || watched == client_) updateExpFrame(cbxFileFmt_->currentIndex());
        break;
    case QEvent::FocusOut:
        if (watched == cbxFileFmt_) updateExpFrame(cbxFileFmt_->currentIndex());
        break;
    default:
        break;
    }
    return QMainWindow::eventFilter(watched, event);
}

void MainWindow::AddFileThroughDialog(FileKind kind) {
    const bool source = kind == FileKind::Source;
    // The proposed name is the list's selected item: the first file loaded.
    const QString proposed = (source ? oldSysFiles_ : newSysFiles_)->currentText();
    const auto chosen = prompts_.OpenFileName(this, source ? "Add A Source Input File" : "Add A Target Input File",
                                              proposed, FromPath(FileDialogFolder(lastFile_)));
    if (!chosen || *chosen == proposed) return;
    LoadFile(ToPath(*chosen), kind);
}

void MainWindow::LoadFiles(const std::vector<std::string>& names, FileKind kind) {
    for (const std::string& name : names) LoadFile(name, kind);
}

void MainWindow::LoadFile(const std::string& name, FileKind kind) {
    statusBar()->clearMessage();  // a load starts a new computation: no export of it yet
    state_.request.LoadFileName = name;
    state_.request.LoadKind = kind;
    LoadAndTell();
    ShowState();
}

// Loads LoadFileName into the system LoadKind names and tells what the load
// gave: its summary under the file lists and, in a warning, the common points
// left without a position, readings with one of X and Y 0, readings merged
// into points far apart and a Geopak delimited file that reads as comma-delimited.
// Readings merged far apart suggest a file of the other system: the warning
// offers to take the load back, which leaves the state as it was before it
// (kept in a copy until then), and is kept to be told again at Compute.
LoadOutcome MainWindow::LoadAndTell() {
    const MergeSpreadCheck spreadCheck(state_.session, state_.request.LoadKind);
    const Options optionsBefore = state_.options;
    const Session sessionBefore = state_.session;
    const ReportBuild reportBefore = state_.report;
    const MainWindowState windowBefore = window_;
    const bool backToSettings = LoadReturnsToSettingsMode(state_.session, state_.report);
    const LoadOutcome outcome = LoadWithProgress();
    if (outcome != LoadOutcome::Loaded) return outcome;
    if (backToSettings) ReturnToSettingsMode(window_);
    const std::string name = state_.request.LoadFileName;
    lastFile_ = name;
    ShowLoadSummary(lblLoadSummary_, name, state_);
    const std::vector<std::string> spread = spreadCheck.WarningLines(state_.options, state_.session);
    std::vector<std::string> warnings = WithoutPositionNotes(state_.session);
    for (std::string& line : HalfPositionedWarnings(state_.session.LastLoadHalfPositioned)) warnings.push_back(std::move(line));
    warnings.insert(warnings.end(), spread.begin(), spread.end());
    if (std::string note = CommaPointsNote(name, state_.session.LastLoadFormat, state_.session.GeopakDelimiter); !note.empty())
        warnings.push_back(std::move(note));
    if (spread.empty()) {
        if (!warnings.empty()) ShowWarningMessage(prompts_, this, FromPath(JoinLines(warnings)));
        return outcome;
    }
    KeepLoadWarning(state_.session, spread);
    if (!UndoLastLoadWanted(prompts_, this, JoinLines(warnings), name)) return outcome;
    state_.options = optionsBefore;
    state_.session = sessionBefore;
    state_.report = reportBefore;
    window_ = windowBefore;
    lblLoadSummary_->clear();
    lblLoadSummary_->setToolTip(QString());
    return LoadOutcome::NotLoaded;
}

// The load itself, from a command or the command line, with its progress
// dialog. Nothing the user can press meanwhile reaches the lists being
// loaded: the window's controls and menu items and the header dialog are
// disabled.
LoadOutcome MainWindow::LoadWithProgress() {
    const InputHold hold({client_, menuBar(), headerDialog_.get()}, findChildren<QAction*>());
    interaction_.BeginLoad();
    const FileKind kind = state_.request.LoadKind;
    window_.LastUnitsEnglish = kind == FileKind::Source ? state_.options.SrcUnits : state_.options.TgtUnits;
    jobNotesHeld_ = true;
    const LoadOutcome outcome = LoadCoordinateFile(state_.surroundings, state_.options, state_.session, state_.report, state_.request, interaction_);
    jobNotesHeld_ = false;
    interaction_.EndLoad();
    return outcome;
}

void MainWindow::PressCompute() {
    statusBar()->clearMessage();
    EnterComputedMode(state_.options, state_.report, window_);
    ShowState();
    RunCompute();
    updateExpFrame(cbxFileFmt_->currentIndex());
    ShowState();
}

// The steps of Compute with the windows between them: a report already built
// is shown again; otherwise any multi-shot reports, then the transformation
// dialog, then the report file is written.
void MainWindow::RunCompute() {
    // The warnings on the files loaded are told again before a new report.
    if (!state_.report.Computed && !state_.session.LoadWarnings.empty())
        ShowWarningMessage(prompts_, this, FromPath(JoinLines(state_.session.LoadWarnings)));
    const ComputeStart start = BeginCompute(state_.surroundings, state_.options, state_.session, state_.setup, state_.analysis, state_.report);
    window_.LastUnitsEnglish = state_.report.Pages.SectionUnits;
    if (start != ComputeStart::Solved) interaction_.ShowReport();
    if (start == ComputeStart::ReportBuilt) return;
    interaction_.RunTransformationDialog();
    window_.LastUnitsEnglish = state_.report.Pages.SectionUnits;
    const std::string failure = FinishCompute(state_.options, state_.session, state_.report, state_.outputs, ToPath(rFileName_->text()));
    NoteReportWritten(failure, errno);
}

// A report file written becomes the last file; a failure is shown with the
// system's reason.
void MainWindow::NoteReportWritten(const std::string& failure, int reason) {
    if (!failure.empty()) interaction_.ShowError(WithSystemReason(failure, reason));
    else if (!state_.outputs.ReportFileName.empty()) lastFile_ = state_.outputs.ReportFileName;
}

// The transformation dialog opened again from Computed mode: a Transform
// rebuilds the report, a Cancel leaves everything as it was.
void MainWindow::ReopenTransformation() {
    statusBar()->clearMessage();
    const ComputeRoom room{state_.surroundings, state_.options, state_.session, state_.setup,
                           state_.analysis,     state_.report,  state_.outputs};
    transformationAgain_.Begin(room);
    interaction_.RunTransformationDialog();
    window_.LastUnitsEnglish = state_.report.Pages.SectionUnits;
    if (const auto failure = transformationAgain_.Finish(room, ToPath(rFileName_->text())))
        NoteReportWritten(*failure, errno);
    ShowState();
}

void MainWindow::PressExport() {
    statusBar()->clearMessage();
    if (const std::string refusal = ExportRefusal(state_.session); !refusal.empty()) {
        ShowErrorMessage(prompts_, this, FromLatin1(refusal));
        return;
    }
    // Text that is no number counts as 0 decimals, as the box reads it.
    state_.outputs.ExportDecimals = state_.outputs.ExportDecimalsFixed ? DecimalBoxValue(ToLatin1(txtExpDec_->text())) : FreeDecimals;
    state_.outputs.ExportFileName = std::string(TrimBlanks(ToPath(xFileName_->text())));
    if (const std::string question = OtherFormatsExtensionQuestion(state_.outputs.ExportFileName, state_.outputs.ExportFormatCode);
        !question.empty() &&
        prompts_.Message(this, QMessageBox::Question, "Quorvel Export", FromPath(question),
                         QMessageBox::Yes | QMessageBox::No) != QMessageBox::Yes)
        return;
    if (const std::string failure = ExportPoints(state_.options, state_.session, state_.outputs); !failure.empty()) {
        interaction_.ShowError(WithSystemReason(failure, errno));
        return;
    }
    lastFile_ = state_.outputs.ExportFileName;
    statusBar()->showMessage(FromPath(ExportDoneText(state_.options, state_.session, state_.outputs)));
    if (const auto losses = ExportLossWarnings(state_.options, state_.session, state_.outputs); !losses.empty())
        ShowWarningMessage(prompts_, this, FromLatin1(JoinLines(losses)));
}

void MainWindow::ChooseExportFileName() {
    state_.outputs.ExportFileName = std::string(TrimBlanks(ToPath(xFileName_->text())));
    const QString proposed = FromPath(state_.outputs.ExportFileName);
    const auto chosen = prompts_.SaveFileName(this, FromLatin1(ExportNameDialogTitle(state_.outputs.ExportFormatCode)),
                                              proposed, FromPath(FileDialogFolder(lastFile_)));
    if (!chosen) return;
    state_.outputs.ExportFileName = ToPath(*chosen);
    xFileName_->setText(*chosen);
}

// Clear All as the user presses it: after the question on unsaved changes.
// The job emptied is a new one, so that no save replaces the file of the job
// cleared.
void MainWindow::PressClearAllAsked() {
    if (!SettleUnsavedChanges()) return;
    job_ = JobTrack{};
    PressClearAll();
}

void MainWindow::PressClearAll() {
    ClearAll(state_.session, state_.setup, state_.report, state_.outputs);
    window_.OptionsMenuEnabled = true;
    ReturnToSettingsMode(window_);
    statusBar()->clearMessage();
    rFileName_->clear();
    xFileName_->clear();
    lblLoadSummary_->clear();
    lblLoadSummary_->setToolTip(QString());
    chkModDecX_->setChecked(false);
    ShowState();
}

void MainWindow::PressExit() {
    if (SettleUnsavedChanges()) EndNormally();
}

void MainWindow::OpenHeaderDialog() {
    if (!headerDialog_) headerDialog_ = std::make_unique<HeaderDialog>(state_, prompts_, settingsPath_);
    headerDialog_->Open();
}

void MainWindow::OpenAboutBox() {
    AboutBox box(this);
    prompts_.Exec(box);
}

void MainWindow::ShowFileLists() {
    const auto fill = [](QComboBox* list, const std::vector<std::string>& names) {
        if (list->count() == static_cast<int>(names.size())) return;
        list->clear();
        for (const std::string& name : names) list->addItem(FromPath(name));
        list->setCurrentIndex(names.empty() ? -1 : 0);
    };
    fill(oldSysFiles_, state_.session.SourceFileNames);
    fill(newSysFiles_, state_.session.TargetFileNames);
}

void MainWindow::ShowState() {
    const MainWindowView view = MakeMainWindowView(state_.surroundings, state_.options, state_.session, state_.setup, state_.analysis, state_.report, window_);
    frameSettings_->setVisible(view.frameSettings);
    frameComputed_->setVisible(!view.frameSettings);
    frameExport_->setVisible(view.FrameExport);
    frameInput_->setGeometry(frameInput_->x(), Px(view.frameInputTop), frameInput_->width(), Px(view.frameInputHeight));
    btnCompute_->setEnabled(view.btnCompute);
    mnuFilTransform_->setEnabled(view.mnuFilTransform);
    mnuFilSaveTrf_->setEnabled(view.mnuFilSaveTrf);
    mnuFilApplyTrf_->setEnabled(view.mnuFilApplyTrf);
    mnuFilCmp_->setEnabled(view.btnCompute);
    btnCompute_->setText(FromLatin1(view.btnComputeCaption));
    btnCompute_->setToolTip(FromLatin1(view.btnComputeToolTip));
    mnuFilCmp_->setText(FromLatin1(view.btnComputeCaption));
    btnExport_->setEnabled(view.btnExport);
    btnAddOld_->setText(FromLatin1(view.btnAddOld));
    mnuOldFileAdd_->setText(FromLatin1(view.mnuOldFileAdd));
    btnAddNew_->setText(FromLatin1(view.btnAddNew));
    mnuNewFileAdd_->setText(FromLatin1(view.mnuNewFileAdd));
    for (QWidget* frame : {frame1_, frame3_}) frame->setEnabled(view.unitOptions);
    for (QAction* item : {mnuSrcEngU_, mnuSrcMetU_, mnuTgtEngU_, mnuTgtMetU_}) item->setEnabled(view.unitOptions);
    chkDoSort_->setEnabled(view.sortOptions);
    mnuDoSort_->setEnabled(view.sortOptions);
    mnuCommaNE_->setEnabled(view.mnuCommaNE);
    mnuCommaNE_->setChecked(view.mnuCommaNEChecked);
    mnuOptions_->menuAction()->setEnabled(view.mnuOptions);
    mnuReport_->menuAction()->setEnabled(view.mnuReport);
    lblEngS_->setVisible(view.lblEngS);
    lblMetS_->setVisible(view.lblMetS);
    lblEngT_->setVisible(view.lblEngT);
    lblMetT_->setVisible(view.lblMetT);
    lblSorted_->setVisible(view.lblSorted);
    lblUnSorted_->setVisible(view.lblUnSorted);
    lblLoadSummary_->setVisible(view.lblLoadSummary);
    lblDP_->setVisible(view.lblDP);
    lblDP_->setText(FromLatin1(view.lblDPCaption));
    lblCommaEN_->setVisible(view.lblCommaEN);
    lblCommaNE_->setVisible(view.lblCommaNE);
    lblCountOld_->setText(FromLatin1(view.lblCountOld));
    lblCountNew_->setText(FromLatin1(view.lblCountNew));
    lblCountCtl_->setText(FromLatin1(view.lblCountCtl));
    ShowFileLists();
    NoteJobChanges();
}

}  // namespace qv::ui
