#pragma once

#include <iosfwd>

#include "core/interaction.h"

namespace qv::batch {

// The batch program's answers: messages go to standard error, unit
// discrepancies are converted or read as they are by the command line, the
// prefixes to discard are fixed before the first file, and the
// transformation dialog presses Transform with the choices already made.
class BatchInteraction : public Interaction {
public:
    BatchInteraction(const AppState& state, bool convertUnits, std::ostream& errors);

    void ShowError(const std::string& message) override;
    UnitAnswer AskUnits(const std::string& question) override;
    std::optional<std::string> AskPrefixes(const std::string& fileName, const std::vector<std::string>& prefixes) override;
    FileKind AskFileKind(const std::string& fileName) override;
    void ShowReport(const std::string& reportText) override;
    void RunTransformationDialog(AppState& state) override;

    // A message was shown: the job has failed.
    bool Failed() const { return failed_; }

    // Writes a message in the program's words as a line (or lines, at its line breaks).
    void Tell(const std::string& message);

private:
    const AppState& state_;
    bool convertUnits_;
    std::ostream& errors_;
    bool failed_ = false;
};

}  // namespace qv::batch
