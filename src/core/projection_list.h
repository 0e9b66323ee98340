// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: the Quorvel developers

#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace qv {

// The file of the projections offered by the header dialog: the program
// carries one, and a file of this name in the data folder replaces it.
inline constexpr std::string_view ProjectionListFileName = "projections.txt";

// The items of a projection box from the text of a projection list file: the
// two-blank item that stands for no projection, then each line in order
// without the blanks at its ends. Empty lines and lines that begin with "#"
// are left out.
std::vector<std::string> ParseProjectionList(std::string_view text);

// The projection items of the data folder's projection list file when it holds
// at least one projection; else those of the program's own list.
std::vector<std::string> ProjectionList(const std::string& dataFolder, std::string_view programList);

}  // namespace qv
