// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: the Quorvel developers

#pragma once

#include <climits>
#include <string>

#include "core/line_reader.h"
#include "input/read_pass.h"

namespace qv {

// A column the dash line marks no start for lies at the end of every point
// line: the columns before it still take their text, the missing ones are empty.
inline constexpr int ColumnAtLineEnd = INT_MAX;

// The columns of a Geopak print-point listing, taken from its column header
// and the dash line under it. ColumnStart holds 1-based positions: the first
// coordinate, the second coordinate, a column not read, and the elevation.
// The point number stands before ColumnStart[0].
struct PrintPointLayout {
    bool XFirst = false;  // coordinates in the order X, Y; otherwise Y, X
    int ColumnStart[4];
};

// The header search; false when there are no points ("No Geopak Points Found
// in" is then the loader's message). On success firstPointLine holds the
// first point line.
bool FindPrintPointHeader(LineReader& lines, PrintPointLayout& layout, std::string& firstPointLine);

// Reads the point lines from firstPointLine to the end of the listing, with
// their feature and description lines, skipping page breaks; each point goes
// to the pass.
void ReadPrintPoints(LineReader& lines, const PrintPointLayout& layout, std::string firstPointLine, ReadPass& pass);

}  // namespace qv
