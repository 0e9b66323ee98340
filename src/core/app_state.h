// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: the Quorvel developers

#pragma once

#include <optional>

#include "core/blunder_search.h"
#include "core/fit_setup.h"
#include "core/load_request.h"
#include "core/options.h"
#include "core/outputs.h"
#include "core/report_build.h"
#include "core/session.h"
#include "core/surroundings.h"
#include "core/transform_state.h"

namespace qv {

// The whole program state, created at start-up and kept for the run by the
// two programs' top levels, which hand each step only the parts it reads and
// writes. The member initialisers are the start-up values.
struct AppState {
    Surroundings surroundings;
    Options options;
    Session session;
    LoadRequest request;
    FitSetup setup;
    FitAnalysis analysis;                 // the solutions of the last solve and their closures
    std::optional<BlunderSearch> search;  // the search for blunders before the transformation, when one was made
    ReportBuild report;
    Outputs outputs;
};

}  // namespace qv
