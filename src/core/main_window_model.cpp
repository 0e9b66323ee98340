/*
 * Builds each caption, label and list text afresh from the state on every call and stores none of
 * them, so a text is out of date once the state changes. The texts about one system take its file
 * names through a shared helper, which treats every kind other than Source as the target. Only the
 * return to Settings mode writes to the state.
 */
#include "core/main_window_model.h"

#include "core/file_io.h"

namespace qv {

// The result refers into state, so it lasts only as long as the list there. FileKind::Skip gets
// the target names too.
static const std::vector<std::string>& FileNames(const AppState& state, FileKind kind) {
    return kind == FileKind::Source ? state.SourceFileNames : state.TargetFileNames;
}

std::string AddButtonCaption(const AppState& state, FileKind kind) {
    return FileNames(state, kind).empty() ? "Load" : "Add";
}

std::string AddMenuCaption(const AppState& state, FileKind kind) {
    const char* system = kind == FileKind::Source ? " A Source Input File" : " A Target Input File";
    return AddButtonCaption(state, kind) + system;
}

std::string FileCountLabel(const AppState& state, FileKind kind) {
    const bool source = kind == FileKind::Source;
    const std::size_t files = FileNames(state, kind).size();
    if (files == 0)
        return source ? "Source Coordinate System - No Files in Memory" : "Target Coordinate System - No Files in Memory";
    const int points = (source ? state.SourcePoints : state.TargetPoints).Count();
    // Files and points take their plurals separately: two source files holding one point give "2
    // Source Files in Memory, Containing 1 Unique Valid Point".
    std::string label = files == 1 ? (source ? "One Source File" : "One Target File")
                                   : std::to_string(files) + (source ? " Source Files" : " Target Files");
    label += " in Memory, Containing " + std::to_string(points) + " Unique Valid Point";
    if (points != 1) label += "s";
    return label;
}

std::string ControlCountLabel(const AppState& state) {
    const std::size_t count = state.ControlPoints.size();
    if (count == 0) return "No Common Control Points in Memory";
    if (count == 1) return "One Common Control Points in Memory";
    return std::to_string(count) + " Common Control Points in Memory";
}

std::string FileListText(const AppState& state, FileKind kind) {
    std::string text = kind == FileKind::Source ? "Source Files:" : "Target Files:";
    bool first = true;
    for (const std::string& name : FileNames(state, kind)) {
        // No separator before the first name, so a.txt and b.txt give "Source Files:a.txt+b.txt".
        if (!first) text += "+";
        text += FileNamePart(name);
        first = false;
    }
    return text;
}

bool FilesLoaded(const AppState& state) {
    return !state.SourceFileNames.empty() || !state.TargetFileNames.empty();
}

void ReturnToSettingsMode(AppState& state) {
    state.ReportComputed = false;
    state.Window.ExportEnabled = false;
    state.Window.Mode = WindowMode::Settings;
}

}  // namespace qv
