// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: the Quorvel developers

#pragma once

#include "core/app_state.h"
#include "export/export_lines.h"

namespace qv {

// Appends the comma-delimited records of the exported points to out:
// number,X,Y,Z,description,feature (number,Y,X,... when the option
// CommaNorthingFirst puts the northing first) and the fields kept from a comma file, with
// empty fields at the end dropped; a description or feature that holds a comma
// in double quotes; the first comma file's header comment first.
void WriteCommaDelimited(const AppState& state, std::string& out);

// Appends the Geopak delimited records of the exported points to out:
// number,X,Y,Z[,feature][<delimiter>description], or number,X,Y,Z,<delimiter>
// when both texts are empty; the first Geopak delimited file's header comment first.
void WriteGeopakDelimited(const AppState& state, char delimiter, std::string& out);

}  // namespace qv
