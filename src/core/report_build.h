// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: the Quorvel developers

#pragma once

#include <string>

#include "core/report_state.h"

namespace qv {

// The report being built: its text, its page state, the decimals fixed at
// Compute and whether it holds a computation.
struct ReportBuild {
    std::string Text;
    ReportState Pages;
    int HDecimals = 3;
    int VDecimals = 3;
    bool Computed = false;
};

}  // namespace qv
