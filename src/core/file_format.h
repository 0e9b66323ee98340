// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: the Quorvel developers

#pragma once

#include <cstdint>
#include <string_view>

namespace qv {

// The formats a file is read in, as the loader finds them from the file's
// first data line, and the outcomes of that search. Each value is the
// format's code, a power of two; a format that is also written has the same
// code among the export formats (ExportCode).
enum class InputFormat : std::uint8_t {
    Unrecognized = 0,
    CommaDelimited = 1,
    GeopakDelimitedSemicolon = 2,
    GeopakDelimitedSlash = 4,
    GeopakPrintPoints = 16,
    SdmsPoints = 32,
    Column80 = 64,
    CannotOpen = 128,  // the file could not be opened or read
};

// The words of the batch program's load summary for an input format:
// "comma delimited", ..., "unrecognized" for a file of no format.
std::string_view InputFormatSummary(InputFormat format);

// The export format codes: one power of two per format, whose base-2
// logarithm is the format's index in the main window's export list. The
// settings file keeps the code; 0 is no format.
namespace ExportCode {
inline constexpr std::uint8_t None = 0;
inline constexpr std::uint8_t CommaDelimited = 1;
inline constexpr std::uint8_t GeopakDelimitedSemicolon = 2;
inline constexpr std::uint8_t GeopakDelimitedSlash = 4;
inline constexpr std::uint8_t GeopakInputNE = 8;
inline constexpr std::uint8_t GeopakInputXY = 16;
inline constexpr std::uint8_t SdmsPoints = 32;
inline constexpr std::uint8_t Column80 = 64;
}  // namespace ExportCode

// The export formats, one for each entry of the main window's export list.
inline constexpr int ExportFormatCount = 7;

// The format code of export list index 0..6; 0 (no format) for any other index.
std::uint8_t ExportFormatCodeOfIndex(int index);

// The export list index of a format code held as a whole number: 0 gives 0;
// a code above 0 gives the nearest base-2 logarithm when that is 0..6;
// anything else gives -1 (no format).
int ExportFormatIndexOfCode(double code);

// The batch program's word for export list index 0..6.
std::string_view ExportFormatName(int index);

// The format code of a batch program's word; 0 for an unknown word.
std::uint8_t ExportFormatCodeOfName(std::string_view name);

// The entry of export list index 0..6 in the main window's list and menu.
std::string_view ExportFormatCaption(int index);

// The export list index of the format whose files an extension (without the
// dot, letters in any case) marks: "csv" comma-delimited, "sdms" SDMS
// points; -1 for any other extension, which marks no format.
int ExportFormatIndexOfExtension(std::string_view extension);

// The name of the format of a code in the export file name dialog's title;
// empty for a code that names no format.
std::string_view ExportFormatTitleName(std::uint8_t code);

}  // namespace qv
