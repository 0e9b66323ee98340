// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: the Quorvel developers

#pragma once

#include <cstddef>
#include <string>

namespace qv {

// The texts of the main window's job commands.

// Asked before a command replaces or ends a job with unsaved changes
// (Save, Don't Save, Cancel).
inline constexpr const char* SaveChangesQuestion = "Save the changes to this job?";

// Asked at start-up when the copy of the last run's job is still there (Yes, No).
inline constexpr const char* RestoreJobQuestion =
    "Quorvel did not end normally last time. Restore the job it had open?";

// The titles of the job file dialogs.
inline constexpr const char* OpenJobTitle = "Open A Quorvel Job";
inline constexpr const char* SaveJobTitle = "Save The Quorvel Job As";

// The main window's title: the job's file name, "Untitled" for a job not
// saved yet, and " *" while the job has unsaved changes.
std::string JobWindowTitle(const std::string& jobPath, bool unsaved);

// The title of the dialog that locates a job's missing input file: the path
// as the job holds it and, when it differs, as resolved.
std::string LocateDialogTitle(const std::string& held, const std::string& resolved);

// A last job's File menu caption: its place (1 for the most recent) and its file.
std::string RecentJobCaption(std::size_t index, const std::string& jobPath);

}  // namespace qv
