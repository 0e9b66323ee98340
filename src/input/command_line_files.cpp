// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: the Quorvel developers

#include "input/command_line_files.h"

namespace qv {

void LoadCommandLineFiles(AppState& state, Interaction& ui, const std::vector<std::string>& names,
                          const LoadStep& load) {
    state.FromCommandLine = true;
    state.FirstCommandLineFile = true;
    for (const std::string& name : names) {
        state.LoadFileName = name;
        state.LoadKind = ui.AskFileKind(name);
        load(state, ui);
        state.FirstCommandLineFile = false;
    }
    state.FromCommandLine = false;
    state.FirstCommandLineFile = false;
}

}  // namespace qv
