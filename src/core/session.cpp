// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: the Quorvel developers

#include "core/session.h"

#include "core/file_io.h"
#include "core/source_positions.h"

namespace qv {

std::vector<std::string> InputFileNames(const AppState& state) {
    std::vector<std::string> names = state.SourceFileNames;
    names.insert(names.end(), state.TargetFileNames.begin(), state.TargetFileNames.end());
    if (!state.SettingsFileName.empty()) names.push_back(state.SettingsFileName);
    return names;
}

bool FilesLoaded(const AppState& state) {
    return !state.SourceFileNames.empty() || !state.TargetFileNames.empty();
}

std::string FileListText(const AppState& state, FileKind kind) {
    const bool source = kind == FileKind::Source;
    std::string text = source ? "Source Files:" : "Target Files:";
    bool first = true;
    for (const std::string& name : source ? state.SourceFileNames : state.TargetFileNames) {
        if (!first) text += "+";
        text += FileNamePart(name);
        first = false;
    }
    return text;
}

std::string ControlPointCountText(const AppState& state) {
    const std::size_t count = state.ControlPoints.size();
    if (count == 0) return "No Common Control Points in Memory";
    if (count == 1) return "One Common Control Points in Memory";
    return std::to_string(count) + " Common Control Points in Memory";
}

bool ComputeAvailable(const AppState& state) {
    return state.ControlPoints.size() >= 3;
}

std::string ExportRefusal(const AppState& state) {
    return state.PointsTransformed ? std::string() : "No Transformed Points To Export.";
}

void ReturnToSettingsMode(AppState& state) {
    state.ReportComputed = false;
    RestoreSourcePositionsAsRead(state);
    state.SavedTransformationApplied = false;
    state.Window.ExportEnabled = false;
    state.Window.Mode = WindowMode::Settings;
}

}  // namespace qv
