// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: the Quorvel developers

#pragma once

#include <memory>

#include <QElapsedTimer>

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
    FileKind AskFileKind(const std::string& fileName) override;

    // The report window, modal: returns when the user closes it.
    void ShowReport();
    // The transformation dialog, modal: returns when it is hidden, after its
    // Transform or Cancel.
    void RunTransformationDialog();

    // A load that runs longer than half a second shows a progress dialog
    // whose Cancel stops it.
    void BeginLoad();
    bool ContinueLoad(std::uint64_t bytesRead, std::uint64_t fileSize) override;
    void EndLoad();

private:
    AppState& state_;
    Prompts& prompts_;
    QWidget* owner_;
    ReportWindow::ChooseReportFile chooseReportFile_;
    std::unique_ptr<PrefixDialog> prefixDialog_;
    std::unique_ptr<FileTypeDialog> fileTypeDialog_;
    std::unique_ptr<TransformWindow> transformWindow_;
    std::unique_ptr<ReportWindow> reportWindow_;
    std::unique_ptr<QProgressDialog> progress_;
    QElapsedTimer loadTime_;
};

}  // namespace qv::ui
