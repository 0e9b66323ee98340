// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: the Quorvel developers

#include "job/recovery_copy.h"

#include <filesystem>

#include <nlohmann/json.hpp>

#include "core/file_io.h"

namespace qv {
namespace {

using Json = nlohmann::ordered_json;

// The key of the copy that names the job file; no job file holds it.
constexpr const char* JobFileKey = "recovery_of_job_file";

}  // namespace

std::string RecoveryCopyPathIn(const std::string& dataFolder) {
    return dataFolder.empty() ? std::string() : dataFolder + "/Recovery" + JobFileExtension;
}

std::string RecoveryDocument(const JobFile& job, const std::string& jobFileName) {
    // The text goes through ordered_json, so the job's keys keep their order and the name of the
    // job file is added after them.
    Json document = Json::parse(JobDocument(job));
    document[JobFileKey] = jobFileName;
    // With the replace handler, bytes that are not valid UTF-8, as a file name may hold, become
    // the replacement character. The default handler would throw and no copy would be made.
    return document.dump(2, ' ', false, Json::error_handler_t::replace) + "\n";
}

RecoveredJob ReadRecoveryCopy(const std::string& path) {
    JobRead read = ReadJobFile(path);
    if (!read.Job) return {std::nullopt, {}, read.Refusal};
    RecoveredJob recovered;
    // Exceptions are off here: text that does not parse gives a discarded value, which is no
    // object, so the kept document stays as it was read.
    Json document = Json::parse(read.Job->Read, nullptr, false);
    if (document.is_object() && document.contains(JobFileKey)) {
        // A value that is not a string leaves JobFileName empty, as for a job not saved yet; the
        // key is erased either way.
        if (document[JobFileKey].is_string()) recovered.JobFileName = document[JobFileKey].get<std::string>();
        document.erase(JobFileKey);
        read.Job->Read = document.dump();
    }
    recovered.Job = std::move(read.Job);
    return recovered;
}

bool WriteRecoveryCopy(const std::string& path, const std::string& document, const WriteSteps& steps) {
    return ReplaceFile(path, {document}, steps);
}

bool RemoveRecoveryCopy(const std::string& path) {
    std::error_code error;
    // The u8string makes the path read the bytes as UTF-8 on each platform. Removing a file that
    // does not exist sets no error, so a missing copy counts as gone.
    std::filesystem::remove(std::filesystem::path(std::u8string(path.begin(), path.end())), error);
    return !error;
}

}  // namespace qv
