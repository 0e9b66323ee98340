#include "ui/report_window.h"

namespace qv::ui {

ReportWindow::ReportWindow(AppState& state, Prompts& prompts, ChooseReportFile chooseReportFile, QWidget* parent)
    : QDialog(parent), state_(state), prompts_(prompts), chooseReportFile_(std::move(chooseReportFile)) {
    setObjectName("frmQvlOutput");
}

void ReportWindow::ShowReport() {
    prompts_.Exec(*this);
}

}  // namespace qv::ui
