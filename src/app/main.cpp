// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: the Quorvel developers

#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <string>
#include <vector>

#include <QApplication>
#include <QScreen>

#include "core/app_state.h"
#include "core/program_surroundings.h"
#include "core/startup.h"
#include "core/today.h"
#include "core/write_steps.h"
#include "ui/help.h"
#include "ui/main_window.h"
#include "ui/program_icon.h"
#include "ui/prompts.h"
#include "ui/qt_text.h"
#include "ui/widget_factory.h"

namespace {

// Qt aborts without a display; the program says so and points at the batch
// program instead. Windows always has one.
bool HasDisplay() {
#ifdef Q_OS_WIN
    return true;
#else
    for (const char* variable : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM"})
        if (const char* value = std::getenv(variable); value != nullptr && *value != '\0') return true;
    return false;
#endif
}

// Each argument after the program's name is one file name, as the shell split
// them. Qt reads the wide command line on Windows, where argv loses the
// characters that the ANSI code page lacks.
std::vector<std::string> FileArguments([[maybe_unused]] int argc, [[maybe_unused]] char** argv) {
#ifdef Q_OS_WIN
    std::vector<std::string> files;
    for (const QString& argument : QCoreApplication::arguments().mid(1)) files.push_back(qv::ui::ToPath(argument));
    return files;
#else
    return std::vector<std::string>(argv + 1, argv + argc);
#endif
}

}  // namespace

int main(int argc, char** argv) {
    if (!HasDisplay()) {
        std::fputs("quorvel: no display (none of DISPLAY, WAYLAND_DISPLAY and QT_QPA_PLATFORM is set).\n"
                   "quorvel-batch runs the whole job from the command line.\n",
                   stderr);
        return 2;
    }
    qv::SystemWriteSteps();  // reads the file mask while this is the only thread
    QApplication app(argc, argv);
    qv::ui::UseProgramFont();
    QApplication::setWindowIcon(qv::ui::ProgramIcon());
    qv::ui::InstallHelpKey(app);

    // The program's surroundings are read here and nowhere below.
    const std::string folder = qv::SettingsFolder(qv::EnvironmentVariable("APPDATA").c_str(),
                                                  qv::EnvironmentVariable("XDG_CONFIG_HOME").c_str(),
                                                  qv::EnvironmentVariable("HOME").c_str());
    const std::string settingsPath = qv::EnsureSettingsFolder(folder) ? qv::SettingsPathIn(folder) : std::string();
    qv::AppState state = qv::InitialState(
        {qv::DateOfRun(std::getenv("SOURCE_DATE_EPOCH"), std::time(nullptr)), qv::UserDecimalSeparator()});
    qv::ui::DesktopPrompts prompts;
    qv::ui::MainWindow window(state, prompts, settingsPath);
    // Placed first, so that a progress dialog of a command-line load shows where the window will.
    window.move(window.screen()->availableGeometry().center() - window.rect().center());
    window.StartUp(FileArguments(argc, argv));
    window.show();
    return app.exec();
}
