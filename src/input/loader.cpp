// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: the Quorvel developers

#include "input/loader.h"

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <optional>

#include "core/file_format.h"
#include "core/file_io.h"
#include "core/line_reader.h"
#include "core/session.h"
#include "core/settings_mode.h"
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

InputFormat FormatOfDataLine(std::string_view line, char& geopakDelimiter) {
    if (line.size() >= 3 && line[2] == ':') return InputFormat::SdmsPoints;
    if (ContainsIgnoreCase(line, "Copyright")) return InputFormat::GeopakPrintPoints;
    if (line.find(',') == std::string_view::npos)
        return line.size() >= 80 && line[41] == '.' ? InputFormat::Column80 : InputFormat::Unrecognized;
    if (line.find(';') != std::string_view::npos) {
        geopakDelimiter = ';';
        return InputFormat::GeopakDelimitedSemicolon;
    }
    if (line.find('/') != std::string_view::npos) {
        geopakDelimiter = '/';
        return InputFormat::GeopakDelimitedSlash;
    }
    return InputFormat::CommaDelimited;
}

void ShowFileError(Interaction& ui, const char* message, const std::string& fileName) {
    ui.ShowError(std::string(message) + "\n" + fileName);
}

// The message of a file whose format needs a header that is missing; null
// when the format's reader went through the file.
const char* ReadWithFormatReader(InputFormat format, char geopakDelimiter, LineReader& lines, ReadPass& pass) {
    switch (format) {
    case InputFormat::CommaDelimited:
        ReadCommaDelimited(lines, pass);
        return nullptr;
    case InputFormat::GeopakDelimitedSemicolon:
    case InputFormat::GeopakDelimitedSlash:
        ReadGeopakDelimited(lines, geopakDelimiter, pass);
        return nullptr;
    case InputFormat::Column80:
        ReadColumn80(lines, pass);
        return nullptr;
    case InputFormat::GeopakPrintPoints: {
        PrintPointLayout layout;
        std::string firstPointLine;
        if (!FindPrintPointHeader(lines, layout, firstPointLine)) return "No Geopak Points Found in";
        ReadPrintPoints(lines, layout, std::move(firstPointLine), pass);
        return nullptr;
    }
    case InputFormat::SdmsPoints: {
        std::string acLine;
        if (!FindFirstSdmsRecord(lines, pass, acLine)) return "No SDMS AC: Code Found in";
        ReadSdmsPoints(lines, std::move(acLine), pass);
        return nullptr;
    }
    default:
        return "";
    }
}

// The system's list that a file of the kind goes to.
PointList& SystemList(Session& session, FileKind kind) {
    return kind == FileKind::Source ? session.SourcePoints : session.TargetPoints;
}
const PointList& SystemList(const Session& session, FileKind kind) {
    return kind == FileKind::Source ? session.SourcePoints : session.TargetPoints;
}

// Tells the interaction how far the file has been read each time the reading
// passes another mebibyte: at the speed files are read, often enough for a
// progress dialog to move smoothly and for a Cancel to stop the reading at once.
class ProgressTeller {
public:
    ProgressTeller(Interaction& ui, std::uint64_t fileSize) : ui_(ui), size_(fileSize) {}

    bool operator()(std::uint64_t bytesRead) {
        if (bytesRead / Step == last_ / Step) return true;
        last_ = bytesRead;
        return ui_.ContinueLoad(bytesRead, size_);
    }

private:
    static constexpr std::uint64_t Step = std::uint64_t{1} << 20;
    Interaction& ui_;
    std::uint64_t size_;
    std::uint64_t last_ = 0;  // how far the reading had come when last told
};

// The size of an open file; 0 when it is not a regular file (a pipe, a device).
std::uint64_t FileSize(std::FILE* file) {
    return RegularFileSize(file).value_or(0);
}

// A line detection reads: neither empty nor a "$" comment.
bool IsDataLine(std::string_view line) {
    return !line.empty() && line[0] != '$';
}

// Reads up to the first data line; false when there is none.
bool FindFirstDataLine(LineReader& lines, std::string_view& line) {
    while (lines.Next(line))
        if (IsDataLine(line)) return true;
    return false;
}

