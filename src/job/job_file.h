// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: the Quorvel developers

#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "core/file_kind.h"
#include "core/fit_setup.h"
#include "core/options.h"
#include "core/outputs.h"
#include "core/session.h"
#include "core/write_steps.h"

namespace qv {

// The job file: what reopens a job (the input files in load order with the
// answers their loads asked for, the options, the fit setup, the control
// points' switches and weights by point number, and the outputs), as UTF-8
// JSON with "format": "quorvel-job" and a "version".
inline constexpr const char* JobFormatName = "quorvel-job";
inline constexpr int JobFormatVersion = 1;
inline constexpr const char* JobFileExtension = ".qvjob";

// An input file of the job and the answers its load asked for.
struct JobInput {
    // As the job file holds it: relative to the job file's folder where a
    // relative path exists, else absolute; "/" between folders.
    std::string Path;
    FileKind Kind = FileKind::Source;
    LoadAnswers Answers;
    std::optional<std::uint64_t> Size;          // when saved
    std::string Sha256;                         // lower-case hex, when saved
};

// A control point's switch and weight, by its point number.
struct JobPair {
    std::string Number;
    bool Enabled = true;
    double Weight = 1.0;
};

// A whole job as its file holds it.
struct JobFile {
    std::vector<JobInput> Inputs;
    Options options;  // without SettingsFileName, which belongs to the run
    FitSetup setup;
    std::vector<JobPair> Pairs;
    std::vector<JobPair> VerticalPairs;  // the vertical control points' use switches and weights
    // Report, export and results names as the job file holds them (see JobInput::Path).
    Outputs outputs;
    // The job was computed: reopening computes it again (the desktop opens
    // the transformation dialog after Compute).
    bool Computed = false;
    // The document read, kept so that keys this version does not know are
    // written back unchanged; empty for a new job.
    std::string Read;
};

// The job file's text.
std::string JobDocument(const JobFile& job);

// A job file read: the job, or why it is refused (the file and the key named).
struct JobRead {
    std::optional<JobFile> Job;
    std::string Refusal;
};
JobRead ReadJobDocument(const std::string& text, const std::string& fileName);
JobRead ReadJobFile(const std::string& path);

// Writes the job file through the safe write steps; never over one of the
// job's input files. "" on success, else the message (errno holds the
// system's reason, or 0 for the program's own refusal).
std::string WriteJobFile(const std::string& path, const JobFile& job, const std::vector<std::string>& inputFiles,
                         const WriteSteps& steps = SystemWriteSteps());

}  // namespace qv
