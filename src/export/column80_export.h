// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: the Quorvel developers

#pragma once

#include "core/options.h"
#include "core/outputs.h"
#include "core/session.h"
#include "core/text_outlet.h"
#include "export/export_lines.h"

namespace qv {

// Appends the exported points as 80-column records to out, with at most three
// decimals: a point read from an 80-column file keeps its record with columns
// 35 to 66 (X, Y, Z) rewritten, any other point gets a new record; the first
// 80-column file's header comment first.
void Write80Column(const Options& options, const Session& session, const Outputs& outputs, TextOutlet* exportOutlet, std::string& out);

}  // namespace qv
