// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: the Quorvel developers

#include "input/command_line_files.h"

#include <optional>

namespace qv {

// Takes each named file through detection, the user's choice of kind and the load step, sharing
// one request among them. The request's command-line flags and comma order are reset on the way,
// so that later loads do not inherit them.
void LoadCommandLineFiles(const Options& options, const Session& session, LoadRequest& request, Interaction& ui,
                          const std::vector<std::string>& names, const LoadStep& load) {
    request.FromCommandLine = true;
    request.FirstCommandLineFile = true;
    for (const std::string& name : names) {
        request.LoadFileName = name;
        std::optional<bool> commaNorthingFirst;
        char delimiter = session.GeopakDelimiter;
        if (DetectFormat(name, delimiter) == InputFormat::CommaDelimited) commaNorthingFirst = options.CommaNorthingFirst;
        request.LoadKind = ui.AskFileKind(name, commaNorthingFirst);
        request.LoadCommaNorthingFirst = commaNorthingFirst;
        load(request, ui);
        request.LoadCommaNorthingFirst.reset();
        // Cleared after the first name whatever its load returned.
        request.FirstCommandLineFile = false;
    }
    request.FromCommandLine = false;
    request.FirstCommandLineFile = false;
}

}  // namespace qv
