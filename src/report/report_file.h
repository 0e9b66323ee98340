// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: the Quorvel developers

#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/file_write.h"
#include "core/options.h"
#include "core/outputs.h"
#include "core/report_build.h"
#include "core/session.h"
#include "core/text_outlet.h"
#include "core/write_steps.h"

namespace qv {

// Writes ReportText to the file ReportFileName: appended after a form feed and
// CR LF when AppendTo is set and the file exists, otherwise as a new file (an
// existing one is replaced through a temporary file) that begins with CR LF;
// the report is followed by CR LF. Returns "" on success, else the message
// for the user, with the system's reason in errno (0 when the program refuses
// the name itself); a failure leaves the file as it was, and neither one of
// the loaded input files nor the export file (ExportFileName, NamesOneFile)
// is written. ReportText is not changed.
std::string WriteReportFile(const Options& options, const Session& session, const ReportBuild& report, const Outputs& outputs, const WriteSteps& steps = SystemWriteSteps());

// The same into the file path, which stays apart from ReportFileName: the
// report saved once under a name of the user's choice.
std::string WriteReportTo(const Options& options, const Session& session, const ReportBuild& report, const Outputs& outputs, const std::string& path,
                          const WriteSteps& steps = SystemWriteSteps());

// The same for a report text, file name, append mode and the loaded input
// files given apart from the state.
std::string WriteReportFile(std::string_view reportText, const std::string& path, bool appendTo,
                            const std::vector<std::string>& inputFiles,
                            const WriteSteps& steps = SystemWriteSteps());

// A report written to its file in pieces as it is made, as WriteReportFile
// writes it whole: the lead when it begins, the pieces, the end by Finish.
// As an outlet it writes the pages the report hands it. Nothing is written
// to a file that is one of inputFiles.
class ReportFileWrite : public TextOutlet {
public:
    ReportFileWrite(const std::string& path, bool appendTo, const std::vector<std::string>& inputFiles,
                    const WriteSteps& steps = SystemWriteSteps());

    void Write(std::string_view text);
    void Take(std::string& text) override;

    // Writes the end and completes the file: "" on success, else the message
    // for the user, with the system's reason in errno as WriteReportFile.
    std::string Finish();

private:
    std::string path_;
    std::string refusal_;          // the program's own reason not to write the file
    std::optional<FileWrite> file_;  // none when refused
};

// The bytes a report adds to its file: the lead, the report and the end.
// The lead is CR LF for a new file, a form feed and CR LF when appended.
std::string_view ReportFileLead(bool appended);
inline constexpr std::string_view ReportFileEnd = "\r\n";

}  // namespace qv
