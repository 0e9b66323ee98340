// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: the Quorvel developers

#include "ui/closure_plot_panel.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include <QFontMetricsF>
#include <QLineF>
#include <QList>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>

#include "ui/qt_text.h"

namespace qv::ui {
namespace {

constexpr double PointRadius = 3.5;
constexpr double RingRadius = 7.5;
constexpr double SuspectRadius = 11.0;
constexpr double PickRadius = 8.0;
constexpr double HeadLength = 6.0;
constexpr std::size_t ManyPoints = 100;
const QColor ArrowColour(200, 30, 30);
const QColor PointColour(20, 60, 140);
const QColor CarriedColour(190, 195, 210);  // faint, behind the control
const QColor SuspectColour(235, 130, 0);

// A line from one point to another with a head at its end, as lines.
void AddArrow(QList<QLineF>& lines, QPointF from, QPointF to) {
    lines.append({from, to});
    const QPointF d = to - from;
    const double length = std::hypot(d.x(), d.y());
    if (length < 1.0) return;
    const QPointF along = d / length;
    const QPointF across(-along.y(), along.x());
    const double head = std::min(HeadLength, length / 2);
    lines.append({to, to - along * head + across * (head / 2)});
    lines.append({to, to - along * head - across * (head / 2)});
}

void DrawArrow(QPainter& painter, QPointF from, QPointF to) {
    QList<QLineF> lines;
    AddArrow(lines, from, to);
    painter.drawLines(lines);
}

// Whether the line from a to b passes through the box, tested every pixel along it.
bool Crosses(QPointF a, QPointF b, const QRectF& box) {
    const int steps = static_cast<int>(std::ceil(std::hypot(b.x() - a.x(), b.y() - a.y())));
    for (int k = 0; k <= steps; ++k)
        if (box.contains(a + (b - a) * (steps == 0 ? 1.0 : static_cast<double>(k) / steps))) return true;
    return false;
}

// The length of an arrow stopped at the panel's edge, written beside its end
// clear of its head, inside the panel and off the arrow where one of the four
// corners around the end allows it (those towards the middle tried first).
void DrawArrowText(QPainter& painter, const QRectF& panel, const PlotPoint& p) {
    const QString text = FromLatin1(p.ArrowText);
    const QFontMetricsF metrics(painter.font());
    const QPointF from(p.X, p.Y);
    const QPointF end(p.ArrowX, p.ArrowY);
    const double across = (metrics.horizontalAdvance(text) + 2) / 2 + HeadLength + 4;
    const double down = metrics.height() / 2 + 2;
    const double towardsX = end.x() > panel.center().x() ? -1.0 : 1.0;
    const double towardsY = end.y() > panel.center().y() ? -1.0 : 1.0;
    QRectF box;
    for (const auto& [sideX, sideY] : {std::pair{towardsX, towardsY}, std::pair{towardsX, -towardsY},
                                       std::pair{-towardsX, towardsY}, std::pair{-towardsX, -towardsY}}) {
        box = QRectF(0, 0, metrics.horizontalAdvance(text) + 2, metrics.height());
        box.moveCenter(end + QPointF(sideX * across, sideY * down));
        box.moveLeft(std::clamp(box.left(), panel.left() + 2, panel.right() - box.width() - 2));
        box.moveTop(std::clamp(box.top(), panel.top() + 2, panel.bottom() - box.height() - 2));
        if (!Crosses(from, end, box)) break;
    }
    painter.drawText(box, Qt::AlignCenter, text);
}

}  // namespace

ClosurePlotPanel::ClosurePlotPanel(QWidget* parent) : QWidget(parent) {
    setObjectName("pnlClosurePlot");
    setToolTip(
        "Closure errors of the control points (target minus transformed); an orange ring marks the likely blunder. "
        "Click a point to show it.");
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

    // The points the transformation carries, faintly, behind the control.
    painter.setPen(QPen(CarriedColour, 2.0, Qt::SolidLine, Qt::RoundCap));
    QList<QPointF> carried;
    carried.reserve(static_cast<qsizetype>(plot_.Carried.size()));
    for (const PlanePoint& p : plot_.Carried) carried.append(QPointF(p.X, p.Y));
    painter.drawPoints(carried.constData(), static_cast<int>(carried.size()));

    // Many points are drawn smaller, and the arrows over them, so that they stay apart and in sight.
    const double radius = plot_.Points.size() > ManyPoints ? PointRadius / 2 : PointRadius;
    // Each look is set once and its shapes drawn together, which keeps thousands of points quick.
    painter.setPen(QPen(PointColour, 1.0));
    for (const bool enabled : {true, false}) {
        painter.setBrush(enabled ? QBrush(PointColour) : QBrush(Qt::white));
        for (const PlotPoint& p : plot_.Points)
            if (p.Enabled == enabled) painter.drawEllipse(QPointF(p.X, p.Y), radius, radius);
    }
    if (plot_.Arrows) {
        for (const bool enabled : {true, false}) {
            QList<QLineF> lines;
            for (const PlotPoint& p : plot_.Points)
                if (p.Enabled == enabled) AddArrow(lines, {p.X, p.Y}, {p.ArrowX, p.ArrowY});
            painter.setPen(QPen(ArrowColour, 1.5, enabled ? Qt::SolidLine : Qt::DashLine));
            painter.drawLines(lines);
        }
        painter.setPen(ArrowColour);
        for (const PlotPoint& p : plot_.Points)
            if (!p.ArrowText.empty()) DrawArrowText(painter, rect(), p);
    }
    painter.setBrush(Qt::NoBrush);
    painter.setPen(QPen(SuspectColour, 2.5));
    for (const PlotPoint& p : plot_.Points)
        if (p.Suspect) painter.drawEllipse(QPointF(p.X, p.Y), SuspectRadius, SuspectRadius);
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
