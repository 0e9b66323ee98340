// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: the Quorvel developers

#pragma once

#include <optional>
#include <string>

#include "core/fit_setup.h"
#include "core/session.h"
#include "core/transform_state.h"

namespace qv {

// The enabled control point that closes worst under the method applied.
struct WorstClosure {
    std::string PointNumber;
    double Length = 0.0;
};

// The worst closure of the last solve; nothing when no point was enabled.
std::optional<WorstClosure> WorstEnabledClosure(const Session& session, const FitSetup& setup, const FitAnalysis& analysis);

// The message of a job whose worst closure exceeds the largest allowed;
// empty when every enabled control point closes within it.
std::string ClosureGateMessage(const Session& session, const FitSetup& setup, const FitAnalysis& analysis, double maxClosure);

}  // namespace qv
