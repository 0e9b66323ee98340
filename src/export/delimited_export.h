// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: the Quorvel developers

#pragma once

#include "core/options.h"
#include "core/outputs.h"
#include "core/session.h"
#include "core/text_outlet.h"
#include "export/export_lines.h"

namespace qv {

// Appends the comma-delimited records of the exported points to out:
// number,X,Y,Z,description,feature (number,Y,X,... when the option
// CommaNorthingFirst puts the northing first) and the fields kept from a comma file, with
// empty fields at the end dropped; a description or feature that holds a comma
// in double quotes; the first comma file's header comment first.
void WriteCommaDelimited(const Options& options, const Session& session, const Outputs& outputs, TextOutlet* exportOutlet, std::string& out);

// Appends the Geopak delimited records of the exported points to out:
// number,X,Y,Z[,feature][<delimiter>description], or number,X,Y,Z,<delimiter>
// when both texts are empty; the first Geopak delimited file's header comment first.
void WriteGeopakDelimited(const Options& options, const Session& session, const Outputs& outputs, TextOutlet* exportOutlet, char delimiter, std::string& out);

}  // namespace qv
