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
    ui.ShowError(std::string(message) + "\n" + fileName);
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

// The file being loaded, opened for a pass; empty (the user has been told)
// when it cannot be opened.
OpenFile OpenLoadFile(AppState& state, Interaction& ui) {
    OpenFile file = OpenForReading(state.LoadFileName);
    if (!file) ShowLoadError(state, ui, "Unable To Open Specified File:");
    return file;
}

struct PassOutcome {
    bool Finished = false;  // the reader went through the file
    bool Stored = false;    // at least one reading was merged
    std::size_t Taken = 0;  // readings handed to the pass
};

// One pass of the format's reader over a freshly opened file. Not Finished
// when the load stops (the file cannot be read, or has no points where the
// format needs a header); the user has been told.
PassOutcome RunPass(AppState& state, Interaction& ui, ReadPass& pass, std::FILE* file) {
    LineReader lines(file);
    PassOutcome outcome;
    outcome.Finished = ReadWithFormatReader(state, ui, lines, pass);
    pass.Finish();
    if (lines.Failed()) {
        ShowLoadError(state, ui, "Unable To Open Specified File:");
        outcome.Finished = false;
    }
    outcome.Stored = outcome.Finished && pass.Stored();
    outcome.Taken = pass.Taken();
    return outcome;
}

// A pass that reads into WorkingPoints, with room for that many new points:
// it spares the list repeated moves, and the memory is made ready on another
// thread while the pass fills it. The pass takes its own memory first, as
// mapping memory waits while memory is being made ready.
PassOutcome ReadPoints(AppState& state, Interaction& ui, PassKind kind, std::size_t readings, std::FILE* file) {
    auto& records = state.WorkingPoints.Records;
    if (records.capacity() < records.size() + readings) records.reserve(records.size() + readings);
    ReadPass pass(state, kind);
    const BackgroundPrefault prefault(records.data() + records.size(), readings * sizeof(PointRecord));
    return RunPass(state, ui, pass, file);
}

// Prepares WorkingPoints as a copy of the system's list; a first file of a
// system also fixes the folders, names and format that follow from it.
void PrepareWorkingPoints(AppState& state) {
    if (state.LoadKind == FileKind::Source) {
        if (state.SourcePoints.Count() == 0) {
            state.InputFolder = ParentFolder(state.LoadFileName);
            state.DefaultReportFileName = state.InputFolder + "/Quorvel" + FormatMmDdYy(state.Today) + ".txt";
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
    return "The units in " + fileName + "\nmay not match the specified " + system + " units.\n\n" +
           "Convert this file's coordinates from " + from + " to " + to + "?\n" +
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
    if (state.UnitConv == UnitConversion::Never) return true;
    state.UnitFactor = state.CurrentUnits ? 39.37 / 12 : 12 / 39.37;
    if (state.UnitConv != UnitConversion::Ask) return true;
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
    bool& multiShot = state.LoadKind == FileKind::Source ? state.SourceHasMultiShot : state.TargetHasMultiShot;
    const bool hadMultiShot = multiShot;
    // A pass whose points are not kept leaves the flag as it was.
    const auto dropPass = [&] {
        multiShot = hadMultiShot;
        return false;
    };
    OpenFile file = OpenLoadFile(state, ui);
    if (!file) return false;
    const std::vector<std::string> discardBefore = state.DiscardPrefixes;

    // Listings give a point several lines, so their line count would reserve
    // room for several times their points: they are examined in a pass of
    // their own (SDMS files by their elevation lines rather than readings).
    constexpr std::uint8_t listings = CoordinateFormat::SdmsPoints | CoordinateFormat::GeopakPrintPoints;
    const bool scanApart = (state.CurrentFormat & listings) != 0;
    PassOutcome outcome;
    if (scanApart) {
        ReadPass scan(state, PassKind::Scan);
        outcome = RunPass(state, ui, scan, file.get());
    } else {
        // Every line may be a new point.
        const std::size_t lines = CountLines(file.get());
        std::rewind(file.get());
        outcome = ReadPoints(state, ui, PassKind::ScanAndRead, lines, file.get());
    }
    if (!outcome.Finished || !SettleUnits(state, ui)) return dropPass();
    AskPrefixesToDiscard(state, ui);
    if (scanApart || state.UnitFactor != 1.0 || state.DiscardPrefixes != discardBefore) {
        dropPass();
        if (!scanApart) PrepareWorkingPoints(state);  // the system's list again, without the points read
        file = OpenLoadFile(state, ui);  // the file as it is now, as for every pass
        if (!file) return false;
        outcome = ReadPoints(state, ui, PassKind::Read, outcome.Taken, file.get());
    }
    if (!outcome.Stored) return dropPass();
    return true;
}

}  // namespace

// A line detection reads: neither empty nor a "$" comment.
static bool IsDataLine(std::string_view line) {
    return !line.empty() && line[0] != '$';
}

// Detection reads the file only up to its first data line.
std::uint8_t DetectFormat(const std::string& fileName, char& geopakDelimiter) {
    const OpenFile file = OpenForReading(fileName);
    if (!file) return CoordinateFormat::CannotOpen;
    LineReader lines(file.get());
    std::string_view line;
    bool found = false;
    while (!found && lines.Next(line)) found = IsDataLine(line);
    if (lines.Failed()) return CoordinateFormat::CannotOpen;
    return found ? FormatOfDataLine(line, geopakDelimiter) : CoordinateFormat::Unrecognized;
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
