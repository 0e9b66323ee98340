// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: the Quorvel developers

#pragma once

#include "core/app_state.h"
#include "export/export_lines.h"

namespace qv {

// Appends a Geopak COGO command file to out: one "STO POI" line per exported
// point with its northing and easting, elevation, feature and description,
// then "$ END".
void WriteGeopakInputNE(const AppState& state, std::string& out);

// The same with the coordinates as X and Y; a feature code of blanks is left out.
void WriteGeopakInputXY(const AppState& state, std::string& out);

}  // namespace qv
