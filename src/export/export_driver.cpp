// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: the Quorvel developers

#include "export/export_driver.h"

#include <cerrno>

#include "core/file_format.h"
#include "core/file_io.h"
#include "core/file_write.h"
#include "core/session.h"
#include "export/column80_export.h"
#include "export/delimited_export.h"
#include "export/export_lines.h"
#include "export/geopak_input_export.h"
#include "export/sdms_export.h"

namespace qv {

// The delimiter of a Geopak delimited format code; 0 for the other codes.
static char GeopakDelimiterOf(std::uint8_t formatCode) {
    switch (formatCode) {
    case ExportCode::GeopakDelimitedSemicolon:
        return ';';
    case ExportCode::GeopakDelimitedSlash:
        return '/';
    default:
        return 0;
    }
}

// A writer that has an outlet hands it the earlier part of the text while still running, so the
// returned string is the tail of the export and has to be written after what the outlet took.
std::string ExportText(const Options& options, const Session& session, const Outputs& outputs, TextOutlet* exportOutlet) {
    std::string text;
    switch (outputs.ExportFormatCode) {
    case ExportCode::CommaDelimited:
        WriteCommaDelimited(options, session, outputs, exportOutlet, text);
        break;
    case ExportCode::GeopakDelimitedSemicolon:
    case ExportCode::GeopakDelimitedSlash:
        WriteGeopakDelimited(options, session, outputs, exportOutlet, GeopakDelimiterOf(outputs.ExportFormatCode), text);
        break;
    case ExportCode::GeopakInputNE:
        WriteGeopakInputNE(options, session, outputs, exportOutlet, text);
        break;
    case ExportCode::GeopakInputXY:
        WriteGeopakInputXY(options, session, outputs, exportOutlet, text);
        break;
    case ExportCode::SdmsPoints:
        WriteSdmsPoints(options, session, outputs, exportOutlet, text);
        break;
    case ExportCode::Column80:
        Write80Column(options, session, outputs, exportOutlet, text);
        break;
    default:
        break;
    }
    return text;
}

// Both refusals come before the FileWrite is made, so a refused name is never opened for writing.
// The session changes only after Finish has succeeded, which keeps GeopakDelimiter in step with a
// file that was really written.
std::string ExportPoints(const Options& options, Session& session, const Outputs& outputs, const WriteSteps& steps) {
    const std::string failure = "Unable To Write Export File:\n" + outputs.ExportFileName;
    if (IsOneOfFiles(outputs.ExportFileName, InputFileNames(session, options))) {
        errno = 0;  // the refusal is the program's own; the message gives its reason
        return failure + "\nIt is one of the input files.";
    }
    // An empty report name means there is no report file to protect, so the names are not
    // compared.
    if (!outputs.ReportFileName.empty() && NamesOneFile(outputs.ExportFileName, outputs.ReportFileName)) {
        errno = 0;
        return failure + "\nIt is the report file.";
    }
    // Written in parts as it is made, so that a large export is not held whole.
    FileWrite file(outputs.ExportFileName, FileWrite::Kind::Replace, steps);
    // The argument is evaluated before Write is called: the outlet has received its parts by the
    // time the remaining text is written, and the bytes keep their order.
    file.Write(ExportText(options, session, outputs, &file));
    // The outcome of the whole write is asked for once, here.
    if (!file.Finish()) return failure;
    // For the formats that are not Geopak delimited the delimiter is 0, the condition is false and
    // the session keeps the delimiter it had.
    if (const char delimiter = GeopakDelimiterOf(outputs.ExportFormatCode)) session.GeopakDelimiter = delimiter;
    return {};
}

std::string ExportDoneText(const Options& options, const Session& session, const Outputs& outputs) {
    const PointList& list = session.SourcePoints;
    std::size_t count = 0;
    // Records count from 1, as record 0 only starts the chain of links. The test is the one the
    // writers use, so the count agrees with the file as long as options and points have not
    // changed since the export.
    for (int i = 1; i <= list.Count(); ++i) count += IsExported(options, list[i]) ? 1 : 0;
    return std::to_string(count) + (count == 1 ? " point" : " points") + " exported to " + outputs.ExportFileName;
}

}  // namespace qv
