// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: the Quorvel developers

#pragma once

#include <optional>
#include <string>

#include "core/fit_setup.h"
#include "core/options.h"
#include "core/outputs.h"
#include "core/report_build.h"
#include "core/session.h"
#include "job/job_file.h"

namespace qv {

// The job the desktop program has open: its file and what tells whether it
// has changes not yet saved there.
struct JobTrack {
    std::string Path;             // the job file; empty for a job not saved yet
    std::optional<JobFile> Kept;  // the job as read from its file, whose unknown keys stay on save
    std::string Saved;            // the job's document as last saved or opened; empty for none
};

// The job of the parts as the job file of the track would hold it, without
// the input files' sizes and digests: what tells the job's changes.
std::string JobChangesDocument(const JobTrack& track, const Options& options, const Session& session,
                               const FitSetup& setup, const Outputs& outputs, const ReportBuild& report);

// The job has unsaved changes: files are loaded and its document differs
// from the one last saved or opened. A job without files has nothing to lose.
bool HasUnsavedChanges(const JobTrack& track, const std::string& document, const Session& session);

}  // namespace qv
