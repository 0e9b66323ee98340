// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: the Quorvel developers

#pragma once

#include <QWidget>

#include "view/closure_plot.h"

namespace qv::ui {

// The transformation dialog's closure plot: paints the drawing the engine
// computes and tells which control point a click picks.
class ClosurePlotPanel : public QWidget {
    Q_OBJECT

public:
    explicit ClosurePlotPanel(QWidget* parent = nullptr);

    // Draws the plot (computed for this panel's side).
    void Show(ClosurePlot plot);
    const ClosurePlot& Plot() const { return plot_; }

signals:
    // A click on the point of pair n.
    void PointPicked(int n);

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;

private:
    ClosurePlot plot_;
};

}  // namespace qv::ui
