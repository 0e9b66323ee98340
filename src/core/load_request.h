// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: the Quorvel developers

#pragma once

#include <optional>
#include <string>

#include "core/file_format.h"
#include "core/file_kind.h"

namespace qv {

// A file to load and how: the argument of a load.
struct LoadRequest {
    std::string LoadFileName;
    FileKind LoadKind = FileKind::Skip;
    bool FromCommandLine = false;
    bool FirstCommandLineFile = false;
    std::optional<bool> LoadCommaNorthingFirst;  // the order chosen for a comma file; none: the option's
};

}  // namespace qv
