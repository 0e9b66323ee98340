// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: the Quorvel developers

#include "cli/batch_interaction.h"

#include <ostream>
#include <string_view>

#include "core/app_state.h"

namespace qv::batch {

// Answers the questions raised while files load without asking anyone, and writes messages to the
// error stream; Note, Summary, Fail and ShowError all end in Tell. The state is held by reference,
// so AskUnits sees the request as it stands when the question comes, and both state and stream
// must outlive the object. NameStandardInput has to be called before a message that carries the
// copy's name, or that name is printed as it is.
BatchInteraction::BatchInteraction(const AppState& state, bool convertUnits, bool quiet, std::ostream& errors)
    : state_(state), convertUnits_(convertUnits), quiet_(quiet), errors_(errors) {}

void BatchInteraction::Tell(const std::string& message) {
    std::string_view rest = message;
    while (true) {
        const auto lineBreak = rest.find('\n');
        const std::string_view line = rest.substr(0, lineBreak);
        // The path stays empty until NameStandardInput is called, so without the test for an empty
        // line a blank line would match it and print as StandardInputName.
        errors_ << "quorvel-batch: " << (!line.empty() && line == standardInputPath_ ? StandardInputName : line) << '\n';
        if (lineBreak == std::string_view::npos) break;
        rest.remove_prefix(lineBreak + 1);
    }
}

void BatchInteraction::Note(const std::string& message) {
    Tell(message);
}

void BatchInteraction::Summary(const std::string& message) {
    if (!quiet_) Tell(message);
}

void BatchInteraction::Fail(const std::string& message) {
    Tell(message);
}

void BatchInteraction::ShowError(const std::string& message) {
    Fail(message);
}

UnitAnswer BatchInteraction::AskUnits(const std::string&) {
    if (convertUnits_) return UnitAnswer::Yes;
    const bool english = state_.request.LoadKind == FileKind::Source ? state_.options.SrcUnits : state_.options.TgtUnits;
    const char* system = english ? "English" : "Metric";
    Note(std::string("Warning: the elevations in ") + state_.request.LoadFileName + " may not match the specified " + system +
         " units; read as is.");
    return UnitAnswer::No;
}

std::optional<std::string> BatchInteraction::AskPrefixes(const std::string&, const std::vector<std::string>&) {
    return std::nullopt;  // keep the prefixes to discard that the command line gave
}

FileKind BatchInteraction::AskFileKind(const std::string&, std::optional<bool>&) {
    return FileKind::Skip;
}


}  // namespace qv::batch
