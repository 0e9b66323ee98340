// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: the Quorvel developers

#include "input/print_point_reader.h"

#include <algorithm>
#include <string_view>

#include "core/text.h"

namespace qv {

namespace {

// Point lines begin otherwise; feature and description lines begin with
// either, and a dash line starting so ends a page-break block.
constexpr std::string_view kDashes = "-----------";
constexpr std::string_view kBlanks = "           ";

bool IsColumnHeader(std::string_view line) {
    return line.find(" Station") != std::string_view::npos && line.find(" Point") != std::string_view::npos;
}

bool IsDashesOrBlank(std::string_view line) {
    return line.starts_with(kDashes) || TrimBlanks(line).empty();
}

bool IsContinuation(std::string_view line) {
    return line.starts_with(kDashes) || line.starts_with(kBlanks);
}

// Each blank followed by a dash starts a column; the next mark is searched
// from the second character after the previous one.
void FindColumnStarts(std::string_view dashLine, PrintPointLayout& layout) {
    std::size_t from = 0;
    for (int& start : layout.ColumnStart) {
        const std::size_t mark = dashLine.find(" -", from);
        if (mark == std::string_view::npos) {
            start = ColumnAtLineEnd;
            from = mark;
        } else {
            start = static_cast<int>(mark) + 1;
            from = mark + 2;
        }
    }
}

// The text of columns from to before `to` (1-based), as far as the line reaches.
std::string_view Columns(std::string_view line, int from, int to) {
    const std::size_t begin = std::min(static_cast<std::size_t>(from - 1), line.size());
    const std::size_t end = std::min(static_cast<std::size_t>(to - 1), line.size());
    return line.substr(begin, end > begin ? end - begin : 0);
}

Reading ReadPointLine(std::string_view line, const PrintPointLayout& layout, const ReadPass& pass) {
    const int* start = layout.ColumnStart;
    Reading reading;
    reading.PointNumber = TrimBlanks(Columns(line, 1, start[0]));
    const double first = pass.Number(Columns(line, start[0], start[1]));
    const double second = pass.Number(Columns(line, start[1], start[2]));
    reading.X = layout.XFirst ? first : second;
    reading.Y = layout.XFirst ? second : first;
    reading.Z = pass.Number(Columns(line, start[3], ColumnAtLineEnd));
    return reading;
}

// The text after the first ":" (the whole line without one), blanks trimmed.
std::string_view LabelledValue(std::string_view line) {
    const std::size_t colon = line.find(':');
    return TrimBlanks(colon == std::string_view::npos ? line : line.substr(colon + 1));
}

void ApplyContinuation(std::string_view line, Reading& reading) {
    if (ContainsIgnoreCase(line, "Feature")) {
        reading.Feature = LabelledValue(line);
    } else if (ContainsIgnoreCase(line, "Description")) {
        reading.Description = LabelledValue(line);
    }
}

// A page break runs up to and including the next line that begins with dashes.
void SkipPageBreak(LineReader& lines) {
    std::string_view line;
    while (lines.Next(line) && !line.starts_with(kDashes)) {
    }
}

// Reads the point's feature and description lines and skips page breaks up
// to the next point line; false when the listing ends first.
bool ReadUpToNextPoint(LineReader& lines, Reading& reading, std::string_view& nextPointLine) {
    std::string_view line;
    while (lines.Next(line)) {
        if (line.starts_with('*')) {
            SkipPageBreak(lines);
        } else if (!IsContinuation(line)) {
            nextPointLine = line;
            return true;
        } else {
            ApplyContinuation(line, reading);
        }
    }
    return false;
}

}  // namespace

bool FindPrintPointHeader(LineReader& lines, PrintPointLayout& layout, std::string& firstPointLine) {
    std::string_view line;
    do {
        if (!lines.Next(line)) return false;
    } while (!IsColumnHeader(line));
    layout.XFirst = line.find('X') != std::string_view::npos;

    if (!lines.Next(line)) return false;
    FindColumnStarts(line, layout);

    // Dash lines and blank lines after the header; a point line found here
    // counts even when it is the last line of the listing.
    while (IsDashesOrBlank(line) && lines.Next(line)) {
    }
    if (IsDashesOrBlank(line)) return false;
    firstPointLine = line;
    return true;
}

void ReadPrintPoints(LineReader& lines, const PrintPointLayout& layout, std::string firstPointLine, ReadPass& pass) {
    std::string_view pointLine = firstPointLine;  // later ones stay in the reader's buffer
    bool more = true;
    while (more) {
        Reading reading = ReadPointLine(pointLine, layout, pass);
        more = ReadUpToNextPoint(lines, reading, pointLine);
        pass.Take(reading);
    }
}

}  // namespace qv
