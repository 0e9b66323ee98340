// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: the Quorvel developers

#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "core/app_state.h"
#include "input/loader.h"

// The bodies of the fuzz targets. Each runs one input and returns what it
// found wrong, empty when nothing; the libFuzzer entry aborts on a finding,
// the tests run the seed corpora through the same bodies.
namespace qv::fuzz {

// The input of the load target: four header bytes, then the file.
//   byte 0: bit 0 sort by point number; bits 1 and 2 the source and the
//           target system in English units; bits 3-4 the unit conversion
//           (ask, always, never, ask); bit 5 a comma as the locale's decimal
//           separator; bit 6 the first file named on the command line.
//   byte 1: bits 0-1 one, two or three loads (3 also means three); bits 2-3,
//           4-5 and 6-7 the system of each load (source, target, skip, source).
//   byte 2: the answers to the unit questions, two bits each in turn
//           (yes, no, cancel, yes).
//   byte 3: the answers to the prefix questions, two bits each in turn: keep
//           all, discard all found, discard the first found, or clear the
//           prefixes to discard.
// Every load reads the same bytes under a name of its own, so that a second
// load into one system merges every point again.
inline constexpr std::size_t LoadHeaderSize = 4;

struct LoadRun {
    std::string Fault;
    std::vector<LoadOutcome> Outcomes;  // one for each load made
    std::vector<InputFormat> Formats;  // the format each load detected
};
LoadRun RunLoad(std::string_view input);
inline std::string LoadFault(std::string_view input) { return RunLoad(input).Fault; }

// What is wrong with the state after loads: the points of both lists, their
// chains and the control points. Empty when nothing.
std::string LoadedStateFault(const AppState& state);

// Reads the input as a settings file, writes the settings read and reads
// them back.
std::string SettingsFault(std::string_view input);

// Reads the input as a number by each of the number readers.
std::string NumberFault(std::string_view input);

// Reads the input as a transformation file, writes what it read and reads it back.
std::string TransformationFault(std::string_view input);

// Reads the input as a job file, writes what it read and reads it back.
std::string JobFault(std::string_view input);

// Runs the statistics of a fit over the input: byte 0 chooses 6 parameters
// (bit 0) and a sigma (bit 1); bytes 1-2 give sigma, 10^e for e from -300 to
// 300; bytes 3-4 alpha, from 1 down to the smallest number above 0; then
// each point takes 14 bytes: source x and y, its weight (two bytes, as
// sigma) and its closure dx and dy, each of those four in three bytes: a
// mantissa in (-1, 1) and a scale 10^e for e from -100 to 155. Every
// statistic must be finite or absent, nothing may throw.
std::string StatisticsFault(std::string_view input);

// Fits a vertical model to the input and makes its page, document and
// dialog texts: byte 0 chooses the plane (bit 0) and a sigma (bit 1);
// bytes 1-4 sigma and alpha as for the statistics; then each point takes 15
// bytes: easting, northing, source and target height in three bytes each (as
// the statistics' coordinates), its weight in two (as sigma) and one byte
// whose bit 0 switches its vertical use off. Every figure must be finite or
// absent, nothing may throw.
std::string VerticalFault(std::string_view input);

}  // namespace qv::fuzz
