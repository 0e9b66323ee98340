// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: the Quorvel developers

#include "input/load_summary.h"

namespace qv {

// "1 point", "2 points".
static std::string Counted(std::size_t count, const char* one, const char* many) {
    return std::to_string(count) + " " + (count == 1 ? one : many);
}

std::string LoadSummary(const std::string& fileName, InputFormat format, const LoadCounts& counts) {
    return fileName + ": " + std::string(InputFormatSummary(format)) + ", " +
           Counted(static_cast<std::size_t>(counts.PointsAdded), "point", "points") + " added, " +
           Counted(counts.ReadingsMerged, "reading", "readings") + " merged into points read before, " +
           Counted(counts.LinesSkipped, "line", "lines") + " skipped as not valid";
}

}  // namespace qv
