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

std::string WriteReportFile(const Options& options, const Session& session, const ReportBuild& report, const Outputs& outputs, const WriteSteps& steps) {
    return WriteReportTo(options, session, report, outputs, outputs.ReportFileName, steps);
}

std::string WriteReportTo(const Options& options, const Session& session, const ReportBuild& report, const Outputs& outputs, const std::string& path, const WriteSteps& steps) {
    // Checked before any file is opened, so a refused path leaves the export file untouched; an
    // empty export name skips the check.
    if (!outputs.ExportFileName.empty() && NamesOneFile(path, outputs.ExportFileName)) {
        errno = 0;  // the refusal is the program's own; the message gives its reason
        return "Unable To Write Report File:\n" + path + "\nIt is the export file.";
    }
    return WriteReportFile(report.Text, path, options.AppendTo, InputFileNames(session, options), steps);
}

std::string WriteReportFile(std::string_view reportText, const std::string& path, bool appendTo,
                            const std::vector<std::string>& inputFiles, const WriteSteps& steps) {
    // A whole text takes the same path as a report written in pieces, so both give the same bytes:
    // lead, text, end.
    ReportFileWrite file(path, appendTo, inputFiles, steps);
    file.Write(reportText);
    return file.Finish();
}

ReportFileWrite::ReportFileWrite(const std::string& path, bool appendTo, const std::vector<std::string>& inputFiles,
                                 const WriteSteps& steps)
    : path_(path) {
    // Returning here leaves file_ empty. Write then drops its pieces, and the caller learns of the
    // refusal only from Finish.
    if (IsOneOfFiles(path, inputFiles)) {
        refusal_ = "It is one of the input files.";
        return;
    }
    // The form feed separates a report from one before it, so AppendTo without an existing file
    // counts as a new file and begins with CR LF alone.
    const bool append = appendTo && FactsOf(path).has_value();
    file_.emplace(path, append ? FileWrite::Kind::Append : FileWrite::Kind::Replace, steps);
    file_->Write(ReportFileLead(append));
}

void ReportFileWrite::Write(std::string_view text) {
    if (file_) file_->Write(text);
}

void ReportFileWrite::Take(std::string& text) {
    Write(text);
    // The report goes on filling the same string; without the clear, these pages would be written
    // again with the next part.
    text.clear();
}

std::string ReportFileWrite::Finish() {
    if (!file_) {
        errno = 0;  // the refusal is the program's own; the message gives its reason
        return "Unable To Write Report File:\n" + path_ + "\n" + refusal_;
    }
    file_->Write(ReportFileEnd);
    if (file_->Finish()) return {};
    return "Unable To Write Report File:\n" + path_;
}

}  // namespace qv
