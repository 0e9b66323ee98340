// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: the Quorvel developers

#include "ui/desktop_interaction.h"
#include "core/app_state.h"

#include <algorithm>
#include <chrono>

#include <QApplication>
#include <QProgressDialog>

#include "ui/file_type_dialog.h"
#include "ui/help.h"
#include "ui/prefix_dialog.h"
#include "ui/prompts.h"
#include "ui/qt_text.h"
#include "ui/transform_window.h"

namespace qv::ui {

namespace {

// How long a load runs before its progress dialog shows, in milliseconds.
constexpr std::int64_t ProgressDelay = 500;

// A steady clock does not jump when the system time is set; its readings have no meaning as a time
// of day, only their differences count.
std::int64_t SteadyMilliseconds() {
    return std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now().time_since_epoch())
        .count();
}

}  // namespace

// state and prompts are kept as references and owner as a plain pointer, so they must outlive this
// object.
DesktopInteraction::DesktopInteraction(AppState& state, Prompts& prompts, QWidget* owner,
                                       ReportWindow::ChooseReportFile chooseReportFile)
    : state_(state),
      prompts_(prompts),
      owner_(owner),
      chooseReportFile_(std::move(chooseReportFile)),
      clock_(SteadyMilliseconds) {}

// Defined here because the header only declares the dialog classes, and unique_ptr needs their
// full types to delete them.
DesktopInteraction::~DesktopInteraction() = default;

void DesktopInteraction::ShowError(const std::string& message) {
    ShowErrorMessage(prompts_, owner_, FromPath(message));
}

UnitAnswer DesktopInteraction::AskUnits(const std::string& question) {
    const auto button = prompts_.Message(owner_, QMessageBox::Question, QString::fromLatin1(UnitsTitle),
                                         FromPath(question), QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel);
    if (button == QMessageBox::Yes) return UnitAnswer::Yes;
    if (button == QMessageBox::No) return UnitAnswer::No;
    // Whatever is neither Yes nor No counts as Cancel.
    return UnitAnswer::Cancel;
}

std::optional<std::string> DesktopInteraction::AskPrefixes(const std::string& fileName,
                                                           const std::vector<std::string>& prefixes) {
    if (!prefixDialog_) prefixDialog_ = std::make_unique<PrefixDialog>(owner_);
    return prefixDialog_->Ask(prompts_, fileName, prefixes);
}

FileKind DesktopInteraction::AskFileKind(const std::string& fileName, std::optional<bool>& commaNorthingFirst) {
    if (!fileTypeDialog_) {
        fileTypeDialog_ = std::make_unique<FileTypeDialog>(owner_);
        SetHelpContext(fileTypeDialog_.get(), HelpContext::FileTypeDialog);
    }
    return fileTypeDialog_->Ask(prompts_, fileName, commaNorthingFirst);
}

void DesktopInteraction::ShowReport() {
    if (!reportWindow_) {
        reportWindow_ = std::make_unique<ReportWindow>(state_, prompts_, chooseReportFile_, owner_);
        SetHelpContext(reportWindow_.get(), HelpContext::ReportWindow);
    }
    reportWindow_->ShowReport();
}

void DesktopInteraction::RunTransformationDialog() {
    // The dialog has no owner window.
    if (!transformWindow_) {
        // The callback captures this, which holds because the window is a member; a report opened
        // from the dialog uses the same reportWindow_ as a direct call of ShowReport.
        transformWindow_ = std::make_unique<TransformWindow>(state_, [this] { ShowReport(); }, prompts_);
        SetHelpContext(transformWindow_.get(), HelpContext::TransformDialog);
    }
    transformWindow_->Run();
}

// Has to come before the first ContinueLoad: without a start time no progress dialog appears and
// the load cannot be cancelled.
void DesktopInteraction::BeginLoad() {
    loadStart_ = clock_();
}

// Events are processed only while the dialog shows: before, nothing can be pressed.
bool DesktopInteraction::ContinueLoad(std::uint64_t bytesRead, std::uint64_t fileSize) {
    // With a start at 1000, a call at 1499 shows nothing and one at 1500 opens the dialog.
    if (!progress_ && loadStart_ && clock_() - *loadStart_ >= ProgressDelay) ShowProgress();
    if (!progress_) return true;
    // Progress in thousandths: 1500 of 2000 bytes give 750. The cap of 999 keeps a finished read
    // below the maximum of 1000, and an empty file gives 0 instead of a division by zero.
    progress_->setValue(fileSize > 0 ? static_cast<int>(std::min<std::uint64_t>(999, bytesRead * 1000 / fileSize)) : 0);
    // Lets a click on Cancel arrive before the flag is read below.
    QApplication::processEvents();
    return !progress_->wasCanceled();
}

// Shown at once, on its own when the main window is not yet on screen.
void DesktopInteraction::ShowProgress() {
    progress_ = std::make_unique<QProgressDialog>("Loading " + FromPath(state_.request.LoadFileName), "Cancel", 0, 1000, owner_);
    progress_->setObjectName("dlgLoadProgress");
    progress_->setWindowTitle("Quorvel");
    progress_->setWindowModality(Qt::ApplicationModal);
    progress_->setAutoReset(false);
    progress_->setAutoClose(false);
    // Left to itself, QProgressDialog would wait out its own minimum duration on top of the delay
    // already passed.
    progress_->show();
}

// Both must go: a cancelled dialog left in place would make the next load stop at its first
// ContinueLoad, and an old start time would cut short its delay.
void DesktopInteraction::EndLoad() {
    progress_.reset();
    loadStart_.reset();
}

}  // namespace qv::ui
