// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: the Quorvel developers

#include "core/startup.h"

#include <algorithm>

#include "core/file_system.h"
#include "core/session.h"
#include "core/text.h"

namespace qv {
namespace {

constexpr std::string_view DataFolderName = "KorvidAppsData";

bool IsSet(const char* variable) { return variable != nullptr && *variable != '\0'; }

// folder + "/" + name, without doubling a separator that ends the folder.
std::string JoinPath(std::string folder, std::string_view name) {
    while (!folder.empty() && FolderSeparators.find(folder.back()) != std::string_view::npos) folder.pop_back();
    return folder + "/" + std::string(name);
}

}  // namespace

std::string SettingsFolder(const char* appData, const char* xdgConfigHome, const char* home) {
    if (IsSet(appData)) return JoinPath(appData, DataFolderName);
    if (IsSet(xdgConfigHome) && xdgConfigHome[0] == '/') return JoinPath(xdgConfigHome, DataFolderName);
    if (IsSet(home)) return JoinPath(JoinPath(home, ".config"), DataFolderName);
    return {};
}

std::string SettingsPathIn(const std::string& folder) {
    return folder.empty() ? std::string() : JoinPath(folder, "Quorvel.ini");
}

bool EnsureSettingsFolder(const std::string& folder) {
    return !folder.empty() && MakeFolders(folder);
}

void ClearAll(AppState& state) {
    EmptyList(state.SourcePoints);
    EmptyList(state.TargetPoints);
    state.ControlPoints.clear();
    state.CommonWithoutPosition.clear();
    state.SourceFileNames.clear();
    state.TargetFileNames.clear();
    state.TransformControlPoints = false;
    state.SourceHasMultiShot = false;
    state.TargetHasMultiShot = false;
    state.InputFolder.clear();
    state.ReportFileName.clear();
    state.ExportFileName.clear();
    state.ExportDecimalsFixed = false;
    state.DiscardPrefixes.clear();
    state.LoadWarnings.clear();
    state.Window.OptionsMenuEnabled = true;
    ReturnToSettingsMode(state);
}

AppState InitialState(const StartupInputs& inputs) {
    AppState state;
    state.Today = inputs.Today;
    state.LocaleDecimalSeparator = inputs.DecimalSeparator;
    return state;
}

}  // namespace qv
