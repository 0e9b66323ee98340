// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: the Quorvel developers

#include "view/job_texts.h"

#include "core/file_io.h"

namespace qv {

// Builds the texts of the job commands by joining strings, each from its arguments alone; an empty
// job path stands for a job not saved yet.
std::string JobWindowTitle(const std::string& jobPath, bool unsaved) {
    return " Quorvel - " + (jobPath.empty() ? std::string("Untitled") : FileNamePart(jobPath)) + (unsaved ? " *" : "");
}

std::string LocateDialogTitle(const std::string& held, const std::string& resolved) {
    return "Locate " + held + (held == resolved ? std::string() : " (" + resolved + ")");
}

std::string RecentJobCaption(std::size_t index, const std::string& jobPath) {
    // The index counts from 0, so 0 gives "1 " and the path.
    return std::to_string(index + 1) + " " + jobPath;
}

}  // namespace qv
