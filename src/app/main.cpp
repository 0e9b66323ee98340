// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: the Quorvel developers

#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <string>
#include <vector>

#include <QApplication>
#include <QScreen>

#include "core/startup.h"
#include "core/today.h"
#include "ui/help.h"
#include "ui/main_window.h"
#include "ui/program_icon.h"
#include "ui/prompts.h"
#include "ui/widget_factory.h"

namespace {

// Qt aborts without a display; the program says so and points at the batch program instead.
bool HasDisplay() {
    for (const char* variable : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM"})
        if (const char* value = std::getenv(variable); value != nullptr && *value != '\0') return true;
    return false;
}

}  // namespace

int main(int argc, char** argv) {
    if (!HasDisplay()) {
        std::fputs("quorvel: no display (none of DISPLAY, WAYLAND_DISPLAY and QT_QPA_PLATFORM is set).\n"
                   "quorvel-batch runs the whole job from the command line.\n",
                   stderr);
        return 2;
    }
    QApplication app(argc, argv);
    qv::ui::UseProgramFont();
    QApplication::setWindowIcon(qv::ui::ProgramIcon());
    qv::ui::InstallHelpKey(app);

    // The program's surroundings are read here and nowhere below.
    const std::string folder =
        qv::SettingsFolder(std::getenv("APPDATA"), std::getenv("XDG_CONFIG_HOME"), std::getenv("HOME"));
    const std::string settingsPath = qv::EnsureSettingsFolder(folder) ? qv::SettingsPathIn(folder) : std::string();
    qv::AppState state = qv::InitialState(
        {qv::DateOfRun(std::getenv("SOURCE_DATE_EPOCH"), std::time(nullptr)), qv::UserDecimalSeparator()});
    // Each argument is one file name, as the shell split them.
    std::vector<std::string> files;
    for (int i = 1; i < argc; ++i) files.emplace_back(argv[i]);

    qv::ui::DesktopPrompts prompts;
    qv::ui::MainWindow window(state, prompts, settingsPath);
    window.StartUp(files);
    window.move(window.screen()->availableGeometry().center() - window.rect().center());
    window.show();
    return app.exec();
}
