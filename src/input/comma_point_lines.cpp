// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: the Quorvel developers

#include "input/comma_point_lines.h"

#include <algorithm>
#include <cstddef>

#include "core/file_format.h"
#include "core/file_io.h"
#include "core/line_reader.h"
#include "core/text.h"
#include "input/load_summary.h"

namespace qv {

// Spots a comma-delimited file that was taken for Geopak delimited and words a note about it. Each
// point line is tested on its own, and the note is made only when enough of them pass. The file is
// opened and read afresh from its start, so the note does not depend on an earlier reading.
bool ReadsAsCommaPoint(std::string_view line, char delimiter) {
    if (line.find(delimiter) != std::string_view::npos) return false;
    std::size_t fieldStart = 0;
    for (int comma = 0; comma < 4; ++comma) {
        const std::size_t found = line.find(',', fieldStart);
        if (found == std::string_view::npos) return false;
        fieldStart = found + 1;
    }
    // Without a fifth comma the count is huge and substr stops at the line's end. "1,2,3,4,"
    // leaves an empty field and fails.
    const std::string_view fifth = line.substr(fieldStart, line.find(',', fieldStart) - fieldStart);
    return !TrimBlanks(fifth).empty();
}

std::string CommaPointsNote(const std::string& fileName, InputFormat format, char delimiter) {
    if (format != InputFormat::GeopakDelimitedSemicolon && format != InputFormat::GeopakDelimitedSlash)
        return {};
    const OpenFile file = OpenForReading(fileName);
    if (!file) return {};
    LineReader lines(file.get());
    std::size_t pointLines = 0;
    std::size_t commaPoints = 0;
    std::string_view line;
    while (lines.Next(line)) {
        if (line.empty() || line[0] == '$' || std::count(line.begin(), line.end(), ',') < 2) continue;
        ++pointLines;
        if (ReadsAsCommaPoint(line, delimiter)) ++commaPoints;
    }
    // Three of 6 lines give a note (6 < 6 is false), 2 of 5 do not (4 < 5). The zero test also
    // covers a file without point lines, where 0 < 0 would let the note through.
    if (commaPoints == 0 || commaPoints * 2 < pointLines) return {};
    const std::string mark = std::string("\"") + delimiter + "\"";
    return "Note: " + fileName + " was read as " + std::string(InputFormatSummary(format)) + " because its first data line holds a " +
           mark + ", but " + std::to_string(commaPoints) + " of its " + std::to_string(pointLines) +
           " point lines read as comma-delimited points, whose descriptions the Geopak format takes for feature "
           "codes. If it is a comma-delimited file, take the " + mark + " out of its first data line and load it again.";
}

}  // namespace qv
