// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: the Quorvel developers

#pragma once

#include <cstdint>
#include <string_view>

namespace qv {

// The export formats, one for each entry of the main window's export list.
// A format's index in that list is the base-2 logarithm of its format code
// (CoordinateFormat); the batch program names each format with a word.
inline constexpr int ExportFormatCount = 7;

// The format code of export list index 0..6; 0 (no format) for any other index.
std::uint8_t ExportFormatCodeOfIndex(int index);

// The export list index of a format code held as a whole number: 0 gives 0;
// a code above 0 gives the nearest base-2 logarithm when that is 0..6;
// anything else gives -1 (no format).
int ExportFormatIndexOfCode(double code);

// The export list's entry for index 0..6.
std::string_view ExportFormatCaption(int index);

// The export list index of the format whose files an extension (without the
// dot, letters in any case) marks: "csv" comma-delimited, "sdms" SDMS
// points; -1 for any other extension, which marks no format.
int ExportFormatIndexOfExtension(std::string_view extension);

// The batch program's word for export list index 0..6.
std::string_view ExportFormatName(int index);

// The format code of a batch program's word; 0 for an unknown word.
std::uint8_t ExportFormatCodeOfName(std::string_view name);

}  // namespace qv
