// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: the Quorvel developers

#pragma once

#include "core/options.h"
#include "core/outputs.h"
#include "core/session.h"
#include "core/text_outlet.h"
#include "export/export_lines.h"

namespace qv {

// Appends a Geopak COGO command file to out: one "STO POI" line per exported
// point with its northing and easting, elevation, feature and description,
// then "$ END".
void WriteGeopakInputNE(const Options& options, const Session& session, const Outputs& outputs, TextOutlet* exportOutlet, std::string& out);

// The same with the coordinates as X and Y; a feature code of blanks is left out.
void WriteGeopakInputXY(const Options& options, const Session& session, const Outputs& outputs, TextOutlet* exportOutlet, std::string& out);

}  // namespace qv
