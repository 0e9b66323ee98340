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

std::string ExportText(const AppState& state) {
    std::string text;
    switch (state.ExportFormatCode) {
    case ExportCode::CommaDelimited:
        WriteCommaDelimited(state, text);
        break;
    case ExportCode::GeopakDelimitedSemicolon:
    case ExportCode::GeopakDelimitedSlash:
        WriteGeopakDelimited(state, GeopakDelimiterOf(state.ExportFormatCode), text);
        break;
    case ExportCode::GeopakInputNE:
        WriteGeopakInputNE(state, text);
        break;
    case ExportCode::GeopakInputXY:
        WriteGeopakInputXY(state, text);
        break;
    case ExportCode::SdmsPoints:
        WriteSdmsPoints(state, text);
        break;
    case ExportCode::Column80:
        Write80Column(state, text);
        break;
    default:
        break;
    }
    return text;
}

// ExportText with the outlet as ExportOutlet while it is made.
static std::string ExportTextThrough(AppState& state, TextOutlet& outlet) {
    struct Attached {
        AppState& State;
        ~Attached() { State.ExportOutlet = nullptr; }
    } const attached{state};
    state.ExportOutlet = &outlet;
    return ExportText(state);
}

std::string ExportPoints(AppState& state, const WriteSteps& steps) {
    const std::string failure = "Unable To Write Export File:\n" + state.ExportFileName;
    if (IsOneOfFiles(state.ExportFileName, InputFileNames(state))) {
        errno = 0;  // the refusal is the program's own; the message gives its reason
        return failure + "\nIt is one of the input files.";
    }
    if (!state.ReportFileName.empty() && NamesOneFile(state.ExportFileName, state.ReportFileName)) {
        errno = 0;
        return failure + "\nIt is the report file.";
    }
    // Written in parts as it is made, so that a large export is not held whole.
    FileWrite file(state.ExportFileName, FileWrite::Kind::Replace, steps);
    file.Write(ExportTextThrough(state, file));
    if (!file.Finish()) return failure;
    if (const char delimiter = GeopakDelimiterOf(state.ExportFormatCode)) state.GeopakDelimiter = delimiter;
    return {};
}

std::string ExportDoneText(const AppState& state) {
    const PointList& list = state.SourcePoints;
    std::size_t count = 0;
    for (int i = 1; i <= list.Count(); ++i) count += IsExported(state, list[i]) ? 1 : 0;
    return std::to_string(count) + (count == 1 ? " point" : " points") + " exported to " + state.ExportFileName;
}

}  // namespace qv
