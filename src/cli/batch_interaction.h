#pragma once

#include <iosfwd>
#include <string>

#include "core/interaction.h"

namespace qv::batch {

// How messages name standard input.
inline constexpr const char* StandardInputName = "standard input";

// The batch program's answers: messages go to standard error, unit
// discrepancies are converted or read as they are by the command line, the
// prefixes to discard are fixed before the first file, and the
// transformation dialog presses Transform with the choices already made.
class BatchInteraction : public Interaction {
public:
    BatchInteraction(const AppState& state, bool convertUnits, bool quiet, std::ostream& errors);

    void ShowError(const std::string& message) override;
    UnitAnswer AskUnits(const std::string& question) override;
    std::optional<std::string> AskPrefixes(const std::string& fileName, const std::vector<std::string>& prefixes) override;
    FileKind AskFileKind(const std::string& fileName) override;
    void ShowReport(const std::string& reportText) override;
    void RunTransformationDialog(AppState& state) override;

    // A message was shown: the job has failed.
    bool Failed() const { return failed_; }

    // Writes a message in the program's words, each of its lines (at its line
    // breaks) after the program's name.
    void Tell(const std::string& message);

    // Tells a warning or a summary, unless the user asked for quiet.
    void Note(const std::string& message);

    // Tells a failure; the job has failed.
    void Fail(const std::string& message);

    // The name standard input's copy is loaded under: a message line that is
    // that name says StandardInputName instead.
    void NameStandardInput(const std::string& path) { standardInputPath_ = path; }

    // Asks for the results document of the solve the job transforms with.
    void WantResults() { resultsWanted_ = true; }
    const std::string& Results() const { return results_; }

private:
    const AppState& state_;
    bool convertUnits_;
    bool quiet_;
    std::ostream& errors_;
    bool failed_ = false;
    std::string standardInputPath_;
    bool resultsWanted_ = false;
    std::string results_;
};

}  // namespace qv::batch
