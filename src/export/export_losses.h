// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: the Quorvel developers

#pragma once

#include <string>
#include <vector>

#include "core/options.h"
#include "core/outputs.h"
#include "core/session.h"

namespace qv {

// What an export of the state's points in ExportFormatCode loses or moves,
// one warning for each kind of loss, with the count of points and the first
// few point numbers; none when the export carries every value whole:
// - 80-column: new records keep the last four characters of longer point
//   numbers and cut descriptions and feature codes to their columns; a
//   coordinate wider than its columns moves what follows it to the right;
// - Geopak "/": a description holding "/" loses the text before it when
//   the file is read back;
// - Geopak input (N/E and X/Y): a description holding a double quote ends
//   the quoted text early, as the format has no escape for it.
std::vector<std::string> ExportLossWarnings(const Options& options, const Session& session, const Outputs& outputs);

}  // namespace qv
