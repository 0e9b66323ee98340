// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: the Quorvel developers

#include "core/file_format.h"

#include <cmath>

#include "core/text.h"

namespace qv {
namespace {

struct InputFormatWords {
    InputFormat Format;
    std::string_view Summary;
};

constexpr InputFormatWords InputFormats[] = {
    {InputFormat::CommaDelimited, "comma delimited"},
    {InputFormat::GeopakDelimitedSemicolon, "Geopak delimited (;)"},
    {InputFormat::GeopakDelimitedSlash, "Geopak delimited (/)"},
    {InputFormat::GeopakPrintPoints, "Geopak print points"},
    {InputFormat::SdmsPoints, "SDMS"},
    {InputFormat::Column80, "80-column"},
};

// A row's position in the table below is its export list index, so lookups by index subscript
// directly, while those by word, extension or code search the rows.
struct ExportFormat {
    std::uint8_t Code;
    std::string_view Name;       // the batch program's word
    std::string_view Caption;    // the main window's export list
    std::string_view TitleName;  // the export file name dialog's title
    std::string_view Extension;  // that marks the format's files, lower case; "" when none does
};

// In export list order.
constexpr ExportFormat ExportFormats[ExportFormatCount] = {
    {ExportCode::CommaDelimited, "comma", "Comma-Delimited", "Plain Comma-Delimited Format", "csv"},
    {ExportCode::GeopakDelimitedSemicolon, "geopak-semicolon", "Geopak Delimited ;", "Geopak Delimited Format ;", ""},
    {ExportCode::GeopakDelimitedSlash, "geopak-slash", "Geopak Delimited /", "Geopak Delimited Format /", ""},
    {ExportCode::GeopakInputNE, "geopak-ne", "Geopak Input N/E", "Geopak NE Input Format", ""},
    {ExportCode::GeopakInputXY, "geopak-xy", "Geopak Input X/Y", "Geopak XY Input Format", ""},
    {ExportCode::SdmsPoints, "sdms", "SDMS Points", "SDMS Points Format", "sdms"},
    {ExportCode::Column80, "col80", "Korvid 80-Column", "Korvid 80-Column Format", ""},
};

// Ties the table to the logarithm in ExportFormatIndexOfCode: row 5 must hold 1 << 5 = 32.
// Reordering the rows without their codes fails the static_assert below instead of giving wrong
// indexes at run time.
constexpr bool CodesArePowersOfTheirIndex() {
    for (int index = 0; index < ExportFormatCount; ++index)
        if (ExportFormats[index].Code != 1 << index) return false;
    return true;
}
static_assert(CodesArePowersOfTheirIndex());

// Guards each subscript made with a caller's index, so the -1 of a failed index search can be
// passed on and yields code 0 or an empty text.
bool IsIndex(int index) { return index >= 0 && index < ExportFormatCount; }

}  // namespace

// Unrecognized and CannotOpen have no row in the table, so both end at the fallback word.
std::string_view InputFormatSummary(InputFormat format) {
    for (const InputFormatWords& words : InputFormats)
        if (words.Format == format) return words.Summary;
    return "unrecognized";
}

std::uint8_t ExportFormatCodeOfIndex(int index) {
    return IsIndex(index) ? ExportFormats[index].Code : 0;
}

int ExportFormatIndexOfCode(double code) {
    // Zero has no logarithm and is answered first, with the index of the first list entry; the
    // next test rejects negative codes and NaN.
    if (code == 0.0) return 0;
    if (!(code > 0.0)) return -1;
    // For 64 the quotient is 6 or a hair beside it, and rounding makes it 6. A code of 128 gives
    // 7, which is past the last row and becomes -1.
    const double index = std::nearbyint(std::log(code) / std::log(2.0));
    return index >= 0.0 && index < ExportFormatCount ? static_cast<int>(index) : -1;
}

std::string_view ExportFormatName(int index) {
    return IsIndex(index) ? ExportFormats[index].Name : std::string_view();
}

// 0 can stand for an unknown word because the rows' codes start at 1.
std::uint8_t ExportFormatCodeOfName(std::string_view name) {
    for (const ExportFormat& format : ExportFormats)
        if (format.Name == name) return format.Code;
    return 0;
}

std::string_view ExportFormatCaption(int index) {
    return IsIndex(index) ? ExportFormats[index].Caption : std::string_view();
}

int ExportFormatIndexOfExtension(std::string_view extension) {
    // Most rows have "" as their extension, meaning that none marks the format, so an empty
    // argument must not reach the comparison.
    if (extension.empty()) return -1;
    for (int index = 0; index < ExportFormatCount; ++index)
        if (ToUpper(ExportFormats[index].Extension) == ToUpper(extension)) return index;
    return -1;
}

// Takes the code rather than the index and needs an exact match: 16 finds the X/Y row, while 3
// finds none, although ExportFormatIndexOfCode would round it to index 2.
std::string_view ExportFormatTitleName(std::uint8_t code) {
    for (const ExportFormat& format : ExportFormats)
        if (format.Code == code) return format.TitleName;
    return {};
}

}  // namespace qv
