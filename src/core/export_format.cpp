// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: the Quorvel developers

#include "core/export_format.h"

#include <cmath>

#include "core/coordinate_format.h"

namespace qv {
namespace {

struct ExportFormat {
    std::uint8_t Code;
    std::string_view Name;
};

// In export list order.
constexpr ExportFormat ExportFormats[ExportFormatCount] = {
    {CoordinateFormat::CommaDelimited, "comma"},
    {CoordinateFormat::GeopakDelimitedSemicolon, "geopak-semicolon"},
    {CoordinateFormat::GeopakDelimitedSlash, "geopak-slash"},
    {CoordinateFormat::GeopakInputNE, "geopak-ne"},
    {CoordinateFormat::GeopakInputXY, "geopak-xy"},
    {CoordinateFormat::SdmsPoints, "sdms"},
    {CoordinateFormat::Column80, "col80"},
};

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
    if (!(code > 0.0)) return -1;
    const double index = std::nearbyint(std::log(code) / std::log(2.0));
    return index >= 0.0 && index < ExportFormatCount ? static_cast<int>(index) : -1;
}

std::string_view ExportFormatName(int index) {
    return IsIndex(index) ? ExportFormats[index].Name : std::string_view();
}

std::uint8_t ExportFormatCodeOfName(std::string_view name) {
    for (const ExportFormat& format : ExportFormats)
        if (format.Name == name) return format.Code;
    return 0;
}

}  // namespace qv
