#pragma once

#include <string>

#include <QDialog>

#include "core/app_state.h"

namespace qv::ui {

// The header information dialog frmQvlHeader: modeless and without an
// owner, so that it and the main window are both usable.
class HeaderDialog : public QDialog {
    Q_OBJECT

public:
    // settingsPath: the settings file its Save All button writes; empty when
    // the program keeps no settings.
    HeaderDialog(AppState& state, std::string settingsPath);

    // Shows the dialog, or brings it to the front when it is open.
    void Open();

private:
    AppState& state_;
    std::string settingsPath_;
};

}  // namespace qv::ui
