// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: the Quorvel developers

#include "core/settings_mode.h"

#include "core/source_positions.h"

namespace qv {

// A load over a computed job first undoes the computation: the flag is cleared and the source
// points put back, ready for merging.
bool LoadReturnsToSettingsMode(const Session& session, const ReportBuild& report) {
    return !FilesLoaded(session) || report.Computed;
}

void ReturnToSettingsMode(Session& session, ReportBuild& report) {
    report.Computed = false;
    RestoreSourcePositionsAsRead(session);
    session.SavedTransformationApplied = false;
}

}  // namespace qv
