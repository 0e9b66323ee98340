// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: the Quorvel developers

#pragma once

#include <functional>
#include <optional>
#include <string>

#include <QDialog>

#include "core/app_state.h"
#include "ui/prompts.h"

class QPushButton;

namespace qv::ui {

class ReportView;

// The report window frmQvlOutput: modal, hidden rather than destroyed.
class ReportWindow : public QDialog {
    Q_OBJECT

public:
    // chooseReportFile asks for a file name in the main window's report file
    // dialog (that of btnGetRName), leaving its report file box as it is:
    // the trimmed name chosen, or nothing when the user cancelled the dialog.
    using ChooseReportFile = std::function<std::optional<std::string>()>;

    ReportWindow(AppState& state, Prompts& prompts, ChooseReportFile chooseReportFile, QWidget* parent = nullptr);

    // Shows ReportText and returns when the user closes the window.
    void ShowReport();

protected:
    bool event(QEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    void SaveToFile();
    void SendToPrinter();
    void CloseReport();
    bool IsNormal() const;

    AppState& state_;
    Prompts& prompts_;
    ChooseReportFile chooseReportFile_;
    ReportView* report_;
    QPushButton* buttons_[3];
};

}  // namespace qv::ui
