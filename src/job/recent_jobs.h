// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: the Quorvel developers

#pragma once

#include <cstddef>
#include <string>
#include <vector>

#include "core/write_steps.h"

namespace qv {

// The last jobs opened or saved, most recent first, kept for the File menu
// in a small file of the data folder: one job file name a line.
inline constexpr std::size_t RecentJobCount = 4;

// The list's file in the data folder; empty for an empty folder.
std::string RecentJobsPathIn(const std::string& dataFolder);

// The list as its file holds it; an empty list when the file is missing or
// cannot be read. Blank lines are skipped, at most RecentJobCount are taken.
std::vector<std::string> ReadRecentJobs(const std::string& path);

// The list with the job first, once, cut to RecentJobCount.
std::vector<std::string> WithRecentJob(const std::vector<std::string>& jobs, const std::string& job);

// The list without the job.
std::vector<std::string> WithoutRecentJob(const std::vector<std::string>& jobs, const std::string& job);

// Writes the list through the safe write steps, lines ended by CR LF;
// false (errno set) when it cannot be written.
bool WriteRecentJobs(const std::string& path, const std::vector<std::string>& jobs,
                     const WriteSteps& steps = SystemWriteSteps());

}  // namespace qv
