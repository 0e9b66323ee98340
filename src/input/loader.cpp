#include "input/loader.h"

#include <algorithm>
#include <cstdio>

#include "core/coordinate_format.h"
#include "core/file_io.h"
#include "core/huge_pages.h"
#include "core/line_reader.h"
#include "core/main_window_model.h"
#include "core/text.h"
#include "core/today.h"
#include "input/column80_reader.h"
#include "input/delimited_readers.h"
#include "input/prefixes.h"
#include "input/print_point_reader.h"
#include "input/read_pass.h"
#include "input/sdms_reader.h"
#include "transform/control_points.h"

namespace qv {
namespace {

std::uint8_t FormatOfDataLine(std::string_view line, char& geopakDelimiter) {
    if (line.size() >= 3 && line[2] == ':') return CoordinateFormat::SdmsPoints;
    if (ContainsIgnoreCase(line, "Copyright")) return CoordinateFormat::GeopakPrintPoints;
    if (line.find(',') == std::string_view::npos)
        return line.size() >= 80 && line[41] == '.' ? CoordinateFormat::Column80 : CoordinateFormat::Unrecognized;
    if (line.find(';') != std::string_view::npos) {
        geopakDelimiter = ';';
        return CoordinateFormat::GeopakDelimitedSemicolon;
    }
    if (line.find('/') != std::string_view::npos) {
        geopakDelimiter = '/';
        return CoordinateFormat::GeopakDelimitedSlash;
    }
    return CoordinateFormat::CommaDelimited;
}

void ShowFileError(Interaction& ui, const char* message, const std::string& fileName) {
    ui.ShowError(std::string(message) + "\r\n" + fileName);
}

// The messages of files that cannot be opened or recognised are not shown for
// files named on the command line.
void ShowLoadError(const AppState& state, Interaction& ui, const char* message) {
    if (!state.FromCommandLine) ShowFileError(ui, message, state.LoadFileName);
}

// Runs the format's reader over the file; false when the format's header is
// missing (the user has been told).
bool ReadWithFormatReader(AppState& state, Interaction& ui, LineReader& lines, ReadPass& pass) {
    switch (state.CurrentFormat) {
    case CoordinateFormat::CommaDelimited:
        ReadCommaDelimited(lines, pass);
        return true;
    case CoordinateFormat::GeopakDelimitedSemicolon:
    case CoordinateFormat::GeopakDelimitedSlash:
        ReadGeopakDelimited(lines, state.GeopakDelimiter, pass);
        return true;
    case CoordinateFormat::Column80:
        ReadColumn80(lines, pass);
        return true;
    case CoordinateFormat::GeopakPrintPoints: {
        PrintPointLayout layout;
        std::string firstPointLine;
        if (!FindPrintPointHeader(lines, layout, firstPointLine)) {
            ShowFileError(ui, "No Geopak Points Found in", state.LoadFileName);
            return false;
        }
        ReadPrintPoints(lines, layout, std::move(firstPointLine), pass);
        return true;
    }
    case CoordinateFormat::SdmsPoints: {
        std::string acLine;
        if (!FindFirstSdmsRecord(lines, pass, acLine)) {
            ShowFileError(ui, "No SDMS AC: Code Found in", state.LoadFileName);
            return false;
        }
        ReadSdmsPoints(lines, std::move(acLine), pass);
        return true;
    }
    default:
        return false;
    }
}

// Reads the file's bytes into the memory of buffer; false (the user has been
// told) when it cannot be opened.
bool ReadBytes(AppState& state, Interaction& ui, std::string& buffer) {
    if (ReadFileInto(state.LoadFileName, buffer)) return true;
    ShowLoadError(state, ui, "Unable To Open Specified File:");
    return false;
}

// One pass of the format's reader over the file's bytes, handed back in
// buffer afterwards. False when the format needs a header the file lacks (the
// user has been told).
bool RunPass(AppState& state, Interaction& ui, ReadPass& pass, std::string& buffer) {
    LineReader lines(std::move(buffer));
    const bool finished = ReadWithFormatReader(state, ui, lines, pass);
    pass.Finish();
    buffer = lines.TakeBytes();
    return finished;
}

struct PassOutcome {
    bool Finished = false;  // the reader went through the file
    bool Stored = false;    // at least one reading was merged
    std::size_t Taken = 0;  // readings handed to the pass
};

// A pass that reads into WorkingPoints, with room for that many new points:
// it spares the list repeated moves, and the memory is made ready on another
// thread while the pass fills it.
PassOutcome ReadPoints(AppState& state, Interaction& ui, PassKind kind, std::size_t readings, std::string& buffer) {
    auto& records = state.WorkingPoints.Records;
    if (records.capacity() < records.size() + readings) records.reserve(records.size() + readings);
    const BackgroundPrefault prefault(records.data() + records.size(), readings * sizeof(PointRecord));
    ReadPass pass(state, kind);
    PassOutcome outcome;
    outcome.Finished = RunPass(state, ui, pass, buffer);
    outcome.Stored = outcome.Finished && pass.Stored();
    outcome.Taken = pass.Taken();
    return outcome;
}

PassOutcome ScanPoints(AppState& state, Interaction& ui, std::string& buffer) {
    ReadPass pass(state, PassKind::Scan);
    PassOutcome outcome;
    outcome.Finished = RunPass(state, ui, pass, buffer);
    outcome.Taken = pass.Taken();
    return outcome;
}

// Prepares WorkingPoints as a copy of the system's list; a first file of a
// system also fixes the folders, names and format that follow from it.
void PrepareWorkingPoints(AppState& state) {
    if (state.LoadKind == FileKind::Source) {
        if (state.SourcePoints.Count() == 0) {
            state.InputFolder = ParentFolder(state.LoadFileName);
            state.DefaultReportFileName = state.InputFolder + "/Quorvel" + FormatMmDdYy(Today()) + ".txt";
            EmptyList(state.SourcePoints);
            state.FirstSourceFormat = state.CurrentFormat;
        }
        state.WorkingPoints = state.SourcePoints;
    } else {
        if (state.TargetPoints.Count() == 0) {
            if (state.InputFolder.empty()) state.InputFolder = ParentFolder(state.LoadFileName);
            EmptyList(state.TargetPoints);
        }
        state.WorkingPoints = state.TargetPoints;
    }
}

std::string UnitQuestion(const std::string& fileName, bool english) {
    const char* system = english ? "English" : "Metric";
    const char* from = english ? "meters" : "feet";
    const char* to = english ? "feet" : "meters";
    return "The units in " + fileName + "\r\nmay not match the specified " + system + " units.\r\n\r\n" +
           "Convert this file's coordinates from " + from + " to " + to + "?\r\n" +
           "(Yes = convert. No = read as is. Cancel = skip file.)";
}

// Settles a unit discrepancy found by the scan pass; false when the user
// cancels the load.
bool SettleUnits(AppState& state, Interaction& ui) {
    if (!state.UnitsSuspect) return true;
    if (state.FirstCommandLineFile) {
        (state.LoadKind == FileKind::Source ? state.SrcUnits : state.TgtUnits) = false;
        return true;
    }
    if (state.UnitConv == 'I') return true;
    state.UnitFactor = state.CurrentUnits ? 39.37 / 12 : 12 / 39.37;
    if (state.UnitConv != 'A') return true;
    switch (ui.AskUnits(UnitQuestion(state.LoadFileName, state.CurrentUnits))) {
    case UnitAnswer::Yes:
        return true;
    case UnitAnswer::No:
        state.UnitFactor = 1.0;
        return true;
    case UnitAnswer::Cancel:
        break;
    }
    return false;
}

void AskPrefixesToDiscard(AppState& state, Interaction& ui) {
    if (!state.PrefixFound) return;
    if (const auto boxText = ui.AskPrefixes(state.LoadFileName, state.PrefixList))
        state.DiscardPrefixes = ParseDiscardPrefixes(*boxText);
}

// Takes the points read into the system's list and records the file.
void AcceptLoadedFile(AppState& state) {
    if (!FilesLoaded(state) || state.ReportComputed) ReturnToSettingsMode(state);
    // WorkingPoints is not read again before the next load or report fills it anew.
    if (state.LoadKind == FileKind::Source) {
        state.SourcePoints = std::move(state.WorkingPoints);
        state.SourceFileNames.push_back(state.LoadFileName);
    } else {
        state.TargetPoints = std::move(state.WorkingPoints);
        state.TargetFileNames.push_back(state.LoadFileName);
    }
    EmptyList(state.WorkingPoints);
    BuildControlPoints(state);
}

// Examines the file (elevation units, point-number prefixes), settles what
// the examination asks, and reads its points into WorkingPoints; true when
// points were read. The file is examined and read in one pass, and read again
// only when the answers change how it is to be read.
bool ExamineAndRead(AppState& state, Interaction& ui) {
    std::string buffer;  // the file's bytes, read again for a second pass into the same memory
    if (!ReadBytes(state, ui, buffer)) return false;
    bool& multiShot = state.LoadKind == FileKind::Source ? state.SourceHasMultiShot : state.TargetHasMultiShot;
    const bool hadMultiShot = multiShot;
    const std::vector<std::string> discardBefore = state.DiscardPrefixes;

    // SDMS files are examined by their elevation lines rather than their
    // readings, in a pass of their own.
    const bool scanApart = state.CurrentFormat == CoordinateFormat::SdmsPoints;
    PassOutcome outcome = scanApart ? ScanPoints(state, ui, buffer)
                                    : ReadPoints(state, ui, PassKind::ScanAndRead, CountLines(buffer), buffer);
    if (!outcome.Finished) return false;
    if (!SettleUnits(state, ui)) {
        multiShot = hadMultiShot;
        return false;
    }
    AskPrefixesToDiscard(state, ui);
    if (scanApart || state.UnitFactor != 1.0 || state.DiscardPrefixes != discardBefore) {
        multiShot = hadMultiShot;
        if (!scanApart) PrepareWorkingPoints(state);  // the system's list again, without the points read
        if (!ReadBytes(state, ui, buffer)) return false;
        outcome = ReadPoints(state, ui, PassKind::Read, outcome.Taken, buffer);
    }
    return outcome.Stored;
}

}  // namespace

// A line detection reads: neither empty nor a "$" comment.
static bool IsDataLine(std::string_view line) {
    return !line.empty() && line[0] != '$';
}

// The file's bytes through the end of its first data line, or the whole file
// when it has none: all that detection needs of a large file.
static bool ReadThroughFirstDataLine(const std::string& fileName, std::string& bytes) {
    std::FILE* file = std::fopen(fileName.c_str(), "rb");
    if (file == nullptr) return false;
    constexpr std::size_t chunk = 1 << 16;
    std::size_t lineStart = 0;
    bool found = false;
    while (!found) {
        const std::size_t filled = bytes.size();
        bytes.resize(filled + chunk);
        const std::size_t n = std::fread(bytes.data() + filled, 1, chunk, file);
        bytes.resize(filled + n);
        if (n == 0) break;
        for (std::size_t lf; !found && (lf = bytes.find('\n', lineStart)) != std::string::npos; lineStart = lf + 1) {
            std::string_view line(bytes.data() + lineStart, lf - lineStart);
            if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
            found = IsDataLine(line);
        }
    }
    const bool failed = std::ferror(file) != 0;
    std::fclose(file);
    return !failed;
}

std::uint8_t DetectFormat(const std::string& fileName, char& geopakDelimiter) {
    std::string bytes;
    if (!ReadThroughFirstDataLine(fileName, bytes)) return CoordinateFormat::CannotOpen;
    LineReader lines(std::move(bytes));
    std::string_view line;
    bool read = false;
    while (lines.Next(line)) {
        read = true;
        if (IsDataLine(line)) break;
    }
    if (!read || !IsDataLine(line)) return CoordinateFormat::Unrecognized;
    return FormatOfDataLine(line, geopakDelimiter);
}

void LoadCoordinateFile(AppState& state, Interaction& ui) {
    state.CurrentUnits = state.LoadKind == FileKind::Source ? state.SrcUnits : state.TgtUnits;
    const auto& loaded = state.LoadKind == FileKind::Source ? state.SourceFileNames : state.TargetFileNames;
    if (std::find(loaded.begin(), loaded.end(), state.LoadFileName) != loaded.end()) return;

    state.CurrentFormat = DetectFormat(state.LoadFileName, state.GeopakDelimiter);
    if (state.CurrentFormat == CoordinateFormat::Unrecognized) {
        ShowLoadError(state, ui, "Unrecognized File Format in");
        return;
    }
    if (state.CurrentFormat == CoordinateFormat::CannotOpen) {
        ShowLoadError(state, ui, "Unable To Open Specified File:");
        return;
    }
    state.PrefixList.clear();
    EmptyList(state.WorkingPoints);
    if (state.LoadKind == FileKind::Skip) return;
    PrepareWorkingPoints(state);

    state.UnitFactor = 1.0;
    state.PrefixFound = false;
    state.UnitsSuspect = false;
    if (ExamineAndRead(state, ui)) AcceptLoadedFile(state);
}

}  // namespace qv
