// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: the Quorvel developers

#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>

#include "core/app_state.h"
#include "core/interaction.h"
#include "ui/report_window.h"

class QProgressDialog;
class QWidget;

namespace qv::ui {

class FileTypeDialog;
class PrefixDialog;
class Prompts;
class TransformWindow;

// The engine's questions and messages as the desktop program's dialogs, and
// the windows of the Compute command. The dialogs are made when first needed
// and kept, hidden, for the run.
class DesktopInteraction : public Interaction {
public:
    DesktopInteraction(AppState& state, Prompts& prompts, QWidget* owner, ReportWindow::ChooseReportFile chooseReportFile);
    ~DesktopInteraction() override;

    void ShowError(const std::string& message) override;
    UnitAnswer AskUnits(const std::string& question) override;
    std::optional<std::string> AskPrefixes(const std::string& fileName, const std::vector<std::string>& prefixes) override;
    FileKind AskFileKind(const std::string& fileName, std::optional<bool>& commaNorthingFirst) override;

    // The report window, modal: returns when the user closes it.
    void ShowReport();
    // The transformation dialog, modal: returns when it is hidden, after its
    // Transform or Cancel.
    void RunTransformationDialog();

    // A load that has run for half a second shows a progress dialog whose
    // Cancel stops it, with or without the main window on screen. The dialog
    // is application-modal: while it shows, no other window takes input.
    void BeginLoad();
    bool ContinueLoad(std::uint64_t bytesRead, std::uint64_t fileSize) override;
    void EndLoad();

    // The clock that times loads, in milliseconds; a steady clock unless
    // replaced (tests play the time).
    using Clock = std::function<std::int64_t()>;
    void SetClock(Clock clock) { clock_ = std::move(clock); }

private:
    void ShowProgress();

    AppState& state_;
    Prompts& prompts_;
    QWidget* owner_;
    ReportWindow::ChooseReportFile chooseReportFile_;
    std::unique_ptr<PrefixDialog> prefixDialog_;
    std::unique_ptr<FileTypeDialog> fileTypeDialog_;
    std::unique_ptr<TransformWindow> transformWindow_;
    std::unique_ptr<ReportWindow> reportWindow_;
    std::unique_ptr<QProgressDialog> progress_;
    Clock clock_;
    std::optional<std::int64_t> loadStart_;  // when the running load began
};

}  // namespace qv::ui
