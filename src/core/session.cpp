// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: the Quorvel developers

#include "core/session.h"

#include "core/file_io.h"
#include "core/source_positions.h"

namespace qv {

// Answers questions about a job from its Session without changing it. The file functions go by the
// two name lists, the compute check by the number of control points and the export check by
// PointsTransformed alone, so the answers follow the session as it stands at the call.
std::vector<std::string> InputFileNames(const Session& session, const Options& options) {
    std::vector<std::string> names = session.SourceFileNames;
    // Duplicates stay: a file loaded into both systems is listed twice.
    names.insert(names.end(), session.TargetFileNames.begin(), session.TargetFileNames.end());
    if (!options.SettingsFileName.empty()) names.push_back(options.SettingsFileName);
    return names;
}

bool FilesLoaded(const Session& session) {
    return !session.SourceFileNames.empty() || !session.TargetFileNames.empty();
}

// Sources a/one.txt and b/two.txt give "Source Files:one.txt+two.txt"; with no file loaded the
// label stands alone.
std::string FileListText(const Session& session, FileKind kind) {
    const bool source = kind == FileKind::Source;
    std::string text = source ? "Source Files:" : "Target Files:";
    bool first = true;
    for (const std::string& name : source ? session.SourceFileNames : session.TargetFileNames) {
        if (!first) text += "+";
        text += FileNamePart(name);
        first = false;
    }
    return text;
}

std::string ControlPointCountText(const Session& session) {
    const std::size_t count = session.ControlPoints.size();
    if (count == 0) return "No Common Control Points in Memory";
    if (count == 1) return "One Common Control Points in Memory";
    return std::to_string(count) + " Common Control Points in Memory";
}

bool ComputeAvailable(const Session& session) {
    return session.ControlPoints.size() >= 3;
}

std::string ExportRefusal(const Session& session) {
    return session.PointsTransformed ? std::string() : "No Transformed Points To Export.";
}


}  // namespace qv