// The points a file may hold in the formats of a point on each line: as many
// as it has lines of the length of its first data line, and no more than it
// has lines of 16 bytes (a short first line says little of the others). The
// other formats give their points over several lines and expect none.
std::size_t ExpectedPoints(InputFormat format, std::uint64_t fileSize, std::size_t firstDataLineLength) {
    switch (format) {
    case InputFormat::CommaDelimited:
    case InputFormat::GeopakDelimitedSemicolon:
    case InputFormat::GeopakDelimitedSlash:
    case InputFormat::Column80:
        return static_cast<std::size_t>(fileSize / std::max<std::uint64_t>(firstDataLineLength + 1, 16));
    default:
        return 0;
    }
}

enum class PassEnd { Done, Failed, Stopped };

struct PassOutcome {
    PassEnd End = PassEnd::Failed;
    PassResult Result;
};

std::string UnitQuestion(const std::string& fileName, bool english) {
    const char* system = english ? "English" : "Metric";
    const char* from = UnitsName(!english);
    const char* to = UnitsName(english);
    return "The units in " + fileName + "\nmay not match the specified " + system + " units.\n\n" +
           "Convert this file's coordinates from " + from + " to " + to + "?\n" +
           "(Yes = convert. No = read as is. Cancel = skip file.)";
}

// One load of a file: reads the state, asks the user, and builds the loaded
// file apart from the state.
class FileLoader {
public:
    FileLoader(const LoadRoom& room, Interaction& ui) : room_(room), ui_(ui) {
        file_.FileName = room.request.LoadFileName;
        file_.Kind = room.request.LoadKind;
        file_.GeopakDelimiter = room.session.GeopakDelimiter;
        file_.DiscardPrefixes = room.session.DiscardPrefixes;
        file_.CommaNorthingFirst = room.request.LoadCommaNorthingFirst.value_or(room.options.CommaNorthingFirst);
    }

    // Detects the format and examines the file, reading it too where it can;
    // then settles what the examination asks and reads the points.
    LoadOutcome Run() {
        PassOutcome examined;
        if (const std::optional<LoadOutcome> ended = Examine(examined)) return *ended;
        return SettleAndRead(std::move(examined));
    }

    LoadedFile Take() { return std::move(file_); }

private:
    bool EnglishSystem() const { return file_.Kind == FileKind::Source ? room_.options.SrcUnits : room_.options.TgtUnits; }

    // The messages of files that cannot be opened or recognised, or hold no
    // valid point, are not shown for files named on the command line.
    void ShowLoadError(const char* message) {
        if (!room_.request.FromCommandLine) ShowFileError(ui_, message, file_.FileName);
    }

    LoadOutcome CannotOpen() {
        ShowLoadError("Unable To Open Specified File:");
        return LoadOutcome::Failed;
    }

    PassSettings SettingsOfPass() const {
        return {room_.decimalSeparator, EnglishSystem(), file_.CommaNorthingFirst,
                MergeSettings{file_.DiscardPrefixes, unitFactor_, room_.options.SortByPN, file_.Format, expectedPoints_}};
    }

    // One pass of the format's reader over the lines. A pass that reads
    // merges into what the file adds to the system's list. Failed when the
    // file cannot be read or has no points where the format needs a header
    // (the user has been told); Stopped, silently, when the user stops the load.
    PassOutcome RunPass(LineReader& lines, PassKind kind) {
        PassOutcome outcome;
        ReadPass pass(SettingsOfPass(), kind, SystemList(room_.session, file_.Kind));
        const char* missingHeader = ReadWithFormatReader(file_.Format, file_.GeopakDelimiter, lines, pass);
        outcome.Result = pass.Finish();
        if (lines.Stopped()) {
            outcome.End = PassEnd::Stopped;
            return outcome;
        }
        // A file whose reading failed is told as such, not as one without a header.
        if (lines.Failed()) {
            CannotOpen();
            return outcome;
        }
        outcome.End = missingHeader ? PassEnd::Failed : PassEnd::Done;
        if (missingHeader && *missingHeader) ShowFileError(ui_, missingHeader, file_.FileName);
        return outcome;
    }

