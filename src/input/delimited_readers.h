// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: the Quorvel developers

#pragma once

#include "core/line_reader.h"
#include "input/read_pass.h"

namespace qv {

// Reads comma-delimited points from the current line to the end: point number,
// X, Y, Z, description, feature code and, kept whole as the raw text, the rest
// of the line after the sixth comma.
void ReadCommaDelimited(LineReader& lines, ReadPass& pass);

// Reads Geopak delimited points from the current line to the end:
// number,X,Y[,Z[,feature]][<delimiter>description], delimiter ';' or '/'.
// Lines with fewer than two commas are skipped.
void ReadGeopakDelimited(LineReader& lines, char delimiter, ReadPass& pass);

}  // namespace qv
