// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: the Quorvel developers

#pragma once

#include <string>

#include "core/line_reader.h"
#include "input/read_pass.h"

namespace qv {

// Reads up to the first line beginning "AC:", handing each line before it to
// pass.AppendHeaderLine; false when the end of the file is reached first or
// the AC line is the file's last line.
bool FindFirstSdmsRecord(LineReader& lines, ReadPass& pass, std::string& acLine);

// Reads the records from the first AC line to the end of the file. The read
// pass hands every record to the pass as a reading; the scan pass examines
// each elevation line with the point number before it.
void ReadSdmsPoints(LineReader& lines, std::string acLine, ReadPass& pass);

}  // namespace qv
