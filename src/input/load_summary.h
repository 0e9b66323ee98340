// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: the Quorvel developers

#pragma once

#include <cstdint>
#include <string>

#include "core/app_state.h"

namespace qv {

// The name of an input format code, as the load summary gives it.
const char* InputFormatName(std::uint8_t formatCode);

// The line that tells what a file gave its system: its name, its format, the
// points it added, the readings merged into points already read, and its
// readings that hold no valid point. Both programs tell it after each load.
std::string LoadSummary(const std::string& fileName, std::uint8_t formatCode, const LoadCounts& counts);

}  // namespace qv
