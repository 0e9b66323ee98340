// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: the Quorvel developers

#pragma once

#include <string>

namespace qv {

// One point as a reader found it, in the file's own units.
struct Reading {
    std::string PointNumber;
    double X = 0.0;
    double Y = 0.0;
    double Z = 0.0;
    std::string Description;
    std::string Feature;
    std::string RawText;
};

}  // namespace qv
