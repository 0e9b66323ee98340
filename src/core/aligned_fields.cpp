// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: the Quorvel developers

#include "core/aligned_fields.h"

namespace qv {

std::string PadTo80(std::string_view text) {
    std::string padded(text);
    if (padded.size() < ReportWidth) padded.resize(ReportWidth, ' ');
    return padded;
}

// With lead and value together shorter than width, lead comes back whole and the field stays
// shorter than width: nothing here adds spaces.
std::string_view LeadBefore(std::string_view lead, std::string_view value, std::size_t width) {
    if (value.size() >= width) return {};
    // Cuts from the front, so the characters next to value survive: a lead of 10, a value of 4 and
    // a width of 8 drop 6 and keep 4. The return above ensures that the cut is never longer than
    // lead.
    if (lead.size() + value.size() > width) lead.remove_prefix(lead.size() + value.size() - width);
    return lead;
}

void AppendRightAligned(std::string& out, std::string_view lead, std::string_view value, std::size_t width) {
    out += LeadBefore(lead, value, width);
    out += value;
}

std::string RightAligned(std::string_view lead, std::string_view value, std::size_t width) {
    std::string field;
    AppendRightAligned(field, lead, value, width);
    return field;
}

void AppendLeftAligned(std::string& out, std::string_view text, std::size_t width) {
    // Cutting first keeps the unsigned width - text.size() below from wrapping round for a long
    // text.
    text = text.substr(0, width);
    out += text;
    out.append(width - text.size(), ' ');
}

std::string LeftAligned(std::string_view text, std::size_t width) {
    std::string field;
    AppendLeftAligned(field, text, width);
    return field;
}

}  // namespace qv
