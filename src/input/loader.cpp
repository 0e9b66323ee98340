#include "input/loader.h"

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <tuple>

#include "core/coordinate_format.h"
#include "core/file_io.h"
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

// The messages of files that cannot be opened or recognised, or hold no valid
// point, are not shown for files named on the command line.
void ShowLoadError(const AppState& state, Interaction& ui, const char* message) {
    if (!state.FromCommandLine) ShowFileError(ui, message, state.LoadFileName);
}

// The message of a file whose format needs a header that is missing; null
// when the format's reader went through the file.
const char* ReadWithFormatReader(AppState& state, LineReader& lines, ReadPass& pass) {
    switch (state.CurrentFormat) {
    case CoordinateFormat::CommaDelimited:
        ReadCommaDelimited(lines, pass);
        return nullptr;
    case CoordinateFormat::GeopakDelimitedSemicolon:
    case CoordinateFormat::GeopakDelimitedSlash:
        ReadGeopakDelimited(lines, state.GeopakDelimiter, pass);
        return nullptr;
    case CoordinateFormat::Column80:
        ReadColumn80(lines, pass);
        return nullptr;
    case CoordinateFormat::GeopakPrintPoints: {
        PrintPointLayout layout;
        std::string firstPointLine;
        if (!FindPrintPointHeader(lines, layout, firstPointLine)) return "No Geopak Points Found in";
        ReadPrintPoints(lines, layout, std::move(firstPointLine), pass);
        return nullptr;
    }
    case CoordinateFormat::SdmsPoints: {
        std::string acLine;
        if (!FindFirstSdmsRecord(lines, pass, acLine)) return "No SDMS AC: Code Found in";
        ReadSdmsPoints(lines, std::move(acLine), pass);
        return nullptr;
    }
    default:
        return "";
    }
}

// The system's list that the file being loaded goes to.
PointList& SystemList(AppState& state) {
    return state.LoadKind == FileKind::Source ? state.SourcePoints : state.TargetPoints;
}

// Tells the interaction how far the file has been read: each time another
// 32nd of the file, and at least 32 MiB, has been read, which is a few times
// a second at the speed files are read.
class ProgressTeller {
public:
    ProgressTeller(Interaction& ui, std::FILE* file) : ui_(ui) {
        size_ = RegularFileSize(file).value_or(0);
        step_ = std::max<std::uint64_t>(size_ / 32, std::uint64_t{32} << 20);
        next_ = step_;
    }

    bool operator()(std::uint64_t bytesRead) {
        if (bytesRead < next_) return true;
        next_ = bytesRead + step_;
        return ui_.ContinueLoad(bytesRead, size_);
    }

private:
    Interaction& ui_;
    std::uint64_t size_ = 0;
    std::uint64_t step_ = 0;
    std::uint64_t next_ = 0;
};

// A copy of the system's list with room for as many new points as the file
// has data lines, made at once so that the list is not moved while it grows;
// the file is left at its start. Room that is never filled is never touched,
// so it takes no memory, and the list gives it back when the load is done.
PointList ListWithRoom(AppState& state, std::FILE* file) {
    const std::size_t dataLines = CountDataLines(file);
    std::rewind(file);
    const PointList& system = SystemList(state);
    PointList list;
    list.Records.reserve(system.Records.size() + dataLines);
    list.Records.assign(system.Records.begin(), system.Records.end());
    return list;
}

// A list keeps no large room beyond its points after a load.
void GiveBackRoom(PointList& list) {
    const std::size_t size = list.Records.size();
    if (list.Records.capacity() - size > size / 4 + 64) list.Records.shrink_to_fit();
}

enum class PassEnd { Done, Failed, Stopped };

struct PassOutcome {
    PassEnd End = PassEnd::Failed;
    PassResult Result;
};

// One pass of the format's reader over the file, opened afresh. A pass that
// reads merges into a copy of the system's list. Failed when the file cannot
// be read or has no points where the format needs a header (the user has
// been told); Stopped, silently, when the user stops the load.
PassOutcome RunPass(AppState& state, Interaction& ui, PassKind kind) {
    PassOutcome outcome;
    const OpenFile file = OpenForReading(state.LoadFileName);
    if (!file) {
        ShowLoadError(state, ui, "Unable To Open Specified File:");
        return outcome;
    }
    ReadPass pass(PassSettingsOf(state), kind, kind == PassKind::Scan ? PointList() : ListWithRoom(state, file.get()));
    LineReader lines(file.get(), ProgressTeller(ui, file.get()));
    const char* missingHeader = ReadWithFormatReader(state, lines, pass);
    outcome.Result = pass.Finish();
    if (lines.Stopped()) {
        outcome.End = PassEnd::Stopped;
        return outcome;
    }
    // A file whose reading failed is told as such, not as one without a header.
    if (lines.Failed()) {
        ShowLoadError(state, ui, "Unable To Open Specified File:");
        return outcome;
    }
    outcome.End = missingHeader ? PassEnd::Failed : PassEnd::Done;
    if (missingHeader && *missingHeader) ShowFileError(ui, missingHeader, state.LoadFileName);
    return outcome;
}

