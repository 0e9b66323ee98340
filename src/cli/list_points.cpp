// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: the Quorvel developers

#include "cli/list_points.h"

#include <charconv>
#include <ostream>

namespace qv::batch {

// Without a precision argument, to_chars picks the shortest round-trip form, whatever the locale:
// 0.1 gives "0.1". It writes no terminating null, so the length comes from result.ptr, and 64
// characters are ample for a double.
static std::string Shortest(double value) {
    char text[64];
    const auto result = std::to_chars(text, text + sizeof text, value);
    return std::string(text, result.ptr);
}

void ListPoints(const PointList& list, const std::string& systemName, std::ostream& out) {
    // Walk supplies the indices in list order, so the loop does not count through them itself.
    for (int i : Walk(list)) {
        const PointRecord& p = list[i];
        out << systemName << '\t' << p.PointNumber << '\t' << Shortest(p.X[0]) << '\t' << Shortest(p.Y[0]) << '\t'
            << Shortest(p.Elevation[0]) << '\t' << p.ShotCount << '\t' << p.HorizontalShotCount << '\t'
            << p.VerticalShotCount << '\t' << (p.IsControl ? 1 : 0) << '\t' << p.Description << '\t' << p.Feature
            << '\n';
    }
}

}  // namespace qv::batch
