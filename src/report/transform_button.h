#pragma once

#include "core/app_state.h"
#include "core/interaction.h"

namespace qv {

// The transformation dialog's Transform button. With a method chosen it
// solves with the state of this moment. It is refused when no method is
// chosen or the chosen one cannot be computed: the user is told the
// TransformRefusal through ShowError, false is returned, the dialog stays open
// and nothing is written. Otherwise it writes the coordinate lists,
// transforms the source points, writes the summary and the transformed list,
// marks the report computed and shows the report window. A job that wants no
// report only transforms the points. The transformed SourcePoints are what
// the export writes.
bool PressTransform(AppState& state, Interaction& ui);

}  // namespace qv
