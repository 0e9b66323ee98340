#pragma once

#include <cstdint>
#include <string>

#include "core/app_state.h"
#include "core/interaction.h"

namespace qv {

// The format of a file from its first data line (the first line that is not
// empty and has no "$" in column 1); CannotOpen when it cannot be read.
// The Geopak delimited formats also give their delimiter.
std::uint8_t DetectFormat(const std::string& fileName, char& geopakDelimiter);

enum class LoadOutcome { Loaded, NotLoaded, Cancelled };

// Loads LoadFileName into the system LoadKind names: detects the format,
// scans the file for unit discrepancies and point-number prefixes, asks about
// them, reads the points into the system's list and rebuilds the control
// points. Every outcome is told through the interaction or is silent. While
// the file is read, the interaction is told how far it has come and may stop
// the load: a cancelled load leaves the state as it was before it.
LoadOutcome LoadCoordinateFile(AppState& state, Interaction& ui);

}  // namespace qv
