// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: the Quorvel developers

#pragma once

#include <string>

#include "core/app_state.h"
#include "core/write_steps.h"

namespace qv {

// The report header texts as they are saved: from AppState or from the
// fields of the header dialog.
struct HeaderValues {
    std::string THNumber, SPNumber, Comments;
    std::string SrcHzDat, SrcVtDat, SrcCoord;
    std::string TgtHzDat, TgtVtDat, TgtCoord;
};

HeaderValues HeaderValuesOf(const AppState& state);

// Reads the settings file into the options and header texts. Each line is
// matched by its key (the text up to and with the first "=", blanks trimmed);
// sections, unknown keys and other lines are ignored. A missing or unreadable
// file leaves every value as it is. The path becomes SettingsFileName, an
// input of the job that no output may replace.
void ReadSettings(AppState& state, const std::string& path);

// Writes the whole settings file (25 lines, CR LF, and "CommaOrd=NE" after
// "UnitConv" when comma files give the northing first) with the given header
// texts and file-list flag and the options of the state. The old file stays
// as it was when the new one cannot be written; false then.
bool WriteSettings(const AppState& state, const HeaderValues& header, bool fileList, const std::string& path,
                   const WriteSteps& steps = SystemWriteSteps());

}  // namespace qv
