// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: the Quorvel developers

#include "core/export_format.h"

#include <cmath>

#include "core/coordinate_format.h"
#include "core/text.h"

namespace qv {
namespace {

struct ExportFormat {
    std::uint8_t Code;
    std::string_view Name;
    std::string_view Caption;
    std::string_view Extension;  // that marks the format's files, lower case; "" when none does
};

// In export list order.
constexpr ExportFormat ExportFormats[ExportFormatCount] = {
    {CoordinateFormat::CommaDelimited, "comma", "Comma-Delimited", "csv"},
    {CoordinateFormat::GeopakDelimitedSemicolon, "geopak-semicolon", "Geopak Delimited ;", ""},
    {CoordinateFormat::GeopakDelimitedSlash, "geopak-slash", "Geopak Delimited /", ""},
    {CoordinateFormat::GeopakInputNE, "geopak-ne", "Geopak Input N/E", ""},
    {CoordinateFormat::GeopakInputXY, "geopak-xy", "Geopak Input X/Y", ""},
    {CoordinateFormat::SdmsPoints, "sdms", "SDMS Points", "sdms"},
    {CoordinateFormat::Column80, "col80", "Korvid 80-Column", ""},
};

// Checks at compile time that row i has the code 1 << i, such as 16 in row 4.
// ExportFormatIndexOfCode computes the index without looking at the table, so a row added or moved
// out of step has to stop the build.
constexpr bool CodesArePowersOfTheirIndex() {
    for (int index = 0; index < ExportFormatCount; ++index)
        if (ExportFormats[index].Code != 1 << index) return false;
    return true;
}
static_assert(CodesArePowersOfTheirIndex());

bool IsIndex(int index) { return index >= 0 && index < ExportFormatCount; }

}  // namespace

std::uint8_t ExportFormatCodeOfIndex(int index) {
    return IsIndex(index) ? ExportFormats[index].Code : 0;
}

int ExportFormatIndexOfCode(double code) {
    if (code == 0.0) return 0;
    // Written as a negation so that NaN, which fails every comparison, is turned away together
    // with the negative codes.
    if (!(code > 0.0)) return -1;
    // Rounding absorbs the error of the divided logarithms and also accepts codes between the
    // powers: 5 (2.32) gives 2 and 6 (2.58) gives 3. The range is tested while the value is still
    // a double, since converting one that does not fit an int is undefined.
    const double index = std::nearbyint(std::log(code) / std::log(2.0));
    return index >= 0.0 && index < ExportFormatCount ? static_cast<int>(index) : -1;
}

std::string_view ExportFormatName(int index) {
    return IsIndex(index) ? ExportFormats[index].Name : std::string_view();
}

std::string_view ExportFormatCaption(int index) {
    return IsIndex(index) ? ExportFormats[index].Caption : std::string_view();
}

int ExportFormatIndexOfExtension(std::string_view extension) {
    // Without this an empty extension would match the first row whose Extension is "", which is
    // index 1.
    if (extension.empty()) return -1;
    for (int index = 0; index < ExportFormatCount; ++index)
        if (ToUpper(ExportFormats[index].Extension) == ToUpper(extension)) return index;
    return -1;
}

// The word must match exactly, in lower case as in the table, whereas extensions are compared in
// any case.
std::uint8_t ExportFormatCodeOfName(std::string_view name) {
    for (const ExportFormat& format : ExportFormats)
        if (format.Name == name) return format.Code;
    return 0;
}

}  // namespace qv
