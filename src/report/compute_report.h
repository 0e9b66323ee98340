#pragma once

#include <string>

#include "core/app_state.h"
#include "core/interaction.h"

namespace qv {

// The Compute command's sequence: the first time after a load or Clear All it
// builds the report header and the multi-shot reports (shown at once), solves,
// runs the transformation dialog and writes the report file when one is named
// (reportFileBox is the text of the window's report file box); afterwards it
// shows the report already built.
void ComputeReport(AppState& state, Interaction& ui, const std::string& reportFileBox);

}  // namespace qv
