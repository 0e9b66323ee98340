// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: the Quorvel developers

#include "core/source_positions.h"

#include <algorithm>

namespace qv {

// Copies slot 0 of the source points' coordinates before a transformation overwrites it in place,
// and later puts it back or reads from the copy. KeepSourcePositionsAsRead copies whatever the
// points hold, so it must run while they are still as read. PointsTransformed then decides whether
// the copies count; this code clears that flag but does not set it.
std::vector<PlanePoint> PositionsOf(const PointList& list) {
    std::vector<PlanePoint> positions(list.Records.size());
    for (int i = 1; i <= list.Count(); ++i) positions[static_cast<std::size_t>(i)] = {list[i].X[0], list[i].Y[0]};
    return positions;
}

std::vector<double> ElevationsOf(const PointList& list) {
    // Records count from 1, so element 0 stays a placeholder that keeps vector and record indexes
    // equal.
    std::vector<double> elevations(list.Records.size(), 0.0);
    for (int i = 1; i <= list.Count(); ++i) elevations[static_cast<std::size_t>(i)] = list[i].Elevation[0];
    return elevations;
}

void PutPositions(PointList& list, const std::vector<PlanePoint>& positions, const std::vector<double>& elevations) {
    PointRecords& records = list.Records;
    // The shortest of the three bounds the loop: with 5 records and copies of size 4, only records
    // 1 to 3 are written.
    const std::size_t kept = std::min({records.size(), positions.size(), elevations.size()});
    for (std::size_t i = 1; i < kept; ++i) {
        records[i].X[0] = positions[i].X;
        records[i].Y[0] = positions[i].Y;
        records[i].Elevation[0] = elevations[i];
    }
}

void KeepSourcePositionsAsRead(Session& session) {
    session.SourcePositionsAsRead = PositionsOf(session.SourcePoints);
    session.SourceElevationsAsRead = ElevationsOf(session.SourcePoints);
}

void RestoreSourcePositionsAsRead(Session& session) {
    // Once the flag is false the points are left alone, so calling this twice does no harm.
    if (session.PointsTransformed)
        PutPositions(session.SourcePoints, session.SourcePositionsAsRead, session.SourceElevationsAsRead);
    session.SourcePositionsAsRead.clear();
    session.SourceElevationsAsRead.clear();
    session.PointsTransformed = false;
}

PlanePoint SourcePositionAsRead(const Session& session, int i) {
    const std::size_t index = static_cast<std::size_t>(i);
    if (session.PointsTransformed && index < session.SourcePositionsAsRead.size())
        return session.SourcePositionsAsRead[index];
    return {session.SourcePoints[i].X[0], session.SourcePoints[i].Y[0]};
}

double SourceElevationAsRead(const Session& session, int i) {
    const std::size_t index = static_cast<std::size_t>(i);
    if (session.PointsTransformed && index < session.SourceElevationsAsRead.size())
        return session.SourceElevationsAsRead[index];
    return session.SourcePoints[i].Elevation[0];
}

}  // namespace qv
