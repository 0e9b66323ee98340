// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: the Quorvel developers

#pragma once

#include <cstdint>
#include <string>

#include "core/fit_setup.h"
#include "core/options.h"
#include "core/write_steps.h"

namespace qv {

// The report header texts as they are saved: from the options or from the
// fields of the header dialog.
struct HeaderValues {
    std::string THNumber, SPNumber, Comments;
    std::string SrcHzDat, SrcVtDat, SrcCoord;
    std::string TgtHzDat, TgtVtDat, TgtCoord;
};

HeaderValues HeaderValuesOf(const Options& options);

// Reads the settings file into the options, the header texts and the
// quality appendix switch. Each line is
// matched by its key (the text up to and with the first "=", blanks trimmed);
// sections, unknown keys and other lines are ignored. A missing or unreadable
// file leaves every value as it is. The path becomes the options' SettingsFileName, an
// input of the job that no output may replace.
void ReadSettings(Options& options, FitSetup& setup, const std::string& path);

// Writes the whole settings file (25 lines, CR LF, and "CommaOrd=NE" after
// "UnitConv" when comma files give the northing first) with the given header
// texts and file-list flag and the options, the appendix switch and the export format given. The old file stays
// as it was when the new one cannot be written; false then.
bool WriteSettings(const Options& options, const FitSetup& setup, std::uint8_t exportFormatCode, const HeaderValues& header,
                   bool fileList, const std::string& path,
                   const WriteSteps& steps = SystemWriteSteps());

}  // namespace qv
