// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: the Quorvel developers

#pragma once

#include <cstddef>

#include <QAbstractTableModel>

#include "view/residual_table.h"

namespace qv::ui {

// The residual table for a QTableView: shows the rows of a ResidualTable and
// lets it sort them; cells are written only when the view asks for them, so
// that thousands of control points stay quick. A vertical use switched or a
// vertical weight typed is passed on, not stored: the window solves again
// and shows the new table.
class ResidualTableModel : public QAbstractTableModel {
    Q_OBJECT

public:
    explicit ResidualTableModel(QObject* parent = nullptr);

    // The table of the state's last solve, in the order chosen last.
    void Show(const Session& session, const FitSetup& setup, const FitAnalysis& analysis);
    const ResidualTable& Table() const { return table_; }

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    bool setData(const QModelIndex& index, const QVariant& value, int role = Qt::EditRole) override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;
    // A column below 0 gives the order of the control points.
    void sort(int column, Qt::SortOrder order = Qt::AscendingOrder) override;

signals:
    // n: the 1-based position of the vertical control point in VerticalPairs.
    void VerticalUseSwitched(int n, bool used);
    void VerticalWeightTyped(int n, const QString& text);

private:
    ResidualColumn Column(int section) const;
    const ResidualRow* RowAt(const QModelIndex& index) const;

    ResidualTable table_;
};

}  // namespace qv::ui
