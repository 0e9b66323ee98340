// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: the Quorvel developers

#pragma once

#include <iosfwd>
#include <string>

#include "core/app_state.h"
#include "core/interaction.h"

namespace qv::batch {

// How messages name standard input.
inline constexpr const char* StandardInputName = "standard input";

// The batch program's answers: messages go to standard error, unit
// discrepancies are converted or read as they are by the command line, the
// prefixes to discard are fixed before the first file.
class BatchInteraction : public Interaction {
public:
    BatchInteraction(const AppState& state, bool convertUnits, bool quiet, std::ostream& errors);

    void ShowError(const std::string& message) override;
    UnitAnswer AskUnits(const std::string& question) override;
    std::optional<std::string> AskPrefixes(const std::string& fileName, const std::vector<std::string>& prefixes) override;
    FileKind AskFileKind(const std::string& fileName, std::optional<bool>& commaNorthingFirst) override;

    // Writes a message in the program's words, each of its lines (at its line
    // breaks) after the program's name.
    void Tell(const std::string& message);

    // Tells a warning: always, quiet or not. Every warning of the batch
    // program goes through here.
    void Note(const std::string& message);

    // Tells a summary (a load summary, the sentence on the point tests),
    // unless the user asked for quiet.
    void Summary(const std::string& message);

    // Tells a failure.
    void Fail(const std::string& message);

    // The name standard input's copy is loaded under: a message line that is
    // that name says StandardInputName instead.
    void NameStandardInput(const std::string& path) { standardInputPath_ = path; }

private:
    const AppState& state_;
    bool convertUnits_;
    bool quiet_;
    std::ostream& errors_;
    std::string standardInputPath_;
};

}  // namespace qv::batch
