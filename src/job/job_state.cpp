// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: the Quorvel developers

#include "job/job_state.h"

#include "core/file_io.h"
#include "core/file_system.h"
#include "core/sha256.h"
#include "input/loader.h"
#include "job/job_paths.h"
#include "transform/control_points.h"

namespace qv {
namespace {

// Answers the questions of a load from the answers the job keeps; messages
// and progress go to the user's interaction.
class StoredAnswers : public Interaction {
public:
    // Keeps references only, so ui and input must outlive this object; LoadJob makes a new one for
    // each input and uses it for that one load.
    StoredAnswers(Interaction& ui, const JobInput& input) : ui_(ui), input_(input) {}

    void ShowError(const std::string& message) override { ui_.ShowError(message); }
    UnitAnswer AskUnits(const std::string&) override {
        // A job that holds no answer about units counts as No.
        return input_.Answers.ConvertUnits.value_or(false) ? UnitAnswer::Yes : UnitAnswer::No;
    }
    std::optional<std::string> AskPrefixes(const std::string&, const std::vector<std::string>&) override {
        std::string text;
        // Joins the stored prefixes into one typed-style answer: "A" and "B" give "A, B", and no
        // prefixes give an empty text.
        for (const std::string& prefix : input_.Answers.DiscardPrefixes) text += (text.empty() ? "" : ", ") + prefix;
        return text;
    }
    bool ContinueLoad(std::uint64_t bytesRead, std::uint64_t fileSize) override {
        return ui_.ContinueLoad(bytesRead, fileSize);
    }
    // The kind comes from the job, and the flag argument is left as the caller passed it.
    FileKind AskFileKind(const std::string&, std::optional<bool>&) override { return input_.Kind; }

private:
    Interaction& ui_;
    const JobInput& input_;
};

// With fileChecks the file is read now for its digest. If that gives none, Size and Sha256 stay
// unset, and ChangedFileWarning later has nothing to compare and stays silent.
JobInput InputOf(const LoadedInput& loaded, const std::string& jobFolder, bool fileChecks) {
    JobInput input{HeldPath(jobFolder, loaded.FileName), loaded.Kind, loaded.Answers, std::nullopt, {}};
    if (fileChecks)
        if (const std::optional<FileDigest> digest = DigestOfFile(loaded.FileName)) {
            input.Size = digest->Size;
            input.Sha256 = digest->Sha256;
        }
    return input;
}

// An empty name means no output file and must stay empty: HeldPath takes an empty name as the
// current folder and would store a path to it.
std::string HeldOutput(const std::string& jobFolder, const std::string& name) {
    return name.empty() ? name : HeldPath(jobFolder, name);
}

// The reverse of HeldOutput, with the same guard: ResolvedPath would turn an empty name into the
// job's own folder.
std::string ResolvedOutput(const std::string& jobFolder, const std::string& held) {
    return held.empty() ? held : ResolvedPath(jobFolder, held);
}

// The input's file to load: where the job says, or where the user locates it.
std::optional<std::string> FileToLoad(const JobInput& input, const std::string& jobFolder, const LocateInput& locate) {
    const std::string resolved = ResolvedPath(jobFolder, input.Path);
    if (FactsOf(resolved)) return resolved;
    // An empty locate function is allowed; a missing file then has no replacement and LoadJob
    // stops there.
    return locate ? locate(input.Path, resolved) : std::nullopt;
}

// The warning for a file whose size or SHA-256 differs from the job's; "" when alike.
std::string ChangedFileWarning(const JobInput& input, const std::string& file) {
    // Without a recorded size or digest the file is not read at all.
    if (!input.Size && input.Sha256.empty()) return {};
    const std::optional<FileDigest> digest = DigestOfFile(file);
    // Each value is compared only if the job recorded it. A file that gives no digest now is
    // reported as changed too.
    if (digest && (!input.Size || *input.Size == digest->Size) && (input.Sha256.empty() || input.Sha256 == digest->Sha256))
        return {};
    return "Warning: " + file + " has changed since the job was saved.";
}

}  // namespace

JobFile JobOf(const Options& options, const Session& session, const FitSetup& setup, const Outputs& outputs,
              const ReportBuild& report, const std::string& jobPath, bool fileChecks, const JobFile* kept) {
    const std::string folder = ParentFolder(jobPath);
    JobFile job;
    for (const LoadedInput& loaded : session.Inputs) job.Inputs.push_back(InputOf(loaded, folder, fileChecks));
    job.options = options;
    job.options.SettingsFileName.clear();
    job.setup = setup;
    // Points are stored by number, not by index, so that LoadJob can find them again in a session
    // built anew from the files.
    for (const ControlPoint& pair : session.ControlPoints)
        job.Pairs.push_back({session.SourcePoints[pair.SourceIndex].PointNumber.str(), pair.Enabled, pair.Weight});
    // The vertical pair's Used switch travels in JobPair's Enabled field.
    for (const VerticalPair& pair : session.VerticalPairs)
        job.VerticalPairs.push_back({session.SourcePoints[pair.SourceIndex].PointNumber.str(), pair.Used, pair.Weight});
    job.outputs = outputs;
    job.outputs.ReportFileName = HeldOutput(folder, outputs.ReportFileName);
    job.outputs.ExportFileName = HeldOutput(folder, outputs.ExportFileName);
    job.outputs.ResultsFileName = HeldOutput(folder, outputs.ResultsFileName);
    job.Computed = report.Computed;
    // Only the text read is taken from kept; everything else comes from the current parts.
    if (kept) job.Read = kept->Read;
    return job;
}

void TakeJobSettings(const JobFile& job, const std::string& jobPath, Options& options, FitSetup& setup,
                     Outputs& outputs) {
    const std::string folder = ParentFolder(jobPath);
    // Set aside first, because assigning the job's options overwrites this name, which JobOf left
    // empty.
    const std::string settingsFile = options.SettingsFileName;
    options = job.options;
    options.SettingsFileName = settingsFile;
    setup = job.setup;
    outputs = job.outputs;
    outputs.ReportFileName = ResolvedOutput(folder, job.outputs.ReportFileName);
    outputs.ExportFileName = ResolvedOutput(folder, job.outputs.ExportFileName);
    outputs.ResultsFileName = ResolvedOutput(folder, job.outputs.ResultsFileName);
}

// Loads the files first, since the switches and weights are looked up by point number in the
// session those loads fill. A missing file or failed load returns at once, with the warnings
// gathered so far; a changed file or unknown point number only adds a warning.
JobOpening LoadJob(const JobFile& job, const std::string& jobPath, const JobRoom& room, Interaction& ui,
                   const LocateInput& locate) {
    const std::string folder = ParentFolder(jobPath);
    JobOpening opening;
    for (const JobInput& input : job.Inputs) {
        const std::optional<std::string> file = FileToLoad(input, folder, locate);
        if (!file) {
            opening.Failure = "The job's file " + input.Path + " cannot be found:\n" +
                              ResolvedPath(folder, input.Path) + " does not exist.";
            return opening;
        }
        if (std::string warning = ChangedFileWarning(input, *file); !warning.empty())
            opening.Warnings.push_back(std::move(warning));
        LoadRequest request;
        request.LoadFileName = *file;
        request.LoadKind = input.Kind;
        // The comma order goes in with the request, while the answers on units and prefixes are
        // given by StoredAnswers when the loader asks.
        request.LoadCommaNorthingFirst = input.Answers.CommaNorthingFirst;
        StoredAnswers answers(ui, input);
        if (LoadCoordinateFile(room.surroundings, room.options, room.session, room.report, request, answers) !=
            LoadOutcome::Loaded) {
            opening.Failure = "The job's file " + *file + " could not be loaded.";
            return opening;
        }
    }
    // Control points of the session that the job does not list keep the switch and weight they
    // have after loading.
    for (const JobPair& pair : job.Pairs) {
        const int n = ControlPointNumbered(room.session, pair.Number);
        if (n == 0) {
            opening.Warnings.push_back("Warning: point " + pair.Number +
                                       " of the job is no common control point now: its switch and weight are left out.");
            continue;
        }
        if (pair.Enabled) EnableControlPoint(room.session, n);
        else DisableControlPoint(room.session, n);
        // Numbers count from 1, so n = 3 is element 2. The check for 0 above must come first, as 0
        // would give an index far out of range. The weight is set for disabled points too, so it
        // is there if they are enabled later.
        room.session.ControlPoints[static_cast<std::size_t>(n - 1)].Weight = pair.Weight;
    }
    for (const JobPair& pair : job.VerticalPairs) {
        // Vertical pairs have their own list and numbering, so n here is unrelated to the number
        // found in the loop above.
        const int n = VerticalPairNumbered(room.session, pair.Number);
        if (n == 0) {
            opening.Warnings.push_back("Warning: point " + pair.Number +
                                       " of the job is no vertical control point now: its vertical switch and weight are left out.");
            continue;
        }
        SetVerticalUse(room.session, n, pair.Enabled);
        room.session.VerticalPairs[static_cast<std::size_t>(n - 1)].Weight = pair.Weight;
    }
    // Failure is still empty here, which marks success even when there are warnings.
    return opening;
}

// The settings go first because LoadJob hands room.options to each file load. They stay in the
// room even if a load then fails.
JobOpening OpenJob(const JobFile& job, const std::string& jobPath, const JobRoom& room, Interaction& ui,
                   const LocateInput& locate) {
    TakeJobSettings(job, jobPath, room.options, room.setup, room.outputs);
    return LoadJob(job, jobPath, room, ui, locate);
}

}  // namespace qv
