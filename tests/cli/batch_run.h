// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: the Quorvel developers

#pragma once

#include <string>
#include <vector>

namespace qv::test {

// What one run of the built quorvel-batch left behind.
struct BatchRun {
    int Status = -1;  // the exit status; -1 when the program did not exit normally
    std::string Out;  // standard output, as bytes
    std::string Err;  // standard error, as bytes
};

// The date every run sees: 03/14/2026.
inline constexpr const char* SourceDateEpoch = "1773489600";

// Where a run's standard input comes from and its standard output goes:
// files (a pipe's end through /proc/self/fd too); an empty input is the null
// device, an empty output is captured.
struct BatchStreams {
    std::string In;
    std::string Out;
};

// Runs the built quorvel-batch with the arguments and SOURCE_DATE_EPOCH set,
// capturing its standard output, standard error and exit status (one
// implementation per system: batch_run_posix.cpp, batch_run_windows.cpp).
BatchRun RunBatch(const std::vector<std::string>& arguments, const BatchStreams& streams = {});

// The full name of a file under tests/cli (fixtures/..., expected/...).
std::string CliData(const std::string& name);

// The bytes of a file; empty when it cannot be read.
std::string FileBytes(const std::string& name);

}  // namespace qv::test
