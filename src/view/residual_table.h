// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: the Quorvel developers

#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <vector>

#include "core/fit_setup.h"
#include "core/session.h"
#include "core/transform_state.h"
#include "transform/point_flags.h"

namespace qv {

// The residual table's columns, left to right.
enum class ResidualColumn {
    Point,
    Enabled,
    Weight,
    DX,
    DY,
    Length,
    Redundancy,
    IfDisabled,  // the length of the closure the point would show if disabled
    TestStatistic,
    PValue,
    Flag,
};
inline constexpr int ResidualColumnCount = 11;

// What a row is marked with, by rising weight: a significant point or the
// suspect; either may be weakly checked as well.
using ResidualMark = PointMark;

// One common control point of the last solve under the shown method.
struct ResidualRow {
    std::size_t Position = 0;  // in ControlPoints
    std::string Number;
    bool Enabled = false;
    double Weight = 1.0;                  // the weight the solve used
    std::optional<PointClosure> Closure;  // none while the method's solution is unavailable
    PointStatistics Test;                 // empty for a disabled point
    ResidualMark Mark = ResidualMark::None;
};

// How the rows are ordered: by a column, up or down, or in the order of
// ControlPoints while no column is chosen.
struct ResidualSort {
    std::optional<ResidualColumn> Column;
    bool Ascending = true;
};

// The transformation dialog's residual table over the last solve: one row a
// common control point under the shown method (ShownMethod), the sentence on
// the method's point tests above it and the fit's warnings.
struct ResidualTable {
    TransformKind Method = TransformKind::Four;
    std::vector<ResidualRow> Rows;  // in the order of Sort
    ResidualSort Sort;
    std::string Sentence;
    std::vector<std::string> Warnings;
    std::optional<std::size_t> Suspect;  // its position in ControlPoints: Disable Suggested can be pressed
};

// The table of the state's last solve, its rows in the given order.
ResidualTable MakeResidualTable(const Session& session, const FitSetup& setup, const FitAnalysis& analysis, const ResidualSort& sort = {});

// Orders the rows by a column: numbers as numbers, point numbers with their
// digits read as numbers, empty cells last either way, equal cells in the
// order of ControlPoints. No column gives the order of ControlPoints.
void SortResidualTable(ResidualTable& table, const ResidualSort& sort);

// A column's heading, and what it holds.
std::string ResidualColumnTitle(ResidualColumn column);
std::string ResidualColumnToolTip(ResidualColumn column);

// The text of one cell; "" for a value that does not exist.
std::string ResidualCellText(const ResidualRow& row, ResidualColumn column);

// The row that shows the control point at a position in ControlPoints; none
// when no row does.
std::optional<std::size_t> RowOfPosition(const ResidualTable& table, std::size_t position);

}  // namespace qv
