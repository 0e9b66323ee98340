// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: the Quorvel developers

#include "input/data_lines.h"

#include "core/text.h"

namespace qv {

// Header comments are stored as they are passed, so a caller must read to the end to have met them
// all.
bool NextDataLine(LineReader& lines, ReadPass& pass, CommentText comment, std::string_view& line) {
    while (lines.Next(line)) {
        if (line.empty()) continue;
        if (line.front() != '$') return true;
        pass.SetHeaderComment(comment == CommentText::Trimmed ? TrimBlanks(line) : line);
    }
    return false;
}

}  // namespace qv
