// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: the Quorvel developers

#pragma once

#include <optional>
#include <string>
#include <vector>

#include "core/file_format.h"
#include "core/interaction.h"
#include "core/load_request.h"
#include "core/options.h"
#include "core/report_build.h"
#include "core/session.h"
#include "core/surroundings.h"
#include "input/merge.h"

namespace qv {

// The format of a file from its first data line (the first line that is not
// empty and has no "$" in column 1); CannotOpen when it cannot be read.
// The Geopak delimited formats also give their delimiter.
InputFormat DetectFormat(const std::string& fileName, char& geopakDelimiter);

// How a load ended. Failed: the file cannot be opened or read, is of no
// format, lacks the header its format needs or holds no valid point (told to
// the user unless the file comes from the command line). NotLoaded: the user
// chose so (a file of the Skip kind, a unit question cancelled). Cancelled:
// the user stopped the reading.
enum class LoadOutcome { Loaded, NotLoaded, Cancelled, Failed };

// What the load of a file gives the state, built apart from it.
struct LoadedFile {
    std::string FileName;
    FileKind Kind = FileKind::Skip;
    InputFormat Format = InputFormat::Unrecognized;
    char GeopakDelimiter = ';';  // the state's, or the file's for the Geopak delimited formats
    bool CommaNorthingFirst = false;  // the order a comma file is read in: its own when chosen, else the option's
    ListAddition Points;         // what the file adds to its system's list
    bool MultiShot = false;      // a point of the system's list has more than one reading since one of the file
    LoadCounts Counts;
    HalfPositionedReadings HalfPositioned;
    std::vector<std::string> DiscardPrefixes;  // as the prefix question left them
    std::optional<bool> ConvertUnits;          // the answer to the unit question, when it was asked
    bool SystemTurnsMetric = false;  // the first file named on the command line has suspect elevations
};

struct FileLoad {
    LoadOutcome Outcome = LoadOutcome::NotLoaded;
    LoadedFile File;  // complete when Loaded
};

// Loads the request's LoadFileName for the system its LoadKind names (a comma-delimited file in
// the order LoadCommaNorthingFirst gives, else the option's), reading the room only:
// detects the format, scans the file for unit discrepancies and point-number
// prefixes, asks about them, and reads the points into what they add to the
// system's list. Every outcome is told through the interaction or is silent.
// While the file is read, the interaction is told how far it has come and may
// stop the load, which then reads no further. The file is read once, and a
// second time only when the answers change how it is to be read. The state
// must not change until the load returns.
struct LoadRoom {
    const LoadRequest& request;
    const Options& options;
    const Session& session;
    char decimalSeparator;  // the user's locale's, for numbers that hold a comma
};
FileLoad ReadCoordinateFile(const LoadRoom& room, Interaction& ui);

// Takes a loaded file into the session in one step: its points, its name,
// the counts, the prefixes its questions settled, what a first file of a
// system fixes, and the control points anew; the units of a system the first
// command-line file turned metric; back to Settings mode when the load
// returns there (the report then counts as not computed). The session must be
// as it was when the file was read.
void CommitLoad(const Surroundings& surroundings, Options& options, Session& session, ReportBuild& report, LoadedFile file);

// Reads the file the request names and commits it when it is loaded: a load
// that is not leaves everything as it was.
LoadOutcome LoadCoordinateFile(const Surroundings& surroundings, Options& options, Session& session, ReportBuild& report,
                               const LoadRequest& request, Interaction& ui);

}  // namespace qv
