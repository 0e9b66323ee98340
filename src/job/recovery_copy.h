// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: the Quorvel developers

#pragma once

#include <optional>
#include <string>

#include "core/write_steps.h"
#include "job/job_file.h"

namespace qv {

// The copy of the open job that the desktop program keeps in the data folder
// while the job has unsaved changes, so that an abnormal end loses no work.
// It is a job file whose paths are relative to the data folder; it also
// names the job file the job was saved as, when it was.

// The copy's file in the data folder; empty for an empty folder.
std::string RecoveryCopyPathIn(const std::string& dataFolder);

// The copy's text: the job (made for the copy's path) and the job file it
// belongs to ("" for a job not saved yet).
std::string RecoveryDocument(const JobFile& job, const std::string& jobFileName);

// The copy read: the job and the job file it belongs to, or why it is refused.
struct RecoveredJob {
    std::optional<JobFile> Job;  // its kept document without the job file's name
    std::string JobFileName;
    std::string Refusal;
};
RecoveredJob ReadRecoveryCopy(const std::string& path);

// Writes the copy through the safe write steps; false (errno set) on failure.
bool WriteRecoveryCopy(const std::string& path, const std::string& document,
                       const WriteSteps& steps = SystemWriteSteps());

// Removes the copy; true when it is gone.
bool RemoveRecoveryCopy(const std::string& path);

}  // namespace qv
