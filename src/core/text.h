// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: the Quorvel developers

#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace qv {

// Text is bytes, one byte per character (Latin-1).

// Removes leading and trailing blanks (spaces only, as the file formats mean it).
std::string_view TrimBlanks(std::string_view text);

// Upper case of a Latin-1 letter; any other byte unchanged.
inline unsigned char FoldCase(unsigned char c) {
    if (c >= 'a' && c <= 'z') return static_cast<unsigned char>(c - 32);
    // Latin-1 small letters à..þ (without the division sign) map 32 below.
    if (c >= 0xE0 && c <= 0xFE && c != 0xF7) return static_cast<unsigned char>(c - 32);
    return c;
}

bool EqualsIgnoreCase(std::string_view a, std::string_view b);
bool StartsWithIgnoreCase(std::string_view text, std::string_view prefix);
bool ContainsIgnoreCase(std::string_view text, std::string_view part);
std::string ToUpper(std::string_view text);

// The first names of a count of them, as a message names them: "7", "7 and
// 9", "1, 2 and 5", or with the count beyond the names "1, 2, 3, 4, 5 and 12 more".
std::string NamesOfCount(const std::vector<std::string>& firstNames, std::size_t count);

// Lines as one text, a line break ("\n") between them.
std::string JoinLines(const std::vector<std::string>& lines);

}  // namespace qv
