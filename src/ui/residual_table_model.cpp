// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: the Quorvel developers

#include "ui/residual_table_model.h"

#include <QBrush>
#include <QColor>

#include "ui/qt_text.h"

namespace qv::ui {
namespace {

// Qt's questions about cells are answered from one stored table, which Show replaces and sort
// reorders, both inside a model reset so that attached views drop their old indexes and ask again.
// data, setData and flags go through RowAt before Column, so an index outside the table is turned
// away before its column is looked up. An edit leaves the stored table untouched and goes out as a
// signal; the cell changes only when a later Show brings a new table.
const QColor SuspectBackground(255, 214, 170);
const QColor SignificantBackground(255, 240, 190);
const QColor DisabledText(128, 128, 128);

// Lists the left-aligned columns, so a column added to ResidualColumn is right-aligned unless it
// is named here too.
bool RightAligned(ResidualColumn column) {
    return column != ResidualColumn::Point && column != ResidualColumn::Enabled && column != ResidualColumn::Flag &&
           column != ResidualColumn::VerticalUse && column != ResidualColumn::VerticalFlag;
}

// For any other mark the empty QVariant leaves the cell its usual background.
QVariant Background(ResidualMark mark) {
    if (mark == ResidualMark::Suspect) return QBrush(SuspectBackground);
    if (mark == ResidualMark::Significant) return QBrush(SignificantBackground);
    return {};
}

// Position counts from 0 and the signals from 1, so Position 0 is sent as 1. Vertical is not
// checked here: setData calls this only once CellCheckable or CellEditable has accepted the cell.
int VerticalNumber(const ResidualRow& row) {
    return static_cast<int>(row.Vertical->Position) + 1;
}

}  // namespace

ResidualTableModel::ResidualTableModel(QObject* parent) : QAbstractTableModel(parent) {}

void ResidualTableModel::Show(const Session& session, const FitSetup& setup, const FitAnalysis& analysis) {
    beginResetModel();
    // The old table's Sort is read before the assignment replaces it, which carries the chosen
    // order over to the new solve.
    table_ = MakeResidualTable(session, setup, analysis, table_.Sort);
    endResetModel();
}

ResidualColumn ResidualTableModel::Column(int section) const {
    // There is no range check here: callers must first make sure that section is from 0 to
    // columnCount() - 1.
    return table_.Columns[static_cast<std::size_t>(section)];
}

// The pointer leads into table_.Rows, so it must not be kept across a Show or sort.
const ResidualRow* ResidualTableModel::RowAt(const QModelIndex& index) const {
    if (!index.isValid() || index.row() >= rowCount() || index.column() >= columnCount()) return nullptr;
    return &table_.Rows[static_cast<std::size_t>(index.row())];
}

int ResidualTableModel::rowCount(const QModelIndex& parent) const {
    // A valid parent is a cell, and cells of a flat table have no children.
    return parent.isValid() ? 0 : static_cast<int>(table_.Rows.size());
}

int ResidualTableModel::columnCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : static_cast<int>(table_.Columns.size());
}

QVariant ResidualTableModel::data(const QModelIndex& index, int role) const {
    const ResidualRow* row = RowAt(index);
    if (row == nullptr) return {};
    const ResidualColumn column = Column(index.column());
    switch (role) {
        // A switch is shown by its check box; its text is for a screen reader.
        case Qt::DisplayRole:
            if (CellCheckable(*row, column)) return {};
            return FromLatin1(ResidualCellText(*row, column));
        case Qt::EditRole:
        case Qt::AccessibleTextRole: return FromLatin1(ResidualCellText(*row, column));
        case Qt::CheckStateRole:
            if (!CellCheckable(*row, column)) return {};
            // Vertical may be followed here because CellCheckable has just accepted the cell.
            return row->Vertical->Used ? Qt::Checked : Qt::Unchecked;
        case Qt::TextAlignmentRole:
            return QVariant::fromValue(Qt::AlignVCenter | (RightAligned(column) ? Qt::AlignRight : Qt::AlignLeft));
        case Qt::BackgroundRole: return Background(CellMark(*row, column));
        case Qt::ForegroundRole: return CellInUse(*row, column) ? QVariant() : QVariant(QBrush(DisabledText));
        default: return {};
    }
}

bool ResidualTableModel::setData(const QModelIndex& index, const QVariant& value, int role) {
    const ResidualRow* row = RowAt(index);
    if (row == nullptr) return false;
    const ResidualColumn column = Column(index.column());
    if (role == Qt::CheckStateRole && CellCheckable(*row, column)) {
        // A check state arrives as a number: Qt::Checked is 2 and gives true, Qt::Unchecked is 0
        // and gives false.
        emit VerticalUseSwitched(VerticalNumber(*row), value.toInt() == Qt::Checked);
        return true;
    }
    if (role == Qt::EditRole && CellEditable(*row, column)) {
        // The text is passed on as typed; the receiver decides whether it is a valid weight.
        emit VerticalWeightTyped(VerticalNumber(*row), value.toString());
        return true;
    }
    return false;
}

Qt::ItemFlags ResidualTableModel::flags(const QModelIndex& index) const {
    Qt::ItemFlags flags = QAbstractTableModel::flags(index);
    const ResidualRow* row = RowAt(index);
    if (row == nullptr) return flags;
    const ResidualColumn column = Column(index.column());
    if (CellCheckable(*row, column)) flags |= Qt::ItemIsUserCheckable;
    if (CellEditable(*row, column)) flags |= Qt::ItemIsEditable;
    return flags;
}

QVariant ResidualTableModel::headerData(int section, Qt::Orientation orientation, int role) const {
    // The section is checked here because Column indexes without a check.
    if (orientation != Qt::Horizontal || section < 0 || section >= columnCount()) return {};
    if (role == Qt::DisplayRole) return FromLatin1(ResidualColumnTitle(Column(section)));
    if (role == Qt::ToolTipRole) return FromLatin1(ResidualColumnToolTip(Column(section)));
    return {};
}

void ResidualTableModel::sort(int column, Qt::SortOrder order) {
    ResidualSort sort;
    // A column outside the table, such as the -1 of a cleared sort indicator, leaves sort.Column
    // at its default.
    if (column >= 0 && column < columnCount()) sort.Column = Column(column);
    sort.Ascending = order == Qt::AscendingOrder;
    // The reset also clears a view's current cell; TransformWindow selects its row again on
    // modelReset.
    beginResetModel();
    SortResidualTable(table_, sort);
    endResetModel();
}

}  // namespace qv::ui
