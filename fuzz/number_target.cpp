// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: the Quorvel developers

#include <cerrno>
#include <cmath>
#include <cstdlib>
#include <string>

#include "core/parse_number.h"
#include "targets.h"

namespace qv::fuzz {
namespace {

// The C library's reading of a whole text that ReadWholeNumber took, with the
// decimal separator made a point; nothing when the C library does not read
// it whole or it lies beyond or below the range of a normal double.
bool LibraryReading(std::string_view text, char decimalSeparator, double& value) {
    const auto first = text.find_first_not_of(" \t");
    std::string t(text.substr(first, text.find_last_not_of(" \t") - first + 1));
    for (char& c : t)
        if (c == decimalSeparator) c = '.';
    char* end = nullptr;
    errno = 0;
    value = std::strtod(t.c_str(), &end);
    return end == t.c_str() + t.size() && errno == 0;
}

std::string WholeNumberFault(std::string_view text, char decimalSeparator) {
    double value = 0.0;
    if (!ReadWholeNumber(text, decimalSeparator, value)) return {};
    if (!std::isfinite(value)) return "a whole number that is not finite";
    double expected = 0.0;
    if (LibraryReading(text, decimalSeparator, expected) && value != expected)
        return "a whole number read otherwise than by the C library";
    return {};
}

}  // namespace

// Every reader gives a finite number. The leading number ignores blanks
// anywhere and ends at the first character that cannot continue it; a whole
// number reads as the C library reads it, and as its leading number when its
// decimal separator is the point.
std::string NumberFault(std::string_view input) {
    const double leading = LeadingNumber(input);
    if (!std::isfinite(leading)) return "a leading number that is not finite";
    for (char separator : {'.', ','}) {
        if (!std::isfinite(ParseNumber(input, separator))) return "a field number that is not finite";
        if (std::string fault = WholeNumberFault(input, separator); !fault.empty()) return fault;
    }
    const std::string text(input);
    std::string spaced = text;
    spaced.insert(spaced.size() / 2, " ");
    if (LeadingNumber(spaced) != leading) return "a blank inside changed the leading number";
    if (LeadingNumber(text + "#") != leading) return "a character after the number changed it";
    double whole = 0.0;
    if (text.find('\n') == std::string::npos && ReadWholeNumber(text, '.', whole) && whole != leading)
        return "a whole number whose leading number differs";
    return {};
}

}  // namespace qv::fuzz
