// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: the Quorvel developers

#pragma once

#include <string>

#include "core/app_state.h"

namespace qv {

// Transform: solves with the state of this moment and, when the chosen
// method can be applied, writes the coordinate lists, transforms the source
// points, writes the summary (and after it the quality appendix when
// QualityAppendix is set) and the transformed list and marks the report
// computed; a job that wants no report only transforms the points. The
// transformed SourcePoints are what the export writes. Returns the
// TransformRefusal when no method is chosen or the chosen one cannot be
// computed, and then writes and changes nothing else.
std::string ApplyTransformation(AppState& state);

}  // namespace qv
