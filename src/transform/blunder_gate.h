// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: the Quorvel developers

#pragma once

#include <string>

#include "core/app_state.h"

namespace qv {

// The message of a job that must fail while the fit names a likely blunder
// under the method applied; empty when it names none.
std::string BlunderGateMessage(const AppState& state);

}  // namespace qv
