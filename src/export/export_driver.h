// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: the Quorvel developers

#pragma once

#include <string>

#include "core/options.h"
#include "core/outputs.h"
#include "core/session.h"
#include "core/text_outlet.h"
#include "core/write_steps.h"

namespace qv {

// The bytes of an export of the transformed points (SourcePoints) in the
// format ExportFormatCode names; empty for a code that names no format.
// With an outlet, the text is handed to it in parts as it is made and the
// result holds the bytes it did not take.
std::string ExportText(const Options& options, const Session& session, const Outputs& outputs,
                       TextOutlet* exportOutlet = nullptr);

// Writes ExportText to ExportFileName, replacing the file as a whole (written
// in parts as it is made, through an outlet); the
// Geopak delimited formats make their delimiter GeopakDelimiter. Neither a
// loaded input file nor the report file (ReportFileName, NamesOneFile) is
// written. A failure leaves the file and the program state as they were. Returns "" on success,
// else the message for the user; errno then holds the system's reason (0
// when the program refuses the name itself).
std::string ExportPoints(const Options& options, Session& session, const Outputs& outputs,
                         const WriteSteps& steps = SystemWriteSteps());

// What a successful export wrote, for the status line: "312 points exported
// to" and ExportFileName ("1 point" for one).
std::string ExportDoneText(const Options& options, const Session& session, const Outputs& outputs);

}  // namespace qv
