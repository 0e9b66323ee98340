#pragma once

#include <string>

#include "core/app_state.h"

namespace qv {

// Writes ReportText to the file ReportFileName: appended after a form feed and
// CR LF when AppendTo is set and the file exists, otherwise as a new file (an
// existing one is replaced through a temporary file) that begins with CR LF;
// the report is followed by CR LF. Returns "" on success, else the message
// for the user; a failure leaves the file as it was. ReportText is not changed.
std::string WriteReportFile(const AppState& state);

// The bytes a report adds to its file: CR LF, the report and CR LF for a new
// file; a form feed, CR LF, the report and CR LF when appended.
std::string ReportFileBytes(const std::string& reportText, bool appended);

}  // namespace qv
