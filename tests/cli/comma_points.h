// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: the Quorvel developers

#pragma once

#include <map>
#include <sstream>
#include <string>

namespace qv::test {

// The points of a comma file by point number: easting, northing, elevation.
struct CommaPoint {
    double x = 0.0, y = 0.0, z = 0.0;
};

inline std::map<std::string, CommaPoint> CommaPoints(const std::string& bytes) {
    std::map<std::string, CommaPoint> points;
    std::istringstream lines(bytes);
    for (std::string line; std::getline(lines, line);) {
        if (line.empty() || line[0] == '$') continue;
        std::istringstream fields(line);
        std::string number, x, y, z;
        std::getline(fields, number, ',');
        std::getline(fields, x, ',');
        std::getline(fields, y, ',');
        std::getline(fields, z, ',');
        points[number] = {std::stod(x), std::stod(y), std::stod(z)};
    }
    return points;
}

}  // namespace qv::test
