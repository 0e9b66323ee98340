// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: the Quorvel developers

#pragma once

#include <string>

namespace qv::fuzz {

// A folder of its own for files that must be written by name, removed with
// its files when the process ends.
const std::string& ScratchFolder();

}  // namespace qv::fuzz
