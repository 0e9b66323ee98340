// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: the Quorvel developers

#pragma once

#include <string>

#include "core/app_state.h"
#include "core/write_steps.h"

namespace qv {

// The bytes of an export of the transformed points (SourcePoints) in the
// format ExportFormatCode names; empty for a code that names no format.
// With an ExportOutlet, the bytes it did not take.
std::string ExportText(const AppState& state);

// Writes ExportText to ExportFileName, replacing the file as a whole (written
// in parts as it is made, through ExportOutlet); the
// Geopak delimited formats make their delimiter GeopakDelimiter. Neither a
// loaded input file nor the report file (ReportFileName, NamesOneFile) is
// written. A failure leaves the file and the program state as they were. Returns "" on success,
// else the message for the user; errno then holds the system's reason (0
// when the program refuses the name itself).
std::string ExportPoints(AppState& state, const WriteSteps& steps = SystemWriteSteps());

// What a successful export wrote, for the status line: "312 points exported
// to" and ExportFileName ("1 point" for one).
std::string ExportDoneText(const AppState& state);

}  // namespace qv
