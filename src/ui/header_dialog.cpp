#include "ui/header_dialog.h"

namespace qv::ui {

HeaderDialog::HeaderDialog(AppState& state, std::string settingsPath)
    : state_(state), settingsPath_(std::move(settingsPath)) {
    setObjectName("frmQvlHeader");
}

void HeaderDialog::Open() {
    show();
    raise();
    activateWindow();
}

}  // namespace qv::ui
