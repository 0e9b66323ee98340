#pragma once

#include <string>

#include "core/app_state.h"

namespace qv {

// The texts and states of the main window that follow from the program state,
// so that the window only shows them.

// "Load" before the system's first file, "Add" after it; the menu item likewise.
std::string AddButtonCaption(const AppState& state, FileKind kind);
std::string AddMenuCaption(const AppState& state, FileKind kind);

// The count labels of the source and target systems and of the control points.
std::string FileCountLabel(const AppState& state, FileKind kind);
std::string ControlCountLabel(const AppState& state);

// "Source Files:" or "Target Files:" followed by the loaded file names without
// their folders, joined by "+": the input file list of the report header.
std::string FileListText(const AppState& state, FileKind kind);

// Any file of either system is loaded.
bool FilesLoaded(const AppState& state);

// Back to Settings mode after a load: the report counts as not computed and
// Export is disabled until the next computation.
void ReturnToSettingsMode(AppState& state);

}  // namespace qv
