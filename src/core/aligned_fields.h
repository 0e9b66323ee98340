// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: the Quorvel developers

#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace qv {

// The fixed-width fields of the report's and the exports' lines.

inline constexpr std::string_view CrLf = "\r\n";
inline constexpr std::size_t ReportWidth = 80;

// text followed by spaces up to 80 characters; a longer text is left as it is.
std::string PadTo80(std::string_view text);

// value right-aligned in width after lead (a run of spaces or a label): the
// last width characters of lead + value, so that lead gives way. A value
// longer than width is never cut: it takes the whole field and what follows
// on the line moves right.
std::string RightAligned(std::string_view lead, std::string_view value, std::size_t width);
void AppendRightAligned(std::string& out, std::string_view lead, std::string_view value, std::size_t width);

// The part of lead that RightAligned puts before value.
std::string_view LeadBefore(std::string_view lead, std::string_view value, std::size_t width);

// text left-aligned in width: followed by spaces, cut to its first width characters.
std::string LeftAligned(std::string_view text, std::size_t width);
void AppendLeftAligned(std::string& out, std::string_view text, std::size_t width);

}  // namespace qv
