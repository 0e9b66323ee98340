// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: the Quorvel developers

#pragma once

#include <string>
#include <vector>

#include <optional>
#include <string>
#include <vector>

#include "core/blunder_search.h"
#include "core/fit_setup.h"
#include "core/session.h"

namespace qv {

// The messages of a job that must fail under --fail-on-suspect, one for each
// reason that holds for the method applied: a likely blunder is named, a
// blunder is detected but cannot be located, the global test fails, the
// points could not be tested at all, the search for blunders failed, or the fit
// doubts its result (MethodFit::Doubts).
// Empty when none holds.
std::vector<std::string> BlunderGateMessages(const Session& session, const FitSetup& setup, const FitAnalysis& analysis,
                                             const std::optional<BlunderSearch>& search);

}  // namespace qv
