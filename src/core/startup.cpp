// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: the Quorvel developers

#include "core/startup.h"

#include <algorithm>

#include "core/file_system.h"
#include "core/session.h"
#include "core/settings_mode.h"
#include "core/text.h"

namespace qv {
namespace {

// Finds and creates the settings folder, and sets up or clears the program's state. An empty
// folder string means no settings place is known, and it passes through SettingsPathIn and
// EnsureSettingsFolder as an empty path and false.
constexpr std::string_view DataFolderName = "KorvidAppsData";

bool IsSet(const char* variable) { return variable != nullptr && *variable != '\0'; }

// folder + "/" + name, without doubling a separator that ends the folder.
std::string JoinPath(std::string folder, std::string_view name) {
    while (!folder.empty() && FolderSeparators.find(folder.back()) != std::string_view::npos) folder.pop_back();
    // A folder of separators alone was stripped to nothing; the slash added here makes it the root
    // again.
    return folder + "/" + std::string(name);
}

}  // namespace

std::string SettingsFolder(const char* appData, const char* xdgConfigHome, const char* home) {
    if (IsSet(appData)) return JoinPath(appData, DataFolderName);
    // The XDG specification calls relative paths invalid, so one falls through to HOME.
    if (IsSet(xdgConfigHome) && xdgConfigHome[0] == '/') return JoinPath(xdgConfigHome, DataFolderName);
    if (IsSet(home)) return JoinPath(JoinPath(home, ".config"), DataFolderName);
    return {};
}

std::string SettingsPathIn(const std::string& folder) {
    // Joining an empty folder would name a file in the root folder.
    return folder.empty() ? std::string() : JoinPath(folder, "Quorvel.ini");
}

bool EnsureSettingsFolder(const std::string& folder) {
    return !folder.empty() && MakeFolders(folder);
}

void ClearAll(Session& session, FitSetup& setup, ReportBuild& report, Outputs& outputs) {
    EmptyList(session.SourcePoints);
    EmptyList(session.TargetPoints);
    session.ControlPoints.clear();
    session.CommonWithoutPosition.clear();
    session.Inputs.clear();
    session.SourceFileNames.clear();
    session.TargetFileNames.clear();
    setup.TransformControlPoints = false;
    session.SourceHasMultiShot = false;
    session.TargetHasMultiShot = false;
    session.InputFolder.clear();
    outputs.ReportFileName.clear();
    outputs.ExportFileName.clear();
    outputs.ExportDecimalsFixed = false;
    session.DiscardPrefixes.clear();
    session.LoadWarnings.clear();
    // The source list is already emptied, so this mainly drops the kept positions and resets the
    // flags.
    ReturnToSettingsMode(session, report);
}

AppState InitialState(const Surroundings& inputs) {
    AppState state;
    // Copied field by field: a field added to Surroundings reaches the state only if it is copied
    // here too.
    state.surroundings.Today = inputs.Today;
    state.surroundings.DecimalSeparator = inputs.DecimalSeparator;
    return state;
}

}  // namespace qv