    // A pass over the file opened afresh.
    PassOutcome RunPassAnew(PassKind kind) {
        const OpenFile file = OpenForReading(file_.FileName);
        if (!file) {
            CannotOpen();
            return {};
        }
        LineReader lines(file.get(), ProgressTeller(ui_, FileSize(file.get())));
        return RunPass(lines, kind);
    }

    // Settles a unit discrepancy found by the scan; false when the user
    // cancels the load.
    bool SettleUnits(bool unitsSuspect) {
        if (!unitsSuspect) return true;
        if (room_.request.FirstCommandLineFile) {
            file_.SystemTurnsMetric = true;
            return true;
        }
        if (room_.options.UnitConv == UnitConversion::Never) return true;
        unitFactor_ = UnitFactorInto(EnglishSystem());
        if (room_.options.UnitConv != UnitConversion::Ask) return true;
        switch (ui_.AskUnits(UnitQuestion(file_.FileName, EnglishSystem()))) {
        case UnitAnswer::Yes:
            file_.ConvertUnits = true;
            return true;
        case UnitAnswer::No:
            file_.ConvertUnits = false;
            unitFactor_ = 1.0;
            return true;
        case UnitAnswer::Cancel:
            break;
        }
        return false;
    }

    void AskPrefixesToDiscard(const std::vector<std::string>& prefixes) {
        if (prefixes.empty()) return;
        if (const auto boxText = ui_.AskPrefixes(file_.FileName, prefixes))
            file_.DiscardPrefixes = ParseDiscardPrefixes(*boxText);
    }

    static LoadOutcome Outcome(PassEnd end) {
        return end == PassEnd::Stopped ? LoadOutcome::Cancelled : LoadOutcome::Failed;
    }

    // Opens the file, detects its format on the first pass's reading and
    // examines it (elevation units, point-number prefixes) in that pass, which
    // also reads the points; SDMS files are examined by their elevation lines
    // rather than their readings, in a pass of their own. The outcome when the
    // load ends here. The file is closed before any question is asked, so that
    // it is not held open while the user answers (Windows would keep others
    // from replacing or removing it meanwhile).
    std::optional<LoadOutcome> Examine(PassOutcome& examined) {
        const OpenFile file = OpenForReading(file_.FileName);
        if (!file) return CannotOpen();
        const std::uint64_t size = FileSize(file.get());
        LineReader lines(file.get(), ProgressTeller(ui_, size));
        std::string_view line;
        const bool found = FindFirstDataLine(lines, line);
        if (lines.Stopped()) return LoadOutcome::Cancelled;
        if (lines.Failed()) return CannotOpen();
        file_.Format = found ? FormatOfDataLine(line, file_.GeopakDelimiter) : InputFormat::Unrecognized;
        if (file_.Format == InputFormat::Unrecognized) {
            ShowLoadError("Unrecognized File Format in");
            return LoadOutcome::Failed;
        }
        if (file_.Kind == FileKind::Skip) return LoadOutcome::NotLoaded;
        expectedPoints_ = ExpectedPoints(file_.Format, size, line.size());
        if (!lines.Restart()) return CannotOpen();
        examined = RunPass(lines, ScanApart() ? PassKind::Scan : PassKind::ScanAndRead);
        if (examined.End != PassEnd::Done) return Outcome(examined.End);
        return std::nullopt;
    }

    bool ScanApart() const { return file_.Format == InputFormat::SdmsPoints; }

    // Settles what the examination asks and takes the points it read, reading
    // the file again only when the answers change how it is to be read.
    LoadOutcome SettleAndRead(PassOutcome outcome) {
        if (!SettleUnits(outcome.Result.UnitsSuspect)) return LoadOutcome::NotLoaded;
        AskPrefixesToDiscard(outcome.Result.Prefixes);
        if (ScanApart() || unitFactor_ != 1.0 || file_.DiscardPrefixes != room_.session.DiscardPrefixes) {
            outcome = RunPassAnew(PassKind::Read);
            if (outcome.End != PassEnd::Done) return Outcome(outcome.End);
        }
        PassResult& result = outcome.Result;
        if (result.Merged == 0) {
            ShowLoadError("No Valid Points Found in");
            return LoadOutcome::Failed;
        }
        const int pointsAdded = result.Addition.NewPoints();
        file_.Counts = {pointsAdded, result.Merged - static_cast<std::size_t>(pointsAdded), result.Taken - result.Merged};
        file_.HalfPositioned = std::move(result.HalfPositioned);
        file_.MultiShot = result.MultiShot;
        file_.Points = std::move(result.Addition);
        return LoadOutcome::Loaded;
    }

