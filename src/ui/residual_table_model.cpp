// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: the Quorvel developers

#include "ui/residual_table_model.h"

#include <QBrush>
#include <QColor>

#include "ui/qt_text.h"

namespace qv::ui {
namespace {

const QColor SuspectBackground(255, 214, 170);
const QColor SignificantBackground(255, 240, 190);
const QColor DisabledText(128, 128, 128);

ResidualColumn Column(int section) {
    return static_cast<ResidualColumn>(section);
}

bool RightAligned(ResidualColumn column) {
    return column != ResidualColumn::Point && column != ResidualColumn::Enabled && column != ResidualColumn::Flag;
}

QVariant Background(const ResidualRow& row) {
    if (row.Mark == ResidualMark::Suspect) return QBrush(SuspectBackground);
    if (row.Mark == ResidualMark::Significant) return QBrush(SignificantBackground);
    return {};
}

}  // namespace

ResidualTableModel::ResidualTableModel(QObject* parent) : QAbstractTableModel(parent) {}

void ResidualTableModel::Show(const Session& session, const FitSetup& setup, const FitAnalysis& analysis) {
    beginResetModel();
    table_ = MakeResidualTable(session, setup, analysis, table_.Sort);
    endResetModel();
}

int ResidualTableModel::rowCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : static_cast<int>(table_.Rows.size());
}

int ResidualTableModel::columnCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : ResidualColumnCount;
}

QVariant ResidualTableModel::data(const QModelIndex& index, int role) const {
    if (!index.isValid() || index.row() >= rowCount()) return {};
    const ResidualRow& row = table_.Rows[static_cast<std::size_t>(index.row())];
    const ResidualColumn column = Column(index.column());
    switch (role) {
        case Qt::DisplayRole: return FromLatin1(ResidualCellText(row, column));
        case Qt::TextAlignmentRole:
            return QVariant::fromValue(Qt::AlignVCenter | (RightAligned(column) ? Qt::AlignRight : Qt::AlignLeft));
        case Qt::BackgroundRole: return Background(row);
        case Qt::ForegroundRole: return row.Enabled ? QVariant() : QVariant(QBrush(DisabledText));
        default: return {};
    }
}

QVariant ResidualTableModel::headerData(int section, Qt::Orientation orientation, int role) const {
    if (orientation != Qt::Horizontal || section < 0 || section >= ResidualColumnCount) return {};
    if (role == Qt::DisplayRole) return FromLatin1(ResidualColumnTitle(Column(section)));
    if (role == Qt::ToolTipRole) return FromLatin1(ResidualColumnToolTip(Column(section)));
    return {};
}

void ResidualTableModel::sort(int column, Qt::SortOrder order) {
    ResidualSort sort;
    if (column >= 0 && column < ResidualColumnCount) sort.Column = Column(column);
    sort.Ascending = order == Qt::AscendingOrder;
    beginResetModel();
    SortResidualTable(table_, sort);
    endResetModel();
}

}  // namespace qv::ui
