// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: the Quorvel developers

#include "input/load_summary.h"

namespace qv {

// "1 point", "2 points".
static std::string Counted(std::size_t count, const char* one, const char* many) {
    return std::to_string(count) + " " + (count == 1 ? one : many);
}

// "PENZD" (point, easting, northing, elevation, description) or "PNEZD": the
// order of the fields of a comma-delimited file, as surveyors name it.
static const char* CommaOrderText(bool northingFirst) {
    return northingFirst ? "PNEZD" : "PENZD";
}

std::string LoadSummary(const std::string& fileName, InputFormat format, bool commaNorthingFirst,
                        const LoadCounts& counts) {
    std::string formatText(InputFormatSummary(format));
    if (format == InputFormat::CommaDelimited) formatText += std::string(" (") + CommaOrderText(commaNorthingFirst) + ")";
    return fileName + ": " + formatText + ", " +
           Counted(static_cast<std::size_t>(counts.PointsAdded), "point", "points") + " added, " +
           Counted(counts.ReadingsMerged, "reading", "readings") + " merged into points read before, " +
           Counted(counts.LinesSkipped, "line", "lines") + " skipped as not valid";
}

}  // namespace qv