    const LoadRoom& room_;
    Interaction& ui_;
    LoadedFile file_;
    double unitFactor_ = 1.0;
    std::size_t expectedPoints_ = 0;
};

// A first file of a system fixes the folders, names and format that follow from it.
void PrepareSystem(const Surroundings& surroundings, Session& session, const LoadedFile& file) {
    if (SystemList(session, file.Kind).Count() != 0) return;
    if (file.Kind == FileKind::Source) {
        session.InputFolder = ParentFolder(file.FileName);
        session.DefaultReportFileName = session.InputFolder + "/Quorvel" + FormatMmDdYy(surroundings.Today) + ".txt";
        session.FirstSourceFormat = file.Format;
    } else if (session.InputFolder.empty()) {
        session.InputFolder = ParentFolder(file.FileName);
    }
}

}  // namespace

// Detection reads the file only up to its first data line.
InputFormat DetectFormat(const std::string& fileName, char& geopakDelimiter) {
    const OpenFile file = OpenForReading(fileName);
    if (!file) return InputFormat::CannotOpen;
    LineReader lines(file.get());
    std::string_view line;
    const bool found = FindFirstDataLine(lines, line);
    if (lines.Failed()) return InputFormat::CannotOpen;
    return found ? FormatOfDataLine(line, geopakDelimiter) : InputFormat::Unrecognized;
}

FileLoad ReadCoordinateFile(const LoadRoom& room, Interaction& ui) {
    const Session& session = room.session;
    const LoadRequest& request = room.request;
    const auto& loaded = request.LoadKind == FileKind::Source ? session.SourceFileNames : session.TargetFileNames;
    if (std::find(loaded.begin(), loaded.end(), request.LoadFileName) != loaded.end()) return {};
    FileLoader loader(room, ui);
    FileLoad load;
    load.Outcome = loader.Run();
    if (load.Outcome == LoadOutcome::Loaded) load.File = loader.Take();
    return load;
}

void CommitLoad(const Surroundings& surroundings, Options& options, Session& session, ReportBuild& report, LoadedFile file) {
    session.LastLoadFormat = file.Format;
    session.Inputs.push_back({file.FileName, file.Kind,
                              {file.Format == InputFormat::CommaDelimited ? std::optional<bool>(file.CommaNorthingFirst)
                                                                          : std::nullopt,
                               file.DiscardPrefixes, file.ConvertUnits}});
    session.GeopakDelimiter = file.GeopakDelimiter;
    session.DiscardPrefixes = std::move(file.DiscardPrefixes);
    if (file.SystemTurnsMetric) (file.Kind == FileKind::Source ? options.SrcUnits : options.TgtUnits) = false;
    PrepareSystem(surroundings, session, file);
    session.LastLoad = file.Counts;
    session.LastLoadCommaNorthingFirst = file.CommaNorthingFirst;
    session.LastLoadHalfPositioned = std::move(file.HalfPositioned);
    if (LoadReturnsToSettingsMode(session, report)) ReturnToSettingsMode(session, report);
    AddToList(SystemList(session, file.Kind), std::move(file.Points));
    if (file.Kind == FileKind::Source) {
        session.SourceHasMultiShot = session.SourceHasMultiShot || file.MultiShot;
        session.SourceFileNames.push_back(std::move(file.FileName));
    } else {
        session.TargetHasMultiShot = session.TargetHasMultiShot || file.MultiShot;
        session.TargetFileNames.push_back(std::move(file.FileName));
    }
    BuildControlPoints(session);
}

LoadOutcome LoadCoordinateFile(const Surroundings& surroundings, Options& options, Session& session, ReportBuild& report,
                               const LoadRequest& request, Interaction& ui) {
    FileLoad load = ReadCoordinateFile({request, options, session, surroundings.DecimalSeparator}, ui);
    if (load.Outcome == LoadOutcome::Loaded) CommitLoad(surroundings, options, session, report, std::move(load.File));
    return load.Outcome;
}

}  // namespace qv
