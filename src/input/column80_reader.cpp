// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: the Quorvel developers

#include "input/column80_reader.h"

#include "core/text.h"
#include "input/data_lines.h"

namespace qv {
namespace {

// Columns first to first + width - 1 (counted from 1) of a line, or as much of
// them as the line holds.
std::string_view Columns(std::string_view line, std::size_t first, std::size_t width) {
    return first > line.size() ? std::string_view() : line.substr(first - 1, width);
}

void SplitColumn80Line(std::string_view line, const ReadPass& pass, Reading& reading) {
    reading.PointNumber.assign(TrimBlanks(Columns(line, 1, 4)));
    reading.Description.assign(Columns(line, 5, 30));
    reading.X = pass.Number(Columns(line, 35, 11));
    reading.Y = pass.Number(Columns(line, 46, 11));
    reading.Z = pass.Number(Columns(line, 58, 8));
    reading.Feature.assign(Columns(line, 67, 3));
    reading.RawText.assign(line);
}

}  // namespace

void ReadColumn80(LineReader& lines, ReadPass& pass) {
    Reading reading;  // reused line after line, so that its texts keep their buffers
    std::string_view line;
    while (NextDataLine(lines, pass, CommentText::AsRead, line)) {
        SplitColumn80Line(line, pass, reading);
        pass.Take(reading);
    }
}

}  // namespace qv
