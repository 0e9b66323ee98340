// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: the Quorvel developers

#pragma once

#include <algorithm>
#include <array>
#include <cstddef>
#include <initializer_list>
#include <string>
#include <string_view>

#include "core/aligned_fields.h"
#include "report/report_layout.h"

namespace qv {

// The tables of point tests (the quality appendix, the vertical page): the
// report's left margin of eight blanks, the point number, fields
// right-aligned in their width and the last (the flag) left-aligned after a
// blank; titles of two lines right-aligned like the fields.
struct TableColumn {
    std::string_view upper;
    std::string_view lower;
    std::size_t width;
};

inline constexpr std::string_view TestTableMargin = "        ";
inline constexpr std::size_t TestTablePointWidth = 9;

template <std::size_t N>
std::string TestTableLine(const std::array<TableColumn, N>& columns, std::string_view pointNumber,
                          const std::array<std::string, N>& cells) {
    std::string line(TestTableMargin);
    line += LeftAligned(pointNumber, TestTablePointWidth);
    for (std::size_t i = 0; i + 1 < N; ++i)
        line += RightAligned(std::string(columns[i].width, ' '), cells[i], columns[i].width);
    line += ' ';
    line += cells.back();
    return PadTo80(line);
}

// The header's three lines: upper titles, lower titles (those of the columns
// given followed by the units) and the rules, each as long as the longer
// title but leaving the blank before the field.
template <std::size_t N>
std::array<std::string, 3> TestTableHeader(const std::array<TableColumn, N>& columns, std::string_view units,
                                           std::initializer_list<std::size_t> columnsWithUnits) {
    std::array<std::string, N> upper, lower, rules;
    for (std::size_t i = 0; i < N; ++i) {
        upper[i] = columns[i].upper;
        lower[i] = columns[i].lower;
        if (std::find(columnsWithUnits.begin(), columnsWithUnits.end(), i) != columnsWithUnits.end()) lower[i] += units;
        // The flag's own blank stands before it; the other columns leave one in their width.
        const std::size_t room = i + 1 < N ? columns[i].width - 1 : columns[i].width;
        rules[i] = std::string(std::min(std::max(upper[i].size(), lower[i].size()), room), '-');
    }
    return {TestTableLine(columns, "", upper), TestTableLine(columns, "Point Num", lower),
            TestTableLine(columns, std::string(TestTablePointWidth, '-'), rules)};
}

}  // namespace qv
