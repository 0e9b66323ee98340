// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: the Quorvel developers

#pragma once

#include "core/interaction.h"

namespace qv::bench {

// Answers every question as a user who accepts the defaults.
class SilentInteraction : public Interaction {
public:
    void ShowError(const std::string&) override {}
    UnitAnswer AskUnits(const std::string&) override { return UnitAnswer::No; }
    std::optional<std::string> AskPrefixes(const std::string&, const std::vector<std::string>&) override {
        return std::nullopt;
    }
    FileKind AskFileKind(const std::string&, std::optional<bool>&) override { return FileKind::Source; }
};

}  // namespace qv::bench
