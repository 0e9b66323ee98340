// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: the Quorvel developers

#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "core/app_state.h"
#include "core/program_surroundings.h"
#include "core/surroundings.h"

namespace qv {

// The data folder: $APPDATA/KorvidAppsData when APPDATA is set (non-empty),
// else KorvidAppsData under the XDG config folder ($XDG_CONFIG_HOME when set
// and absolute, else $HOME/.config). Empty when none of them is known: the
// program then keeps no settings. Paths use "/".
std::string SettingsFolder(const char* appData, const char* xdgConfigHome, const char* home);

// The settings file in the data folder; empty for an empty folder.
std::string SettingsPathIn(const std::string& folder);

// Creates the data folder (with its parents) when it is missing; false when
// it cannot be made or is not a folder. Never throws.
bool EnsureSettingsFolder(const std::string& folder);

// The state part of the main window's Clear All: empties the lists, the
// control points, the loaded file names and the prefixes to discard, resets
// the per-run flags and file names and returns to Settings mode.
// The options and the header texts stay.
void ClearAll(Session& session, FitSetup& setup, ReportBuild& report, Outputs& outputs);

// The state at start-up before the settings file is read: AppState's own
// start-up values with the inputs.
AppState InitialState(const Surroundings& inputs);

}  // namespace qv
