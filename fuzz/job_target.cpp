// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: the Quorvel developers

#include <string>

#include "job/job_file.h"
#include "targets.h"

namespace qv::fuzz {

// A job document is read or refused with a reason naming the file; one read
// is written and read back to the same document.
std::string JobFault(std::string_view input) {
    const std::string name = "/fuzz/job.qvjob";
    const JobRead read = ReadJobDocument(std::string(input), name);
    if (!read.Job) {
        if (read.Refusal.find(name) == std::string::npos) return "a document refused without naming its file";
        return {};
    }
    const std::string written = JobDocument(*read.Job);
    const JobRead back = ReadJobDocument(written, name);
    if (!back.Job) return "a document written that reads back refused: " + back.Refusal;
    if (JobDocument(*back.Job) != written) return "a document that reads back otherwise";
    if (back.Job->Inputs.size() != read.Job->Inputs.size() || back.Job->Pairs.size() != read.Job->Pairs.size())
        return "files or control points lost in writing";
    return {};
}

}  // namespace qv::fuzz
