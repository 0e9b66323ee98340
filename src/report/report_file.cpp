#include "report/report_file.h"

#include <filesystem>
#include <system_error>

#include "core/file_io.h"
#include "core/main_window_model.h"

namespace qv {

// Appends bytes; when the append fails part way, the file is cut back to the
// length it had, so that it holds the old reports only.
static bool AppendOrRestore(const std::string& path, FilePieces bytes) {
    std::error_code error;
    const auto oldSize = std::filesystem::file_size(path, error);
    if (error) return false;
    if (AppendToFile(path, bytes)) return true;
    std::filesystem::resize_file(path, oldSize, error);
    return false;
}

std::string_view ReportFileLead(bool appended) {
    return appended ? "\f\r\n" : "\r\n";
}

std::string WriteReportFile(const AppState& state) {
    return WriteReportFile(state.ReportText, state.ReportFileName, state.AppendTo, InputFileNames(state));
}

std::string WriteReportFile(std::string_view reportText, const std::string& path, bool appendTo,
                            const std::vector<std::string>& inputFiles) {
    if (IsOneOfFiles(path, inputFiles))
        return "Unable To Write Report File:\n" + path + "\nIt is one of the input files.";
    std::error_code error;
    const bool append = appendTo && std::filesystem::exists(path, error);
    // Written in pieces, so that a large report is not copied.
    const FilePieces bytes = {ReportFileLead(append), reportText, ReportFileEnd};
    const bool written = append ? AppendOrRestore(path, bytes) : ReplaceFile(path, bytes);
    if (written) return {};
    return "Unable To Write Report File:\n" + path;
}

}  // namespace qv
