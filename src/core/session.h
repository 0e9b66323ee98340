// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: the Quorvel developers

#pragma once

#include <string>
#include <vector>

#include "core/app_state.h"

namespace qv {

// The job's facts that follow from the files loaded and the points matched,
// read by the loader, the report, the export and both programs.

// The files the job reads, which no output may replace: those loaded into
// either system, source files first, then the settings file read.
std::vector<std::string> InputFileNames(const AppState& state);

// Any file of either system is loaded.
bool FilesLoaded(const AppState& state);

// "Source Files:" or "Target Files:" followed by the loaded file names without
// their folders, joined by "+": the input file list of the report header.
std::string FileListText(const AppState& state, FileKind kind);

// The number of common control points in words: "No Common Control Points in
// Memory", "One Common Control Points in Memory", "n Common Control Points in Memory".
std::string ControlPointCountText(const AppState& state);

// Compute is available with three or more common control points.
bool ComputeAvailable(const AppState& state);

// Why Export may not write, or "" when it may: no Transform has run since
// the last load (a Compute cancelled in the transformation dialog).
std::string ExportRefusal(const AppState& state);

// Back to Settings mode after a load: the report counts as not computed, the
// source points are back as read (so that a load merges into them and the
// next Compute solves from them), and Export is disabled until the next
// computation.
void ReturnToSettingsMode(AppState& state);

}  // namespace qv
