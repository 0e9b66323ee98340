// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: the Quorvel developers

#pragma once

#include <string>

#include "core/app_state.h"

namespace qv {

// The message of a job that must fail while the fit names a likely blunder
// under the method applied, or else doubts its result (MethodFit::Doubts);
// empty when it does neither.
std::string BlunderGateMessage(const AppState& state);

}  // namespace qv
