// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: the Quorvel developers

#pragma once

#include <optional>
#include <string>
#include <vector>

#include "core/control_point.h"
#include "core/file_format.h"
#include "core/file_kind.h"
#include "core/options.h"
#include "core/plane_point.h"
#include "core/point_list.h"

namespace qv {

// Readings of a file with exactly one of X and Y equal to 0: they carry no
// position, so they were read as elevations only, or skipped when they carry
// no elevation either. Counted, with the point numbers (as read) of the first few.
struct HalfPositionedReadings {
    std::size_t ReadAsElevations = 0;
    std::size_t Skipped = 0;
    std::vector<std::string> FirstReadAsElevations;
    std::vector<std::string> FirstSkipped;
};

// What the last file loaded gave its system.
struct LoadCounts {
    int PointsAdded = 0;             // points new to the system's list
    std::size_t ReadingsMerged = 0;  // readings that went to a point already read
    std::size_t LinesSkipped = 0;    // readings of the file that hold no valid point
};

// What the load of a file settled, so that it loads again without asking.
struct LoadAnswers {
    std::optional<bool> CommaNorthingFirst;    // a comma-delimited file: the order it was read in
    std::vector<std::string> DiscardPrefixes;  // the prefixes to discard after its load
    std::optional<bool> ConvertUnits;          // the answer to its unit question, when it was asked
};

// A file loaded into the job and the answers of its load.
struct LoadedInput {
    std::string FileName;
    FileKind Kind = FileKind::Source;
    LoadAnswers Answers;
};

// A vertical control point: a point of both systems whose readings in both
// carry an elevation, placed by its source position (a benchmark levelled in
// the target system needs no position there), with its vertical use switch
// and weight.
struct VerticalPair {
    int SourceIndex = 0;
    int TargetIndex = 0;
    bool Used = true;
    double Weight = 1.0;
};

// The job's data: the points of both systems, the control pairs with their
// switches and weights, the files loaded and what their loads settled.
// Written by committing a load, by Clear All, by the pair edits, by the
// transformation of the source points (which keeps their positions as read)
// and by an export (the Geopak delimiter it wrote).
struct Session {
    PointList SourcePoints;
    PointList TargetPoints;
    std::vector<ControlPoint> ControlPoints;
    // Points in both systems that are no control points because one of them,
    // or both, carries no position (BuildControlPoints), in target list order.
    std::vector<CommonPointWithoutPosition> CommonWithoutPosition;
    std::vector<VerticalPair> VerticalPairs;  // in the order of the control list

    // Every file loaded, in load order, with the answers of its load
    std::vector<LoadedInput> Inputs;
    // Files loaded into each system, full names in load order
    std::vector<std::string> SourceFileNames;
    std::vector<std::string> TargetFileNames;
    bool SourceHasMultiShot = false;
    bool TargetHasMultiShot = false;
    InputFormat FirstSourceFormat = InputFormat::Unrecognized;
    std::string InputFolder;
    std::string DefaultReportFileName;
    std::vector<std::string> DiscardPrefixes;  // upper case, in the user's order
    char GeopakDelimiter = ';';  // of the last Geopak delimited file read or exported

    LoadCounts LastLoad;
    InputFormat LastLoadFormat = InputFormat::Unrecognized;  // the format the last file loaded was read in
    bool LastLoadCommaNorthingFirst = false;  // the order the last file loaded was read in, were it comma-delimited
    HalfPositionedReadings LastLoadHalfPositioned;  // the last file's readings with one of X and Y 0
    // The warnings about files loaded since Clear All that were told after their
    // load (readings merged far apart), one text each, told again at Compute.
    std::vector<std::string> LoadWarnings;

    bool PointsTransformed = false;  // SourcePoints hold the transformed points since the last load
    // While PointsTransformed: slot 0 of X and Y of each source record as read, by record index.
    std::vector<PlanePoint> SourcePositionsAsRead;
    std::vector<double> SourceElevationsAsRead;  // slot 0 of Elevation likewise
    bool SavedTransformationApplied = false;  // they were carried by a saved transformation, not a solve
};

// The job's facts that follow from the files loaded and the points matched,
// read by the loader, the report, the export and both programs.

// The files the job reads, which no output may replace: those loaded into
// either system, source files first, then the settings file read.
std::vector<std::string> InputFileNames(const Session& session, const Options& options);

// Any file of either system is loaded.
bool FilesLoaded(const Session& session);

// "Source Files:" or "Target Files:" followed by the loaded file names without
// their folders, joined by "+": the input file list of the report header.
std::string FileListText(const Session& session, FileKind kind);

// The number of common control points in words: "No Common Control Points in
// Memory", "One Common Control Points in Memory", "n Common Control Points in Memory".
std::string ControlPointCountText(const Session& session);

// Compute is available with three or more common control points.
bool ComputeAvailable(const Session& session);

// Why Export may not write, or "" when it may: no Transform has run since
// the last load (a Compute cancelled in the transformation dialog).
std::string ExportRefusal(const Session& session);

}  // namespace qv
