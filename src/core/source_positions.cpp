// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: the Quorvel developers

#include "core/source_positions.h"

#include <algorithm>

namespace qv {

void KeepSourcePositionsAsRead(Session& session) {
    const PointList& list = session.SourcePoints;
    session.SourcePositionsAsRead.assign(list.Records.size(), PlanePoint{});
    session.SourceElevationsAsRead.assign(list.Records.size(), 0.0);
    for (int i = 1; i <= list.Count(); ++i) {
        session.SourcePositionsAsRead[static_cast<std::size_t>(i)] = {list[i].X[0], list[i].Y[0]};
        session.SourceElevationsAsRead[static_cast<std::size_t>(i)] = list[i].Elevation[0];
    }
}

void RestoreSourcePositionsAsRead(Session& session) {
    if (session.PointsTransformed) {
        PointRecords& records = session.SourcePoints.Records;
        const std::size_t kept = std::min(records.size(), session.SourcePositionsAsRead.size());
        for (std::size_t i = 1; i < kept; ++i) {
            records[i].X[0] = session.SourcePositionsAsRead[i].X;
            records[i].Y[0] = session.SourcePositionsAsRead[i].Y;
            if (i < session.SourceElevationsAsRead.size()) records[i].Elevation[0] = session.SourceElevationsAsRead[i];
        }
    }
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
