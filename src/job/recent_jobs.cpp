// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: the Quorvel developers

#include "job/recent_jobs.h"

#include <algorithm>

#include "core/file_io.h"

namespace qv {

// Keeps a list of recent jobs in a text file, one path per line with the latest first. The list is
// read, changed as a new copy and written back whole, so a change lasts only once it is written.
// An empty data folder gives an empty path, which reads as an empty list.
std::string RecentJobsPathIn(const std::string& dataFolder) {
    return dataFolder.empty() ? std::string() : dataFolder + "/RecentJobs.txt";
}

std::vector<std::string> ReadRecentJobs(const std::string& path) {
    std::vector<std::string> jobs;
    const std::optional<std::string> text = path.empty() ? std::nullopt : ReadFileBytes(path);
    if (!text) return jobs;
    std::size_t start = 0;
    while (start < text->size() && jobs.size() < RecentJobCount) {
        std::size_t end = text->find('\n', start);
        if (end == std::string::npos) end = text->size();
        std::string line = text->substr(start, end - start);
        // WriteRecentJobs ends lines with "\r\n"; lines ending in "\n" alone are read as well.
        if (!line.empty() && line.back() == '\r') line.pop_back();
        if (!line.empty()) jobs.push_back(std::move(line));
        start = end + 1;
    }
    return jobs;
}

std::vector<std::string> WithRecentJob(const std::vector<std::string>& jobs, const std::string& job) {
    std::vector<std::string> list{job};
    // Removing the job first keeps it from appearing twice: adding B to A, B, C gives B, A, C. In
    // a full list the last entry drops out.
    for (const std::string& other : WithoutRecentJob(jobs, job))
        if (list.size() < RecentJobCount) list.push_back(other);
    return list;
}

std::vector<std::string> WithoutRecentJob(const std::vector<std::string>& jobs, const std::string& job) {
    std::vector<std::string> list;
    std::copy_if(jobs.begin(), jobs.end(), std::back_inserter(list), [&job](const std::string& other) {
        return other != job && !NamesOneFile(other, job);
    });
    return list;
}

bool WriteRecentJobs(const std::string& path, const std::vector<std::string>& jobs, const WriteSteps& steps) {
    std::string text;
    for (const std::string& job : jobs) text += job + "\r\n";
    return ReplaceFile(path, {text}, steps);
}

}  // namespace qv
