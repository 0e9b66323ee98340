// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: the Quorvel developers

#pragma once

#include <cstdint>
#include <string>

#include "core/settings.h"

class QWidget;

namespace qv::ui {

class Prompts;

// Save All Settings: writes the settings file with the header values and the
// file-list switch given, the options, the appendix switch and the export
// format. Nothing is written when the program keeps no settings (an empty
// path); a failed write is told.
void SaveAllSettingsTo(Prompts& prompts, QWidget* parent, const Options& options, const FitSetup& setup,
                       std::uint8_t exportFormatCode, const HeaderValues& header, bool fileList, const std::string& path);

}  // namespace qv::ui
