/*
 * Fits text into fixed-width fields for the report, cutting text on the left but never a number on
 * the right.
 */
#include "report/report_fields.h"

namespace qv {

std::string PadTo80(std::string_view text) {
    std::string padded(text);
    if (padded.size() < ReportWidth) padded.resize(ReportWidth, ' ');
    return padded;
}

std::string RightAligned(std::string_view lead, std::string_view value, std::size_t width) {
    if (value.size() >= width) return std::string(value);
    // The lead loses its front: 8 blanks before 7 characters in width 13 keep 6.
    if (lead.size() + value.size() > width) lead.remove_prefix(lead.size() + value.size() - width);
    std::string field(lead);
    field += value;
    return field;
}

std::string LeftAligned(std::string_view text, std::size_t width) {
    std::string field(text.substr(0, width));
    field.resize(width, ' ');
    return field;
}

}  // namespace qv
