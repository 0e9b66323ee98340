// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: the Quorvel developers

#include "input/load_summary.h"

#include "core/coordinate_format.h"

namespace qv {

const char* InputFormatName(std::uint8_t formatCode) {
    switch (formatCode) {
    case CoordinateFormat::CommaDelimited:
        return "comma delimited";
    case CoordinateFormat::GeopakDelimitedSemicolon:
        return "Geopak delimited (;)";
    case CoordinateFormat::GeopakDelimitedSlash:
        return "Geopak delimited (/)";
    case CoordinateFormat::GeopakPrintPoints:
        return "Geopak print points";
    case CoordinateFormat::SdmsPoints:
        return "SDMS";
    case CoordinateFormat::Column80:
        return "80-column";
    default:
        return "unrecognized";
    }
}

// "1 point", "2 points".
static std::string Counted(std::size_t count, const char* one, const char* many) {
    return std::to_string(count) + " " + (count == 1 ? one : many);
}

std::string LoadSummary(const std::string& fileName, std::uint8_t formatCode, const LoadCounts& counts) {
    return fileName + ": " + InputFormatName(formatCode) + ", " +
           Counted(static_cast<std::size_t>(counts.PointsAdded), "point", "points") + " added, " +
           Counted(counts.ReadingsMerged, "reading", "readings") + " merged into points read before, " +
           Counted(counts.LinesSkipped, "line", "lines") + " skipped as not valid";
}

}  // namespace qv
