#pragma once

#include <string>

#include "core/app_state.h"
#include "core/interaction.h"

namespace qv {

// The transformation dialog's Transform button: unless it is refused (no
// method, or the chosen one cannot be computed; the user is told and false
// returned), solves again, writes the coordinate lists, transforms the source
// points, writes the summary and the transformed list, marks the report
// computed and shows the report window. A job that wants no report only
// transforms the points. The transformed SourcePoints are what the export writes.
bool PressTransform(AppState& state, Interaction& ui);

// The Compute command's sequence: the first time after a load or Clear All it
// builds the report header and the multi-shot reports (shown at once), solves,
// runs the transformation dialog and writes the report file when one is named
// (reportFileBox is the text of the window's report file box); afterwards it
// shows the report already built.
void ComputeReport(AppState& state, Interaction& ui, const std::string& reportFileBox);

}  // namespace qv
