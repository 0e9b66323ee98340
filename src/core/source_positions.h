// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: the Quorvel developers

#pragma once

#include <vector>

#include "core/plane_point.h"
#include "core/session.h"

namespace qv {

// The transformation carries the source points in place (slot 0 of X and
// Y, and of Elevation under a vertical model). Their positions as read are kept beside them while PointsTransformed,
// so that a solve, a report, a merge and every later transformation start
// from the positions as read.

// Slot 0 of X and Y, and of Elevation, of every record of the list, by record index.
std::vector<PlanePoint> PositionsOf(const PointList& list);
std::vector<double> ElevationsOf(const PointList& list);

// Puts slot 0 of X, Y and Elevation of the records back as given by record index.
void PutPositions(PointList& list, const std::vector<PlanePoint>& positions, const std::vector<double>& elevations);

// Keeps slot 0 of X, Y and Elevation of every source record as it is now:
// the positions as read, just before the points are transformed.
void KeepSourcePositionsAsRead(Session& session);

// While the source points are transformed: slot 0 of X, Y and Elevation of
// every source record back as read, and PointsTransformed false. Nothing else of the
// records changes (their IsControl flags follow the control points).
void RestoreSourcePositionsAsRead(Session& session);

// Slot 0 of X and Y of source record i as read, whether or not the points are transformed.
PlanePoint SourcePositionAsRead(const Session& session, int i);

// Slot 0 of Elevation of source record i as read, likewise.
double SourceElevationAsRead(const Session& session, int i);

}  // namespace qv
