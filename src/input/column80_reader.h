// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: the Quorvel developers

#pragma once

#include "core/line_reader.h"
#include "input/read_pass.h"

namespace qv {

// Reads fixed-column points from the current line to the end: point number in
// columns 1-4, description 5-34, X 35-45, Y 46-56, Z 58-65, feature code
// 67-69; the whole line is kept as the raw text.
void ReadColumn80(LineReader& lines, ReadPass& pass);

}  // namespace qv
