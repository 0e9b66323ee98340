// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: the Quorvel developers

#include "cli/batch_job.h"

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <future>
#include <optional>
#include <ostream>
#include <unistd.h>

#include "cli/batch_interaction.h"
#include "cli/list_points.h"
#include "core/app_state.h"
#include "core/file_format.h"
#include "core/file_io.h"
#include "core/memory_file.h"
#include "core/number_format.h"
#include "core/report_decimals.h"
#include "core/session.h"
#include "core/settings.h"
#include "core/startup.h"
#include "export/export_driver.h"
#include "export/export_losses.h"
#include "export/results_json.h"
#include "input/load_summary.h"
#include "input/loader.h"
#include "input/merge_spread.h"
#include "input/prefixes.h"
#include "job/job_file.h"
#include "job/job_state.h"
#include "report/apply_saved_transformation.h"
#include "report/apply_transformation.h"
#include "report/compute_report.h"
#include "report/report_file.h"
#include "transform/blunder_gate.h"
#include "transform/closure_gate.h"
#include "transform/control_points.h"
#include "transform/coverage.h"
#include "transform/fit_sentence.h"
#include "transform/snooping.h"
#include "transform/transformation_file.h"

namespace qv::batch {
namespace {

// The report decimals of the command line, or those the options give for
// the units as given (a job's own unless the command line gives units).
void ChooseReportDecimals(AppState& state, const BatchOptions& o) {
    if (!o.Job || o.SourceEnglish || o.TargetEnglish) DefaultDecimalsFollowSystemUnits(state.options);
    const ReportDecimals decimals = OptionReportDecimals(state.options);
    state.report.HDecimals = o.HDecimals.value_or(decimals.Horizontal);
    state.report.VDecimals = o.VDecimals.value_or(decimals.Vertical);
}

// Options given on the command line win over the settings file.
void ApplyOptions(AppState& state, const BatchOptions& o) {
    state.options.SrcUnits = o.SourceEnglish.value_or(state.options.SrcUnits);
    state.options.TgtUnits = o.TargetEnglish.value_or(state.options.TgtUnits);
    if (o.InputOrder) state.options.SortByPN = false;
    state.options.CommaNorthingFirst = o.CommaNorthingFirst.value_or(state.options.CommaNorthingFirst);
    if (o.DiscardPrefixes) state.session.DiscardPrefixes = ParseDiscardPrefixes(*o.DiscardPrefixes);
    state.options.AppendTo = state.options.AppendTo || o.Append;
    state.options.ExpCntrl = state.options.ExpCntrl || o.IncludeControl;
    if (o.ExportDecimals) {
        state.outputs.ExportDecimalsFixed = true;
        state.outputs.ExportDecimals = *o.ExportDecimals;
    }
    state.report.Pages.Wanted = !o.NoReport;
    state.setup.QualityAppendix = state.setup.QualityAppendix || o.QualityAppendix;
    state.setup.PointErrors = state.setup.PointErrors || o.PointErrors;
    if (o.Sigma) state.setup.FitTests.Sigma = o.Sigma;
    if (o.Alpha) state.setup.FitTests.Alpha = *o.Alpha;
    ChooseReportDecimals(state, o);
}

// Whether the command line asks about the point tests.
bool TestsAsked(const BatchOptions& o) {
    return o.Sigma || o.Alpha || o.Snoop || o.FailOnSuspect || o.QualityAppendix;
}

// After the solve: the plausibility warnings on the method applied, which
// flag a likely wrong result, the transformed points outside the area of the
// control, and the sentence on its point tests when the command line asks
// about them.
void TellFit(const AppState& state, BatchInteraction& ui, const BatchOptions& o) {
    for (const std::string& warning : state.analysis.Of(state.setup.TransformMethod).Warnings) ui.Note(warning);
    const VerticalFit& vertical = state.analysis.Vertical;
    if (vertical.model != VerticalModel::None && !vertical.available)
        ui.Note("The vertical model is unavailable: " + vertical.unavailableReason);
    for (const std::string& warning : vertical.warnings) ui.Note(warning);
    if (const std::string coverage = CoverageWarning(CoverageOf(state.session, state.setup, state.analysis)); !coverage.empty()) ui.Note(coverage);
    if (TestsAsked(o)) ui.Summary(FitSentence(state.session, state.analysis, state.setup.TransformMethod));
}

// Disables the likely blunders one after the other, telling each and why
// the search failed when it did.
void Snoop(AppState& state, BatchInteraction& ui) {
    state.search = SnoopBlunders(state.session, state.setup, state.analysis, state.setup.TransformMethod);
    for (const SnoopStep& step : state.search->Steps) ui.Note(SnoopStepText(step));
    if (const std::string failure = SearchFailure(*state.search); !failure.empty()) ui.Note(failure);
}

// The report names the file loaded from standard input so.
void NameLastFileStandardInput(AppState& state, FileKind kind) {
    (kind == FileKind::Source ? state.session.SourceFileNames : state.session.TargetFileNames).back() = StandardInputName;
}

// The order --comma-order-of gives the file, as the command line names it; none when it gives none.
std::optional<bool> FileCommaOrder(const BatchOptions& o, const std::string& given) {
    for (const auto& [file, northingFirst] : o.FileCommaOrders)
        if (file == given) return northingFirst;
    return std::nullopt;
}

// Loads the files one after the other as the desktop program would, each
// comma file in the order given for it or else --comma-order's, and
// tells what each gave, the common points left without a position, readings
// with one of X and Y 0, and whether readings it merged lie too far apart;
// false when the loader told of a failure (a file that yields no points is
// one), followed by the system's reason when there is one.
// "-" stands for the copy of standard input.
bool LoadFiles(AppState& state, BatchInteraction& ui, const BatchOptions& o, FileKind kind,
               const std::string& standardInput) {
    const std::vector<std::string>& names = kind == FileKind::Source ? o.Sources : o.Targets;
    for (const std::string& given : names) {
        const std::string& name = given == StandardStream ? standardInput : given;
        state.request.LoadFileName = name;
        state.request.LoadKind = kind;
        state.request.LoadCommaNorthingFirst = FileCommaOrder(o, given);
        const MergeSpreadCheck spreadCheck(state.session, kind);
        const LoadOutcome outcome = LoadCoordinateFile(state.surroundings, state.options, state.session, state.report, state.request, ui);
        state.request.LoadCommaNorthingFirst.reset();
        if (outcome == LoadOutcome::Failed) {
            if (const std::string reason = ReadFailureReason(name); !reason.empty()) ui.Tell(reason);
            return false;
        }
        if (outcome != LoadOutcome::Loaded) continue;
        if (given == StandardStream) NameLastFileStandardInput(state, kind);
        ui.Summary(LoadSummary(given == StandardStream ? StandardInputName : given, state.session.LastLoadFormat,
                               state.session.LastLoadCommaNorthingFirst, state.session.LastLoad));
        for (const std::string& line : WithoutPositionNotes(state.session)) ui.Note(line);
        for (const std::string& line : HalfPositionedWarnings(state.session.LastLoadHalfPositioned)) ui.Note(line);
        const std::vector<std::string> warning = spreadCheck.WarningLines(state.options, state.session);
        for (const std::string& line : warning) ui.Note(line);
        KeepLoadWarning(state.session, warning);
    }
    return true;
}

// Reads standard input whole, once, into a file in memory when a file is
// named "-", so that the loader can read it twice (a pipe too); false (the
// user told) when it cannot be read.
bool ReadStandardInputWhenNamed(MemoryFile& input, BatchInteraction& ui, const BatchOptions& o) {
    for (const auto* names : {&o.Sources, &o.Targets}) {
        if (std::find(names->begin(), names->end(), StandardStream) == names->end()) continue;
        if (!input.Name().empty() && input.FillFrom(STDIN_FILENO)) {
            ui.NameStandardInput(input.Name());
            return true;
        }
        ui.Fail(WithSystemReason(std::string("Unable To Open Specified File:\n") + StandardInputName, errno));
        return false;
    }
    return true;
}

bool ApplyControlChoices(AppState& state, BatchInteraction& ui, const BatchOptions& o) {
    for (const std::string& pn : o.Disable) {
        const int n = ControlPointNumbered(state.session, pn);
        if (n == 0) {
            ui.ShowError("No common control point " + pn + " to disable.");
            return false;
        }
        DisableControlPoint(state.session, n);
    }
    for (const auto& [pn, weight] : o.Weights) {
        const int n = ControlPointNumbered(state.session, pn);
        if (n == 0) {
            ui.ShowError("No common control point " + pn + " to weight.");
            return false;
        }
        SetControlPointWeight(state.session, state.surroundings.DecimalSeparator, n, weight);
    }
    for (const std::string& pn : o.VerticalDisable) {
        const int n = VerticalPairNumbered(state.session, pn);
        if (n == 0) {
            ui.ShowError("No vertical control point " + pn + " to take out of use.");
            return false;
        }
        SetVerticalUse(state.session, n, false);
    }
    for (const auto& [pn, weight] : o.VerticalWeights) {
        const int n = VerticalPairNumbered(state.session, pn);
        if (n == 0) {
            ui.ShowError("No vertical control point " + pn + " to weight.");
            return false;
        }
        SetVerticalWeight(state.session, state.surroundings.DecimalSeparator, n, weight);
    }
    if (o.Vertical) state.setup.Vertical = *o.Vertical;
    if (o.VerticalSigma) state.setup.VerticalSigma = o.VerticalSigma;
    state.setup.UseWeights = state.setup.UseWeights || !o.Weights.empty();
    state.setup.TransformControlPoints = state.setup.TransformControlPoints || o.TransformControl;
    if (o.Method != 0 || state.setup.TransformMethod == TransformKind::None)
        state.setup.TransformMethod = o.Method == 4 ? TransformKind::Four : TransformKind::Six;
    return true;
}

// The export format: the command line's, else the settings file's; 0 when neither names one.
int ExportFormatCode(const AppState& state, const BatchOptions& o) {
    if (o.Format) return ExportFormatCodeOfName(*o.Format);
    return ExportFormatCodeOfIndex(state.options.ExpFType);
}

// Writes the rest of the report where the command line names: into the
// report file being written, which it completes, or whole to out when there
// is none; "" on success, else the message.
std::string WriteReport(std::string_view reportText, ReportFileWrite* reportFile, const BatchOptions& o,
                        std::ostream& out) {
    if (o.NoReport) return {};
    if (!reportFile) {
        out << ReportFileLead(false) << reportText << ReportFileEnd;
        return {};
    }
    reportFile->Write(reportText);
    const std::string failure = reportFile->Finish();
    return WithSystemReason(failure, errno);
}

// Writes the export where the command line names; "" on success, else the message.
std::string WriteExport(AppState& state, const BatchOptions& o, int formatCode, std::ostream& out) {
    state.outputs.ExportFileName = *o.Export;
    state.outputs.ExportFormatCode = static_cast<std::uint8_t>(formatCode);
    if (*o.Export == StandardStream) {
        out << ExportText(state.options, state.session, state.outputs);
        return {};
    }
    const std::string failure = ExportPoints(state.options, state.session, state.outputs);
    return WithSystemReason(failure, errno);
}

// Writes the results document where --results names; "" on success, else the message.
std::string WriteResults(const std::string& text, const std::string& name, const std::vector<std::string>& inputFiles,
                         std::ostream& out) {
    if (name == StandardStream) {
        out << text;
        return {};
    }
    const std::string failure = "Unable To Write Results File:\n" + name;
    if (IsOneOfFiles(name, inputFiles)) return failure + "\nIt is one of the input files.";
    if (!ReplaceFile(name, {text})) return WithSystemReason(failure, errno);
    return {};
}

// The rest of the report is written on a thread of its own while the export,
// when one is wanted, is made and written on this one (after it when no
// thread can be had). The report thread is given the report file being
// written, which this thread does not touch again, the rest of the report
// text, which nothing changes until it is joined, and the options; it writes
// only the report file or out. This thread alone touches the state and the
// export file meanwhile.
// The export's warnings come first, then the failures, report first.
bool WriteReportAndExport(AppState& state, BatchInteraction& ui, const BatchOptions& o, int formatCode,
                          bool exportWanted, ReportFileWrite* reportFile, std::ostream& out) {
    if (!o.NoReport && o.Report != "-") state.outputs.ReportFileName = o.Report;
    const std::string_view reportText = state.report.Text;
    std::future<std::string> reportWritten =
        std::async(std::launch::async | std::launch::deferred,
                   [reportText, reportFile, &o, &out] { return WriteReport(reportText, reportFile, o, out); });
    const bool exporting = exportWanted && o.Export;
    const std::string exportFailure = exporting ? WriteExport(state, o, formatCode, out) : "";
    if (exporting && exportFailure.empty())
        for (const std::string& warning : ExportLossWarnings(state.options, state.session, state.outputs)) ui.Note(warning);
    const std::string reportFailure = reportWritten.get();
    for (const std::string& failure : {reportFailure, exportFailure})
        if (!failure.empty()) ui.Fail(failure);
    return reportFailure.empty() && exportFailure.empty();
}

// A report file is written page by page as the report is built: the report
// named is opened for that and made the report's outlet; it replaces the old
// file only once complete.
void OpenReportFile(std::optional<ReportFileWrite>& reportFile, AppState& state, const BatchOptions& o) {
    if (o.NoReport || o.Report == StandardStream) return;
    reportFile.emplace(o.Report, state.options.AppendTo, InputFileNames(state.session, state.options));
    state.report.Pages.Outlet = &*reportFile;
}

// Writes the transformation of the last solve where --save-transformation
// names; "" on success, else the message.
std::string WriteTransformation(const AppState& state, const std::string& name, std::ostream& out) {
    const std::optional<SavedTransformation> saved = SavedTransformationOf(state.surroundings, state.options, state.session, state.setup, state.analysis);
    if (!saved) return "No transformation to save.";
    if (name == StandardStream) {
        out << TransformationDocument(*saved);
        return {};
    }
    const std::string failure = SaveTransformationFile(name, *saved, InputFileNames(state.session, state.options));
    return WithSystemReason(failure, errno);
}

// The job of --apply, after the source files are loaded: the saved
// transformation carries them, unit discrepancies converted or refused as
// --convert-units says; then the report and the export.
int RunAppliedJob(AppState& state, BatchInteraction& ui, const BatchOptions& o, const AppliedTransformation& applied,
                  bool convert, int formatCode, std::ostream& out) {
    state.options.UnitConv = convert ? UnitConversion::Always : UnitConversion::Never;
    std::optional<ReportFileWrite> reportFile;
    OpenReportFile(reportFile, state, o);
    if (const std::string refusal = ApplySavedTransformation(state.surroundings, state.options, state.session, state.setup, state.report, applied, ui); !refusal.empty()) {
        ui.Fail(refusal);
        return 1;
    }
    if (const std::string coverage = CoverageWarning(AppliedCoverageOf(state.session, applied.Saved, applied.Direction));
        !coverage.empty())
        ui.Note(coverage);
    state.report.Pages.Outlet = nullptr;
    return WriteReportAndExport(state, ui, o, formatCode, true, reportFile ? &*reportFile : nullptr, out) ? 0 : 1;
}

// The outputs the job names where the command line names none.
BatchOptions WithJobOutputs(BatchOptions o, const Outputs& job) {
    if (!o.ReportGiven && !o.NoReport && !job.ReportFileName.empty()) o.Report = job.ReportFileName;
    if (!o.Export && !job.ExportFileName.empty()) o.Export = job.ExportFileName;
    if (!o.Format && job.ExportFormatCode != 0)
        o.Format = std::string(ExportFormatName(ExportFormatIndexOfCode(job.ExportFormatCode)));
    if (!o.Results && !job.ResultsFileName.empty()) o.Results = job.ResultsFileName;
    return o;
}

// Loads the job's files with the answers the job keeps and applies its
// control point choices, telling what changed since it was saved; false
// when a file is missing or does not load.
bool LoadJobFiles(AppState& state, BatchInteraction& ui, const JobFile& job, const std::string& jobPath) {
    const JobRoom room{state.surroundings, state.options, state.session, state.setup, state.outputs, state.report};
    const JobOpening opening = LoadJob(job, jobPath, room, ui, nullptr);
    for (const std::string& warning : opening.Warnings) ui.Note(warning);
    if (!opening.Failure.empty()) {
        ui.Fail(opening.Failure);
        return false;
    }
    return true;
}

// Writes the job run where --save-job names: the files loaded, the options,
// the choices and the outputs written; false (told) when it cannot be written.
bool WriteJob(const AppState& state, BatchInteraction& ui, const BatchOptions& o, const std::optional<JobFile>& read) {
    Outputs outputs = state.outputs;
    outputs.ReportFileName = o.NoReport || o.Report == StandardStream ? std::string() : o.Report;
    outputs.ResultsFileName = o.Results && *o.Results != StandardStream ? *o.Results : std::string();
    if (o.Export == StandardStream) outputs.ExportFileName.clear();
    const JobFile job = JobOf(state.options, state.session, state.setup, outputs, state.report, *o.SaveJob, true,
                              read ? &*read : nullptr);
    const std::string failure = WriteJobFile(*o.SaveJob, job, InputFileNames(state.session, state.options));
    if (!failure.empty()) ui.Fail(WithSystemReason(failure, errno));
    return failure.empty();
}

}  // namespace

int RunBatchJob(const Surroundings& inputs, const BatchOptions& given, std::ostream& out, std::ostream& errors) {
    AppState state = InitialState(inputs);
    if (given.SettingsFile) {
        if (!ReadFileBytes(*given.SettingsFile)) {
            const std::string reason = ReadFailureReason(*given.SettingsFile);
            BatchInteraction(state, false, given.Quiet, errors)
                .Fail("Unable To Open Specified File:\n" + *given.SettingsFile + (reason.empty() ? "" : "\n" + reason));
            return 1;
        }
        ReadSettings(state.options, state.setup, *given.SettingsFile);
    }
    std::optional<JobFile> job;
    if (given.Job) {
        JobRead read = ReadJobFile(*given.Job);
        if (!read.Job) {
            BatchInteraction(state, false, given.Quiet, errors).Fail(read.Refusal);
            return 1;
        }
        job = std::move(read.Job);
        TakeJobSettings(*job, *given.Job, state.options, state.setup, state.outputs);
        if (state.setup.TransformMethod == TransformKind::None && given.Method == 0 && !given.ListPoints)
            return UsageError(errors, "the job names no transformation method: --method is required");
    }
    const BatchOptions o = job ? WithJobOutputs(given, state.outputs) : given;
    std::optional<AppliedTransformation> applied;
    if (o.Apply) {
        TransformationRead read = LoadTransformationFile(*o.Apply);
        if (!read.Saved) {
            BatchInteraction(state, false, o.Quiet, errors).Fail(read.Refusal);
            return 1;
        }
        applied = AppliedTransformation{std::move(*read.Saved), *o.Apply,
                                        o.Inverse ? ApplyDirection::Inverse : ApplyDirection::Forward};
        // The points are taken in the units the transformation takes, unless --source-units says otherwise.
        state.options.SrcUnits = TakesEnglishUnits(applied->Saved, applied->Direction);
        state.options.TgtUnits = GivesEnglishUnits(applied->Saved, applied->Direction);
    }
    ApplyOptions(state, o);
    const int formatCode = ExportFormatCode(state, o);
    if (o.Export && formatCode == 0)
        return UsageError(errors, "--export needs --format (the settings file names no export format)");
    const bool convert = o.ConvertUnits.value_or(state.options.UnitConv == UnitConversion::Always);
    state.options.UnitConv = UnitConversion::Ask;  // every discrepancy reaches the batch interaction, which answers it
    BatchInteraction ui(state, convert, o.Quiet, errors);

    MemoryFile standardInput;
    if (!ReadStandardInputWhenNamed(standardInput, ui, o)) return 1;
    if (job ? !LoadJobFiles(state, ui, *job, *o.Job)
            : !LoadFiles(state, ui, o, FileKind::Source, standardInput.Name()) ||
                  !LoadFiles(state, ui, o, FileKind::Target, standardInput.Name()))
        return 1;
    if (o.SaveJob && IsOneOfFiles(*o.SaveJob, InputFileNames(state.session, state.options)))
        return UsageError(errors, "--save-job names one of the input files");
    if (o.ListPoints) {
        ListPoints(state.session.SourcePoints, "source", out);
        ListPoints(state.session.TargetPoints, "target", out);
        return 0;
    }
    if (applied) return RunAppliedJob(state, ui, o, *applied, convert, formatCode, out);
    if (!ComputeAvailable(state.session)) {
        ui.ShowError(ControlPointCountText(state.session) + ": at least 3 common control points are needed.");
        return 1;
    }
    if (!ApplyControlChoices(state, ui, o)) return 1;
    std::optional<ReportFileWrite> reportFile;
    OpenReportFile(reportFile, state, o);
    BeginCompute(state.surroundings, state.options, state.session, state.setup, state.analysis, state.report);
    if (o.Snoop) Snoop(state, ui);
    if (const std::string refusal = ApplyTransformation(state.options, state.session, state.setup, state.analysis, state.search, state.report); !refusal.empty()) {
        ui.Fail(refusal);
        return 1;
    }
    state.report.Computed = true;
    TellFit(state, ui, o);
    std::vector<std::string> gates;
    if (o.MaxClosure) gates.push_back(ClosureGateMessage(state.session, state.setup, state.analysis, *o.MaxClosure));
    if (o.FailOnSuspect)
        for (const std::string& reason : BlunderGateMessages(state.session, state.setup, state.analysis, state.search)) gates.push_back(reason);
    std::erase(gates, std::string());
    state.report.Pages.Outlet = nullptr;
    bool written =
        WriteReportAndExport(state, ui, o, formatCode, gates.empty(), reportFile ? &*reportFile : nullptr, out);
    if (o.Results) {
        const std::string failure =
            WriteResults(ResultsJson(state.session, state.setup, state.analysis, state.search), *o.Results, InputFileNames(state.session, state.options), out);
        if (!failure.empty()) ui.Fail(failure);
        written = written && failure.empty();
    }
    if (o.SaveTransformation && gates.empty()) {
        const std::string failure = WriteTransformation(state, *o.SaveTransformation, out);
        if (!failure.empty()) ui.Fail(failure);
        written = written && failure.empty();
    }
    if (o.SaveJob) written = WriteJob(state, ui, o, job) && written;
    if (!gates.empty()) {
        for (const std::string& gate : gates) ui.Fail(gate);
        return 3;
    }
    return written ? 0 : 1;
}

int FinishStandardOutput(std::ostream& out, const DescriptorOutput& buffer, std::ostream& errors, int status) {
    out.flush();
    const int reason = buffer.FailureReason();
    if (out && reason == 0) return status;
    errors << "quorvel-batch: Unable To Write Standard Output\n";
    if (reason != 0) errors << "quorvel-batch: " << std::strerror(reason) << '\n';
    return 1;
}

}  // namespace qv::batch
