// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: the Quorvel developers

#include "report/report_file.h"

#include <cerrno>

#include "core/file_io.h"
#include "core/session.h"

namespace qv {

std::string_view ReportFileLead(bool appended) {
    return appended ? "\f\r\n" : "\r\n";
}

std::string WriteReportFile(const AppState& state, const WriteSteps& steps) {
    return WriteReportTo(state, state.ReportFileName, steps);
}

std::string WriteReportTo(const AppState& state, const std::string& path, const WriteSteps& steps) {
    if (!state.ExportFileName.empty() && NamesOneFile(path, state.ExportFileName)) {
        errno = 0;  // the refusal is the program's own; the message gives its reason
        return "Unable To Write Report File:\n" + path + "\nIt is the export file.";
    }
    return WriteReportFile(state.ReportText, path, state.AppendTo, InputFileNames(state), steps);
}

std::string WriteReportFile(std::string_view reportText, const std::string& path, bool appendTo,
                            const std::vector<std::string>& inputFiles, const WriteSteps& steps) {
    if (IsOneOfFiles(path, inputFiles)) {
        errno = 0;  // the refusal is the program's own; the message gives its reason
        return "Unable To Write Report File:\n" + path + "\nIt is one of the input files.";
    }
    const bool append = appendTo && FactsOf(path).has_value();
    // Written in pieces, so that a large report is not copied.
    const FilePieces bytes = {ReportFileLead(append), reportText, ReportFileEnd};
    const bool written = append ? AppendToFile(path, bytes, steps) : ReplaceFile(path, bytes, steps);
    if (written) return {};
    return "Unable To Write Report File:\n" + path;
}

}  // namespace qv
