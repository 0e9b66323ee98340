// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: the Quorvel developers

#include "input/command_line_files.h"

#include <optional>

namespace qv {

void LoadCommandLineFiles(AppState& state, Interaction& ui, const std::vector<std::string>& names,
                          const LoadStep& load) {
    state.FromCommandLine = true;
    state.FirstCommandLineFile = true;
    for (const std::string& name : names) {
        state.LoadFileName = name;
        std::optional<bool> commaNorthingFirst;
        char delimiter = state.GeopakDelimiter;
        if (DetectFormat(name, delimiter) == InputFormat::CommaDelimited) commaNorthingFirst = state.CommaNorthingFirst;
        state.LoadKind = ui.AskFileKind(name, commaNorthingFirst);
        state.LoadCommaNorthingFirst = commaNorthingFirst;
        load(state, ui);
        state.LoadCommaNorthingFirst.reset();
        state.FirstCommandLineFile = false;
    }
    state.FromCommandLine = false;
    state.FirstCommandLineFile = false;
}

}  // namespace qv
