// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: the Quorvel developers

#pragma once

#include <string>
#include <vector>

#include "core/point_list.h"

namespace qv::test {

// The point numbers of a list in list order.
inline std::vector<std::string> PointNumbers(const PointList& list) {
    std::vector<std::string> numbers;
    for (int i : Walk(list)) numbers.emplace_back(list[i].PointNumber);
    return numbers;
}

// The point with this number, or nullptr.
inline const PointRecord* FindPoint(const PointList& list, const std::string& pointNumber) {
    for (int i = 1; i <= list.Count(); ++i)
        if (list[i].PointNumber == pointNumber) return &list[i];
    return nullptr;
}

}  // namespace qv::test
