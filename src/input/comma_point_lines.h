// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: the Quorvel developers

#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "core/file_format.h"

namespace qv {

// A data line of a Geopak delimited file that reads as a comma-delimited
// point: it holds no delimiter (";" or "/") but text in a fifth comma field,
// which a comma-delimited file gives as the description while the Geopak
// reading takes it for the feature code (or drops it, when more fields follow).
bool ReadsAsCommaPoint(std::string_view line, char delimiter);

// The note for a file that the delimiter in its first data line made Geopak
// delimited although at least half of its point lines (data lines with two
// commas or more) read as comma-delimited points, as a comma-delimited file
// with a ";" or "/" in its first description does; "" for any other file,
// and for a format other than Geopak delimited.
std::string CommaPointsNote(const std::string& fileName, InputFormat format, char delimiter);

}  // namespace qv
