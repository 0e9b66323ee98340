// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: the Quorvel developers

#include "transform/control_area.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace qv {
namespace {

// The cross product of (a - o) and (b - o): positive when o, a, b turn left.
double Cross(PlanePoint o, PlanePoint a, PlanePoint b) {
    return (a.X - o.X) * (b.Y - o.Y) - (a.Y - o.Y) * (b.X - o.X);
}

double Distance(PlanePoint a, PlanePoint b) {
    return std::hypot(a.X - b.X, a.Y - b.Y);
}

// The hull's corners moved out by d: each corner is followed by the end of
// the outward normal of its incoming edge, arcs to the normal of its
// outgoing edge, each corner of the hull thus giving the points of its arc.
// A hull of two corners is a segment: its ends get half circles.
std::vector<PlanePoint> Widen(const std::vector<PlanePoint>& hull, double d) {
    const std::size_t h = hull.size();
    std::vector<PlanePoint> widened;
    const double step = ControlArea::ArcStepDegrees * std::numbers::pi / 180.0;
    for (std::size_t i = 0; i < h; ++i) {
        const PlanePoint previous = hull[(i + h - 1) % h];
        const PlanePoint corner = hull[i];
        const PlanePoint next = hull[(i + 1) % h];
        // Outward normals of a counterclockwise polygon point to the right of its edges.
        const double from = std::atan2(-(corner.X - previous.X), corner.Y - previous.Y);
        double to = std::atan2(-(next.X - corner.X), next.Y - corner.Y);
        while (to < from) to += 2.0 * std::numbers::pi;
        const int steps = std::max(1, static_cast<int>(std::ceil((to - from) / step)));
        for (int k = 0; k <= steps; ++k) {
            const double angle = from + (to - from) * k / steps;
            widened.push_back({corner.X + d * std::cos(angle), corner.Y + d * std::sin(angle)});
        }
    }
    return ConvexHull(std::move(widened));
}

}  // namespace

std::vector<PlanePoint> ConvexHull(std::vector<PlanePoint> points) {
    std::sort(points.begin(), points.end(),
              [](PlanePoint a, PlanePoint b) { return a.X < b.X || (a.X == b.X && a.Y < b.Y); });
    points.erase(std::unique(points.begin(), points.end(),
                             [](PlanePoint a, PlanePoint b) { return a.X == b.X && a.Y == b.Y; }),
                 points.end());
    if (points.size() < 3) return points;
    // Andrew's monotone chain: the lower hull left to right, the upper right to left.
    std::vector<PlanePoint> hull(2 * points.size());
    std::size_t k = 0;
    for (const PlanePoint p : points) {
        while (k >= 2 && Cross(hull[k - 2], hull[k - 1], p) <= 0.0) --k;
        hull[k++] = p;
    }
    const std::size_t lower = k + 1;
    for (std::size_t i = points.size() - 1; i-- > 0;) {
        while (k >= lower && Cross(hull[k - 2], hull[k - 1], points[i]) <= 0.0) --k;
        hull[k++] = points[i];
    }
    hull.resize(k - 1);
    return hull;
}

double HullDiameter(const std::vector<PlanePoint>& hull) {
    const std::size_t h = hull.size();
    if (h < 2) return 0.0;
    if (h == 2) return Distance(hull[0], hull[1]);
    double diameter = 0.0;
    std::size_t j = 1;
    for (std::size_t i = 0; i < h; ++i) {
        const PlanePoint a = hull[i];
        const PlanePoint b = hull[(i + 1) % h];
        // Advance the antipodal corner while it gets farther from edge a-b.
        while (Cross(a, b, hull[(j + 1) % h]) > Cross(a, b, hull[j])) j = (j + 1) % h;
        diameter = std::max({diameter, Distance(a, hull[j]), Distance(b, hull[j])});
    }
    return diameter;
}

ControlArea::ControlArea(std::vector<PlanePoint> controls) {
    const std::vector<PlanePoint> hull = ConvexHull(std::move(controls));
    const double diameter = HullDiameter(hull);
    corners_ = diameter > 0.0 ? Widen(hull, diameter / 10.0) : hull;
    if (corners_.size() >= 3) MarkCellsInside();
}

void ControlArea::MarkCellsInside() {
    low_ = high_ = corners_[0];
    for (const PlanePoint c : corners_) {
        low_ = {std::min(low_.X, c.X), std::min(low_.Y, c.Y)};
        high_ = {std::max(high_.X, c.X), std::max(high_.Y, c.Y)};
    }
    cellWidth_ = (high_.X - low_.X) / GridCells;
    cellHeight_ = (high_.Y - low_.Y) / GridCells;
    std::vector<bool> cornerInside((GridCells + 1) * (GridCells + 1));
    for (std::size_t row = 0; row <= GridCells; ++row)
        for (std::size_t column = 0; column <= GridCells; ++column)
            cornerInside[row * (GridCells + 1) + column] =
                PolygonContains({low_.X + column * cellWidth_, low_.Y + row * cellHeight_});
    cellInside_.assign(GridCells * GridCells, false);
    for (std::size_t row = 0; row < GridCells; ++row)
        for (std::size_t column = 0; column < GridCells; ++column) {
            const std::size_t corner = row * (GridCells + 1) + column;
            cellInside_[row * GridCells + column] = cornerInside[corner] && cornerInside[corner + 1] &&
                                                   cornerInside[corner + GridCells + 1] &&
                                                   cornerInside[corner + GridCells + 2];
        }
}

bool ControlArea::Contains(PlanePoint p) const {
    const std::vector<PlanePoint>& c = corners_;
    if (c.empty()) return false;
    if (c.size() < 3) return p.X == c[0].X && p.Y == c[0].Y;
    // Outside the bounding box (or not a number) is outside; in a cell the
    // polygon holds whole is inside.
    if (!(p.X >= low_.X && p.X <= high_.X && p.Y >= low_.Y && p.Y <= high_.Y)) return false;
    if (cellWidth_ > 0.0 && cellHeight_ > 0.0) {
        const std::size_t column = std::min(GridCells - 1, static_cast<std::size_t>((p.X - low_.X) / cellWidth_));
        const std::size_t row = std::min(GridCells - 1, static_cast<std::size_t>((p.Y - low_.Y) / cellHeight_));
        if (cellInside_[row * GridCells + column]) return true;
    }
    return PolygonContains(p);
}

bool ControlArea::PolygonContains(PlanePoint p) const {
    const std::vector<PlanePoint>& c = corners_;
    // The fan from corner 0: find by binary search the triangle 0, i, i+1 whose wedge holds p.
    const std::size_t n = c.size();
    if (Cross(c[0], c[1], p) < 0.0 || Cross(c[0], c[n - 1], p) > 0.0) return false;
    std::size_t low = 1, high = n - 1;
    while (high - low > 1) {
        const std::size_t mid = (low + high) / 2;
        if (Cross(c[0], c[mid], p) >= 0.0) {
            low = mid;
        } else {
            high = mid;
        }
    }
    return Cross(c[low], c[low + 1], p) >= 0.0;
}

}  // namespace qv
