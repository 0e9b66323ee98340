// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: the Quorvel developers

#pragma once

#include <string_view>

#include "core/line_reader.h"
#include "input/read_pass.h"

namespace qv {

// How a reader keeps a comment line as the list's header comment.
enum class CommentText { AsRead, Trimmed };

// The next data line of a point file. On the way, a line with "$" in column 1
// becomes the header comment and an empty line is skipped. False at the end.
bool NextDataLine(LineReader& lines, ReadPass& pass, CommentText comment, std::string_view& line);

}  // namespace qv