// A first file of a system fixes the folders, names and format that follow from it.
void PrepareSystem(AppState& state) {
    if (SystemList(state).Count() != 0) return;
    EmptyList(SystemList(state));
    if (state.LoadKind == FileKind::Source) {
        state.InputFolder = ParentFolder(state.LoadFileName);
        state.DefaultReportFileName = state.InputFolder + "/Quorvel" + FormatMmDdYy(state.Today) + ".txt";
        state.FirstSourceFormat = state.CurrentFormat;
    } else if (state.InputFolder.empty()) {
        state.InputFolder = ParentFolder(state.LoadFileName);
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
void AcceptLoadedFile(AppState& state, PassResult& result) {
    const int pointsAdded = result.Points.Count() - SystemList(state).Count();
    state.LastLoad = {pointsAdded, result.Merged - static_cast<std::size_t>(pointsAdded), result.Taken - result.Merged};
    if (!FilesLoaded(state) || state.ReportComputed) ReturnToSettingsMode(state);
    // WorkingPoints is not read again before the next load fills it anew.
    state.WorkingPoints = std::move(result.Points);
    GiveBackRoom(state.WorkingPoints);
    SystemList(state) = std::move(state.WorkingPoints);
    EmptyList(state.WorkingPoints);
    if (state.LoadKind == FileKind::Source) {
        state.SourceHasMultiShot = state.SourceHasMultiShot || result.MultiShot;
        state.SourceFileNames.push_back(state.LoadFileName);
    } else {
        state.TargetHasMultiShot = state.TargetHasMultiShot || result.MultiShot;
        state.TargetFileNames.push_back(state.LoadFileName);
    }
    BuildControlPoints(state);
}

LoadOutcome Outcome(PassEnd end) {
    return end == PassEnd::Stopped ? LoadOutcome::Cancelled : LoadOutcome::NotLoaded;
}

// Examines the file (elevation units, point-number prefixes), settles what
// the examination asks, reads its points and takes them into the system's
// list. The file is examined and read in one pass, and read again only when
// the answers change how it is to be read. SDMS files are examined by their
// elevation lines rather than their readings, in a pass of their own.
LoadOutcome ExamineAndRead(AppState& state, Interaction& ui) {
    const std::vector<std::string> discardBefore = state.DiscardPrefixes;
    const bool scanApart = state.CurrentFormat == CoordinateFormat::SdmsPoints;
    PassOutcome outcome = RunPass(state, ui, scanApart ? PassKind::Scan : PassKind::ScanAndRead);
    if (outcome.End != PassEnd::Done) return Outcome(outcome.End);
    TakeScanFindings(state, outcome.Result);
    if (!SettleUnits(state, ui)) return LoadOutcome::NotLoaded;
    AskPrefixesToDiscard(state, ui);
    if (scanApart || state.UnitFactor != 1.0 || state.DiscardPrefixes != discardBefore) {
        outcome = RunPass(state, ui, PassKind::Read);
        if (outcome.End != PassEnd::Done) return Outcome(outcome.End);
    }
    if (outcome.Result.Merged == 0) {
        ShowLoadError(state, ui, "No Valid Points Found in");
        return LoadOutcome::NotLoaded;
    }
    AcceptLoadedFile(state, outcome.Result);
    return LoadOutcome::Loaded;
}

// What a load may change before its points are taken, so that a stopped
// load can put it back.
auto FieldsALoadChanges(AppState& state) {
    return std::tie(state.CurrentFormat, state.FirstSourceFormat, state.GeopakDelimiter, state.InputFolder,
                    state.DefaultReportFileName, state.UnitFactor, state.UnitsSuspect, state.PrefixFound,
                    state.PrefixList, state.DiscardPrefixes, state.SrcUnits, state.TgtUnits);
}

// The values behind a tuple of references.
template <typename... T>
std::tuple<T...> ValuesOf(const std::tuple<T&...>& fields) {
    return fields;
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

LoadOutcome LoadCoordinateFile(AppState& state, Interaction& ui) {
    state.CurrentUnits = state.LoadKind == FileKind::Source ? state.SrcUnits : state.TgtUnits;
    const auto& loaded = state.LoadKind == FileKind::Source ? state.SourceFileNames : state.TargetFileNames;
    if (std::find(loaded.begin(), loaded.end(), state.LoadFileName) != loaded.end()) return LoadOutcome::NotLoaded;

    const auto before = ValuesOf(FieldsALoadChanges(state));
    state.CurrentFormat = DetectFormat(state.LoadFileName, state.GeopakDelimiter);
    if (state.CurrentFormat == CoordinateFormat::Unrecognized) {
        ShowLoadError(state, ui, "Unrecognized File Format in");
        return LoadOutcome::NotLoaded;
    }
    if (state.CurrentFormat == CoordinateFormat::CannotOpen) {
        ShowLoadError(state, ui, "Unable To Open Specified File:");
        return LoadOutcome::NotLoaded;
    }
    state.PrefixList.clear();
    EmptyList(state.WorkingPoints);
    if (state.LoadKind == FileKind::Skip) return LoadOutcome::NotLoaded;
    PrepareSystem(state);

    state.UnitFactor = 1.0;
    state.PrefixFound = false;
    state.UnitsSuspect = false;
    const LoadOutcome outcome = ExamineAndRead(state, ui);
    if (outcome == LoadOutcome::Cancelled) FieldsALoadChanges(state) = before;
    return outcome;
}

}  // namespace qv
