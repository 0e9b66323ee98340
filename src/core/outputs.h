// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: the Quorvel developers

#pragma once

#include <cstdint>
#include <string>

#include "core/number_format.h"

namespace qv {

// Where the job's results go: the report file, the export with its format
// and decimals, and the results document. Written by the main window's output
// boxes, the export question and the batch program's options.
struct Outputs {
    std::string ReportFileName;
    bool ReportNameCancelled = false;
    std::uint8_t ExportFormatCode = 0;
    std::string ExportFileName;
    bool ExportDecimalsFixed = false;
    int ExportDecimals = FreeDecimals;
    std::string ResultsFileName;
};

}  // namespace qv
