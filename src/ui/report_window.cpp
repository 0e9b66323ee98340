// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: the Quorvel developers

#include "ui/report_window.h"
#include "core/app_state.h"

#include <cerrno>

#include <QEvent>
#include <QPrinter>
#include <QProgressDialog>
#include <QPushButton>

#include "core/file_io.h"
#include "report/report_file.h"
#include "ui/qt_text.h"
#include "ui/report_printer.h"
#include "ui/report_view.h"
#include "ui/twips.h"

namespace qv::ui {

// The window's outer size, set each time it is activated; the user may change
// only its height. Frames differ between windowing systems, so the sizes are
// applied to the client area, as if inside the frame the window was designed
// with (borders and caption of 120 x 405 twips): the window looks the same
// everywhere.
static constexpr int OuterWidth = 8865;
static constexpr int OuterHeight = 6360;
static constexpr int FrameWidth = 120;
static constexpr int FrameHeight = 405;
static constexpr int ClientWidth = OuterWidth - FrameWidth;

ReportWindow::ReportWindow(AppState& state, Prompts& prompts, ChooseReportFile chooseReportFile, QWidget* parent)
    : QDialog(parent), state_(state), prompts_(prompts), chooseReportFile_(std::move(chooseReportFile)) {
    setObjectName("frmQvlOutput");
    setWindowTitle(" Quorvel Report ");
    setWindowFlags(Qt::Dialog | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowMinMaxButtonsHint |
                   Qt::WindowCloseButtonHint);
    resize(Px(ClientWidth), Px(OuterHeight - FrameHeight));

    report_ = new ReportView(this);
    report_->setObjectName("txtReport");
    report_->setAccessibleName("Report");
    PlaceTwips(report_, 0, 0, 8740, 5400);

    struct Button {
        const char* name;
        const char* caption;
        const char* toolTip;
        int left;
        void (ReportWindow::*handler)();
    };
    const Button buttons[] = {
        {"btnPrint", "Send to Printer", "Open the Windows Print Dialog.", 1890, &ReportWindow::SendToPrinter},
        {"btnSave", "Save To File", "Save this report to a text file.", 3810, &ReportWindow::SaveToFile},
        {"btnClose", "Close Report", "Close the report dialog.  It can be reopened.", 5730, &ReportWindow::CloseReport},
    };
    for (int i = 0; i < 3; ++i) {
        auto* button = new QPushButton(buttons[i].caption, this);
        button->setObjectName(buttons[i].name);
        button->setToolTip(buttons[i].toolTip);
        button->setAutoDefault(false);
        PlaceTwips(button, buttons[i].left, 5500, 1215, 360);
        connect(button, &QPushButton::clicked, this, buttons[i].handler);
        buttons_[i] = button;
    }
}

void ReportWindow::ShowReport() {
    report_->SetReport(&state_.report.Text);
    report_->setFocus();
    prompts_.Exec(*this);
    // The view lets go of the text, which may change once the window is closed.
    report_->SetReport(nullptr);
}

bool ReportWindow::IsNormal() const {
    return !(windowState() & (Qt::WindowMinimized | Qt::WindowMaximized | Qt::WindowFullScreen));
}

bool ReportWindow::event(QEvent* event) {
    if (event->type() == QEvent::WindowActivate && IsNormal())
        resize(Px(ClientWidth), Px(OuterHeight - FrameHeight));
    return QDialog::event(event);
}

// The text follows the window's height and the buttons stay below it; the
// width springs back unless the window is maximized.
void ReportWindow::resizeEvent(QResizeEvent* event) {
    QDialog::resizeEvent(event);
    const int outerHeight = height() * 15 + FrameHeight;  // twips
    if (outerHeight > 960) report_->resize(report_->width(), Px(outerHeight - 960));
    if (outerHeight > 1355)
        for (QPushButton* button : buttons_) button->move(button->x(), Px(outerHeight - 860));
    if (IsNormal() && width() != Px(ClientWidth)) resize(Px(ClientWidth), height());
}

void ReportWindow::SaveToFile() {
    const std::optional<std::string> name = chooseReportFile_();
    if (!name || name->empty()) return;
    if (const std::string failure = WriteReportTo(state_.options, state_.session, state_.report, state_.outputs, *name); !failure.empty())
        ShowErrorMessage(prompts_, this, FromPath(WithSystemReason(failure, errno)));
}

void ReportWindow::SendToPrinter() {
    QPrinter printer(QPrinter::HighResolution);
    printer.setCopyCount(1);
    printer.setPageOrientation(QPageLayout::Portrait);
    if (!prompts_.ChoosePrinter(this, printer)) return;
    // A print that looks to take longer than half a second shows its progress
    // (the dialog's minimum duration), and its Cancel stops the printing; the
    // dialog keeps the window from other input meanwhile.
    QProgressDialog progress("Printing the report", "Cancel", 0, 1000, this);
    progress.setObjectName("dlgPrintProgress");
    progress.setWindowTitle("Quorvel");
    progress.setWindowModality(Qt::WindowModal);
    progress.setMinimumDuration(500);
    const auto goOn = [&progress](std::size_t done, std::size_t total) {
        progress.setValue(static_cast<int>(done * 1000 / total));
        return !progress.wasCanceled();
    };
    const PrintOutcome outcome = PrintReport(printer, state_.report.Text, goOn);
    if (outcome == PrintOutcome::Failed) ShowErrorMessage(prompts_, this, "Unable To Print The Report.");
}

void ReportWindow::CloseReport() {
    setWindowState(windowState() & ~(Qt::WindowMinimized | Qt::WindowMaximized));
    reject();
}

}  // namespace qv::ui
