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
#include "transform/transform_dialog.h"
#include "view/vertical_texts.h"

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
    // While a vertical model is chosen, the heights of the vertical control points:
    VerticalUse,     // the vertical use switch, checkable
    VerticalWeight,  // editable
    DH,              // the height residual, calculated minus control
    VerticalRedundancy,
    VerticalTest,
    VerticalFlag,
};
// The columns of the positions, Point to Flag: all the table has under model None.
inline constexpr int ResidualColumnCount = 11;
inline constexpr int VerticalColumnCount = 6;

// What a row is marked with, by rising weight: a significant point or the
// suspect; either may be weakly checked as well.
using ResidualMark = PointMark;

// A vertical control point in the last vertical fit.
struct VerticalResidual {
    std::size_t Position = 0;  // in VerticalPairs and in the fit's points
    bool Used = true;
    double Weight = 1.0;
    std::optional<double> Residual;  // none while the model is unavailable
    PointStatistics Test;            // empty for a point out of use
    PointFlags Flags;
    VerticalPointTexts Texts;  // how the dialog writes its figures
};

// One row of the last solve: a common control point under the shown method,
// with its height while a vertical model is chosen and it is vertical
// control; or a point that is vertical control only (a benchmark levelled
// without a target position), whose cells of the positions are empty.
struct ResidualRow {
    // In ControlPoints; for a point of vertical control only, the count of
    // ControlPoints plus its rank among those points, so that they follow the
    // control points in the order of the control list.
    std::size_t Position = 0;
    bool Horizontal = true;  // a common control point
    std::string Number;
    bool Enabled = false;
    double Weight = 1.0;                  // the weight the solve used
    std::optional<PointClosure> Closure;  // none while the method's solution is unavailable
    PointStatistics Test;                 // empty for a disabled point
    ResidualMark Mark = ResidualMark::None;
    std::optional<VerticalResidual> Vertical;  // none under model None and for a point without both heights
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
// The columns follow the vertical model of the last solve: the vertical ones
// come after the positions' while a model is chosen.
struct ResidualTable {
    TransformKind Method = TransformKind::Four;
    std::vector<ResidualColumn> Columns;  // left to right
    std::vector<ResidualRow> Rows;        // in the order of Sort
    ResidualSort Sort;
    std::string Sentence;
    std::vector<std::string> Warnings;  // the fit's, then the vertical fit's
    std::optional<std::size_t> Suspect;  // its position in ControlPoints
    // What Disable Suggested switches off; none: it cannot be pressed.
    std::optional<SuggestedDisable> Suggested;
    std::string DisableSuggestedToolTip;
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

// The mark a cell is shown with: the positions' cells that of the position,
// the heights' cells that of the height, the point number the stronger.
ResidualMark CellMark(const ResidualRow& row, ResidualColumn column);

// Whether the part of the point a cell belongs to is in use (shown plainly
// rather than greyed): the positions' cells while the pair is enabled, the
// heights' cells while the height is used, the point number while either is.
bool CellInUse(const ResidualRow& row, ResidualColumn column);

// The vertical use switch and the vertical weight of a vertical control
// point can be changed in the table.
bool CellCheckable(const ResidualRow& row, ResidualColumn column);
bool CellEditable(const ResidualRow& row, ResidualColumn column);

// The row that shows the control point at a position in ControlPoints; none
// when no row does.
std::optional<std::size_t> RowOfPosition(const ResidualTable& table, std::size_t position);

}  // namespace qv
