// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: the Quorvel developers

#include "core/projection_list.h"

#include "core/file_io.h"
#include "core/line_reader.h"
#include "core/text.h"

namespace qv {

// Builds the items of a projection box from text, with the data folder's file tried before the
// program's list. ParseProjectionList puts the two-blank item first even for empty text, and
// ProjectionList relies on that.
std::vector<std::string> ParseProjectionList(std::string_view text) {
    std::vector<std::string> items{"  "};
    LineReader reader{std::string(text)};
    std::string_view line;
    while (reader.Next(line)) {
        const std::string_view item = TrimBlanks(line);
        if (!item.empty() && item.front() != '#') items.emplace_back(item);
    }
    return items;
}

std::vector<std::string> ProjectionList(const std::string& dataFolder, std::string_view programList) {
    if (!dataFolder.empty()) {
        if (const auto officeList = ReadFileBytes(dataFolder + "/" + std::string(ProjectionListFileName))) {
            auto items = ParseProjectionList(*officeList);
            // A size of 1 means the file held only empty lines and comments.
            if (items.size() > 1) return items;
        }
    }
    return ParseProjectionList(programList);
}

}  // namespace qv
