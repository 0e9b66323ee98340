// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: the Quorvel developers

#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "core/fit_setup.h"
#include "core/interaction.h"
#include "core/options.h"
#include "core/outputs.h"
#include "core/report_build.h"
#include "core/session.h"
#include "core/surroundings.h"
#include "job/job_file.h"

namespace qv {

// The job of the state's parts, to be saved as jobPath: the files loaded with
// the answers of their loads, the options, the fit setup, every control
// point's switch and weight, and the outputs, paths relative to jobPath's
// folder. With fileChecks, each input file's size and SHA-256 too (read from
// the file now). kept: the job read from the file, whose unknown keys stay.
JobFile JobOf(const Options& options, const Session& session, const FitSetup& setup, const Outputs& outputs,
              const ReportBuild& report, const std::string& jobPath, bool fileChecks, const JobFile* kept = nullptr);

// A missing input file: given the path as the job holds it and as resolved,
// the file to load instead, or none to give up.
using LocateInput = std::function<std::optional<std::string>(const std::string& held, const std::string& resolved)>;

// How an opening went: the warnings (input files changed since the job was
// saved, switches or weights of point numbers that are no control point
// now), or the failure that stopped it (a file missing and not located, a
// load that failed or was cancelled).
struct JobOpening {
    std::vector<std::string> Warnings;
    std::string Failure;
};

// The parts a job opens into, fresh as after start-up and Clear All.
struct JobRoom {
    const Surroundings& surroundings;
    Options& options;
    Session& session;
    FitSetup& setup;
    Outputs& outputs;
    ReportBuild& report;
};

// The options, the fit setup and the outputs of the job saved as jobPath
// (output names resolved); the settings file read stays the run's.
void TakeJobSettings(const JobFile& job, const std::string& jobPath, Options& options, FitSetup& setup,
                     Outputs& outputs);

// The job's files loaded in order without asking again (the stored answers
// are used; messages go to ui), then the switches and weights by point
// number. After a failure the room holds a part of the job: the caller opens
// into a copy and keeps it only when the opening succeeds.
JobOpening LoadJob(const JobFile& job, const std::string& jobPath, const JobRoom& room, Interaction& ui,
                   const LocateInput& locate);

// Opens the job saved as jobPath: TakeJobSettings, then LoadJob.
JobOpening OpenJob(const JobFile& job, const std::string& jobPath, const JobRoom& room, Interaction& ui,
                   const LocateInput& locate);

}  // namespace qv
