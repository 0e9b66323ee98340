#include "ui/main_window.h"

namespace qv::ui {

MainWindow::MainWindow(AppState& state, Prompts& prompts, std::string settingsPath)
    : state_(state), prompts_(prompts), settingsPath_(std::move(settingsPath)) {
    setObjectName("frmQuorvel");
}

}  // namespace qv::ui
