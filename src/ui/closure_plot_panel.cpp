// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: the Quorvel developers

#include "ui/closure_plot_panel.h"

#include <cmath>
#include <utility>

#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>

#include "ui/qt_text.h"

namespace qv::ui {
namespace {

constexpr double PointRadius = 3.5;
constexpr double RingRadius = 7.5;
constexpr double PickRadius = 8.0;
constexpr std::size_t ManyPoints = 100;
const QColor ArrowColour(200, 30, 30);
const QColor PointColour(20, 60, 140);

// A line from one point to another with a head at its end.
void DrawArrow(QPainter& painter, QPointF from, QPointF to) {
    painter.drawLine(from, to);
    const QPointF d = to - from;
    const double length = std::hypot(d.x(), d.y());
    if (length < 1.0) return;
    const QPointF along = d / length;
    const QPointF across(-along.y(), along.x());
    const double head = std::min(6.0, length / 2);
    painter.drawLine(to, to - along * head + across * (head / 2));
    painter.drawLine(to, to - along * head - across * (head / 2));
}

}  // namespace

ClosurePlotPanel::ClosurePlotPanel(QWidget* parent) : QWidget(parent) {
    setObjectName("pnlClosurePlot");
    setToolTip("Closure errors of the control points (target minus transformed). Click a point to show it.");
    setAttribute(Qt::WA_OpaquePaintEvent);
}

void ClosurePlotPanel::Show(ClosurePlot plot) {
    plot_ = std::move(plot);
    update();
}

void ClosurePlotPanel::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.fillRect(rect(), Qt::white);
    painter.setPen(palette().color(QPalette::Mid));
    painter.drawRect(rect().adjusted(0, 0, -1, -1));

    // Many points are drawn smaller, and the arrows over them, so that they stay apart and in sight.
    const double radius = plot_.Points.size() > ManyPoints ? PointRadius / 2 : PointRadius;
    for (const PlotPoint& p : plot_.Points) {
        painter.setPen(QPen(PointColour, 1.0));
        painter.setBrush(p.Enabled ? QBrush(PointColour) : QBrush(Qt::white));
        painter.drawEllipse(QPointF(p.X, p.Y), radius, radius);
    }
    if (plot_.Arrows) {
        for (const PlotPoint& p : plot_.Points) {
            painter.setPen(QPen(ArrowColour, 1.5, p.Enabled ? Qt::SolidLine : Qt::DashLine));
            DrawArrow(painter, {p.X, p.Y}, {p.ArrowX, p.ArrowY});
        }
    }
    painter.setBrush(Qt::NoBrush);
    painter.setPen(QPen(Qt::black, 1.5));
    for (const PlotPoint& p : plot_.Points) {
        if (!p.Current) continue;
        painter.drawEllipse(QPointF(p.X, p.Y), RingRadius, RingRadius);
        painter.drawText(QPointF(p.X + RingRadius + 2, p.Y - RingRadius), FromLatin1(p.Number));
    }

    painter.setPen(Qt::black);
    const double bottom = height() - 10.0;
    if (plot_.Arrows) {
        painter.setPen(QPen(ArrowColour, 1.5));
        DrawArrow(painter, {10.0, bottom}, {10.0 + plot_.BarPixels, bottom});
        painter.setPen(Qt::black);
        painter.drawText(QPointF(16.0 + plot_.BarPixels, bottom + 4), FromLatin1(plot_.BarText));
    } else {
        painter.drawText(QRectF(8, height() - 28, width() - 16, 24), Qt::AlignLeft | Qt::AlignVCenter,
                         FromLatin1(plot_.Note));
    }
}

void ClosurePlotPanel::mousePressEvent(QMouseEvent* event) {
    const QPointF at = event->position();
    if (const int n = PlotPointAt(plot_, at.x(), at.y(), PickRadius)) emit PointPicked(n);
}

}  // namespace qv::ui
