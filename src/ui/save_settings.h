// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: the Quorvel developers

#pragma once

#include <string>

#include "core/settings.h"

class QWidget;

namespace qv::ui {

class Prompts;

// Save All Settings: writes the settings file with the header values and the
// file-list switch given and the options of the state. Nothing is written
// when the program keeps no settings (an empty path); a failed write is told.
void SaveAllSettingsTo(Prompts& prompts, QWidget* parent, const AppState& state, const HeaderValues& header,
                       bool fileList, const std::string& path);

}  // namespace qv::ui
