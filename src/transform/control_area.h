// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: the Quorvel developers

#pragma once

#include <vector>

#include "core/plane_point.h"

namespace qv {

// The area where a transformation holds: the convex hull of the control
// points, widened on every side by a tenth of its diameter (the largest
// distance between two of the points). The widened hull is held as a convex
// polygon: each edge moved out by the widening, the corners joined by arcs of
// that radius drawn as chords of at most ArcStepDegrees each. Built in
// O(n log n); whether a point lies in it is told in O(log h) for a polygon of
// h corners, and at once for a point in a cell of the grid over the polygon
// that the polygon holds whole. Points at one place give an area of that
// place alone.
class ControlArea {
public:
    explicit ControlArea(std::vector<PlanePoint> controls);

    // Whether p lies in the area or on its edge.
    bool Contains(PlanePoint p) const;

    // The corners of the widened hull, counterclockwise; one corner when the
    // points lie at one place, none without points.
    const std::vector<PlanePoint>& Corners() const { return corners_; }

    static constexpr double ArcStepDegrees = 5.0;

private:
    // Whether p lies in the polygon of three or more corners: the binary
    // search of the fan from corner 0.
    bool PolygonContains(PlanePoint p) const;

    // Marks the cells of the grid over the polygon's bounding box whose four
    // corners lie in the polygon: being convex, it holds those cells whole.
    void MarkCellsInside();

    static constexpr std::size_t GridCells = 64;  // along each axis

    std::vector<PlanePoint> corners_;
    PlanePoint low_;   // the corner of the bounding box with the least X and Y
    PlanePoint high_;  // the one with the largest
    double cellWidth_ = 0.0;
    double cellHeight_ = 0.0;
    std::vector<bool> cellInside_;  // GridCells by GridCells, row by row from low_
};

// The convex hull of the points, counterclockwise from the lowest-leftmost
// one, without points on its edges; one point when they all lie at one place.
std::vector<PlanePoint> ConvexHull(std::vector<PlanePoint> points);

// The largest distance between two corners of a convex polygon given
// counterclockwise (rotating calipers, linear in its corners).
double HullDiameter(const std::vector<PlanePoint>& hull);

}  // namespace qv
