#pragma once

#include <string>

#include <QMainWindow>

#include "core/app_state.h"
#include "ui/prompts.h"

namespace qv::ui {

// The main window frmQuorvel.
class MainWindow : public QMainWindow {
    Q_OBJECT

public:
    // settingsPath: the settings file that Save All writes; empty when the
    // program keeps no settings.
    MainWindow(AppState& state, Prompts& prompts, std::string settingsPath);

private:
    AppState& state_;
    Prompts& prompts_;
    std::string settingsPath_;
};

}  // namespace qv::ui
