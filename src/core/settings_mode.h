// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: the Quorvel developers

#pragma once

#include "core/report_build.h"
#include "core/session.h"

namespace qv {

// A load returns the job to Settings mode when it is the first file of the
// job or follows a computation.
bool LoadReturnsToSettingsMode(const Session& session, const ReportBuild& report);

// Back to Settings mode: the report counts as not computed and the source
// points are back as read (so that a load merges into them and the next
// Compute solves from them).
void ReturnToSettingsMode(Session& session, ReportBuild& report);

}  // namespace qv
