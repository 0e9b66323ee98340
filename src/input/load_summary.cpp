// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: the Quorvel developers

#include "input/load_summary.h"

#include <algorithm>

#include "core/text.h"

namespace qv {

// "1 point", "2 points".
static std::string Counted(std::size_t count, const char* one, const char* many) {
    // Only a count of exactly 1 takes the singular, so 0 reads "0 points".
    return std::to_string(count) + " " + (count == 1 ? one : many);
}

// "PENZD" (point, easting, northing, elevation, description) or "PNEZD": the
// order of the fields of a comma-delimited file, as surveyors name it.
static const char* CommaOrderText(bool northingFirst) {
    return northingFirst ? "PNEZD" : "PENZD";
}

// Counts arrive already split by the loader: with 10 readings taken, 8 of them merged and 5 new
// points made, the line tells 5 points added, 3 readings merged and 2 lines skipped.
std::string LoadSummary(const std::string& fileName, InputFormat format, bool commaNorthingFirst,
                        const LoadCounts& counts) {
    std::string formatText(InputFormatSummary(format));
    // The flag has a meaning for comma-delimited files only; for other formats it is ignored and
    // no order is shown.
    if (format == InputFormat::CommaDelimited) formatText += std::string(" (") + CommaOrderText(commaNorthingFirst) + ")";
    // Counted takes an unsigned number, so PointsAdded must not be negative: the cast would turn
    // it into a huge count.
    return fileName + ": " + formatText + ", " +
           Counted(static_cast<std::size_t>(counts.PointsAdded), "point", "points") + " added, " +
           Counted(counts.ReadingsMerged, "reading", "readings") + " merged into points read before, " +
           Counted(counts.LinesSkipped, "line", "lines") + " skipped as not valid";
}

// How many points each line of the notes on points without a position names.
static constexpr std::size_t NamedPoints = 5;

// One warning on half-positioned readings: "3 readings have X or Y of 0 and were read as ...: 1, 2 and 5."
static std::string HalfPositionedWarning(std::size_t count, const std::vector<std::string>& first,
                                         const char* oneFate, const char* manyFate) {
    const bool one = count == 1;
    // The count is the full total, while the list may hold just the first numbers, so NamesOfCount
    // is given both.
    return "Warning: " + std::to_string(count) + (one ? " reading has" : " readings have") + " X or Y of 0 and " +
           (one ? oneFate : manyFate) + ": " + NamesOfCount(first, count) + ".";
}

std::vector<std::string> HalfPositionedWarnings(const HalfPositionedReadings& readings) {
    std::vector<std::string> warnings;
    if (readings.ReadAsElevations > 0)
        warnings.push_back(HalfPositionedWarning(readings.ReadAsElevations, readings.FirstReadAsElevations,
                                                 "was read as an elevation only", "were read as elevations only"));
    // The fate continues the sentence after "and", which is why it opens with the missing
    // elevation: "2 readings have X or Y of 0 and no elevation and were skipped".
    if (readings.Skipped > 0)
        warnings.push_back(HalfPositionedWarning(readings.Skipped, readings.FirstSkipped,
                                                 "no elevation and was skipped", "no elevation and were skipped"));
    return warnings;
}

std::vector<std::string> WithoutPositionNotes(const Session& session) {
    struct Lack {
        const char* where;
        bool source, target;  // which points are positioned
    };
    std::vector<std::string> notes;
    // Each row is one way to lack a position, and the rows set the order of the notes. A point
    // positioned in both systems matches no row.
    for (const Lack lack : {Lack{"the target file", true, false}, Lack{"the source file", false, true},
                            Lack{"either file", false, false}}) {
        std::vector<std::string> names;
        std::size_t count = 0;
        for (const CommonPointWithoutPosition& point : session.CommonWithoutPosition) {
            // Both flags must match, so a point is told in one note at most: one without any
            // position comes under "either file", not under the other two as well.
            if (point.SourcePositioned != lack.source || point.TargetPositioned != lack.target) continue;
            // Counting goes on after the names stop: 7 points give 5 names and a count of 7.
            // TargetIndex must still fit the session's current target list.
            if (++count <= NamedPoints) names.push_back(session.TargetPoints[point.TargetIndex].PointNumber.str());
        }
        if (count == 0) continue;
        const bool one = count == 1;
        notes.push_back(std::string(one ? "Point " : "Points ") + NamesOfCount(names, count) +
                        (one ? " is in both systems but has" : " are in both systems but have") +
                        " no position in " + lack.where + (one ? ": not a control point." : ": not control points."));
    }
    return notes;
}

}  // namespace qv
