// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: the Quorvel developers

#include "job/job_track.h"

#include "job/job_state.h"

namespace qv {

// Detects changes by text: the parts are written as a job document, without reading the input
// files for digests, and compared with the text last saved.
std::string JobChangesDocument(const JobTrack& track, const Options& options, const Session& session,
                               const FitSetup& setup, const Outputs& outputs, const ReportBuild& report) {
    const JobFile* kept = track.Kept ? &*track.Kept : nullptr;
    return JobDocument(JobOf(options, session, setup, outputs, report, track.Path, false, kept));
}

bool HasUnsavedChanges(const JobTrack& track, const std::string& document, const Session& session) {
    // A job never saved has an empty Saved, so loaded files alone make it changed.
    return !session.Inputs.empty() && document != track.Saved;
}

}  // namespace qv
