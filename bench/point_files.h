// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: the Quorvel developers

#pragma once

#include <string>

namespace qv::bench {

// A comma-delimited file of the given number of points, numbered 1..count in
// shuffled order, written once per count into the temporary folder.
const std::string& CommaFileOf(int count);

// A comma-delimited file of one point read count times, its number written
// the same way each time, or (letterCases) in a different mix of upper and
// lower case each time, which point-number order takes as one number.
const std::string& RepeatedPointFileOf(int count, bool letterCases);

}  // namespace qv::bench
