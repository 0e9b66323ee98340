// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: the Quorvel developers

#include "core/parse_number.h"

#include <charconv>
#include <cmath>
#include <string>

namespace qv {
namespace {

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

// Converts a clean decimal text "[-]d[.d][e[-]d]"; out of range gives 0.
double ConvertDecimal(std::string_view clean) {
    double value = 0.0;
    const char* first = clean.data();
    bool negative = false;
    if (!clean.empty() && (clean[0] == '-' || clean[0] == '+')) {
        negative = clean[0] == '-';
        ++first;
    }
    const auto result = std::from_chars(first, clean.data() + clean.size(), value);
    if (result.ec != std::errc()) return 0.0;
    return negative ? -value : value;
}

double RadixNumber(std::string_view digits, int radix) {
    double value = 0.0;
    for (char c : digits) {
        int d;
        if (IsDigit(c)) d = c - '0';
        else if (c >= 'a' && c <= 'f') d = c - 'a' + 10;
        else if (c >= 'A' && c <= 'F') d = c - 'A' + 10;
        else break;
        if (d >= radix) break;
        value = value * radix + d;
    }
    // A number beyond the range of a double gives 0, as every number does.
    return std::isfinite(value) ? value : 0.0;
}

// The text without the blanks, tabs and line feeds that the leading-number rule ignores.
std::string WithoutBlanks(std::string_view text) {
    std::string kept;
    kept.reserve(text.size());
    for (char c : text)
        if (c != ' ' && c != '\t' && c != '\n') kept.push_back(c);
    return kept;
}

// Appends the digits at text[pos...] to out; returns how many were taken.
std::size_t TakeDigits(const std::string& text, std::size_t& pos, std::string& out) {
    const std::size_t start = pos;
    while (pos < text.size() && IsDigit(text[pos])) out.push_back(text[pos++]);
    return pos - start;
}

// Appends an optional sign, digits and a decimal part; returns the digit count.
std::size_t TakeMantissa(const std::string& text, std::size_t& pos, std::string& out) {
    if (pos < text.size() && (text[pos] == '+' || text[pos] == '-')) out.push_back(text[pos++]);
    std::size_t digits = TakeDigits(text, pos, out);
    if (pos < text.size() && text[pos] == '.') {
        out.push_back(text[pos++]);
        digits += TakeDigits(text, pos, out);
    }
    return digits;
}

// A plain decimal such as "-5000.25" needs none of the rules below.
bool IsPlainDecimal(std::string_view text) {
    if (text.empty() || text.size() > 30) return false;
    const std::size_t start = text[0] == '-' ? 1 : 0;
    bool digit = false;
    bool point = false;
    for (std::size_t i = start; i < text.size(); ++i) {
        if (IsDigit(text[i])) digit = true;
        else if (text[i] == '.' && !point) point = true;
        else return false;
    }
    return digit;
}

}  // namespace

double LeadingNumber(std::string_view text) {
    if (IsPlainDecimal(text)) return ConvertDecimal(text);
    const std::string t = WithoutBlanks(text);
    if (t.size() >= 2 && t[0] == '&') {
        if (t[1] == 'H' || t[1] == 'h') return RadixNumber(std::string_view(t).substr(2), 16);
        if (t[1] == 'O' || t[1] == 'o') return RadixNumber(std::string_view(t).substr(2), 8);
    }
    std::string clean;
    std::size_t pos = 0;
    if (TakeMantissa(t, pos, clean) == 0) return 0.0;
    if (pos < t.size() && (t[pos] == 'E' || t[pos] == 'e' || t[pos] == 'D' || t[pos] == 'd')) {
        std::size_t expPos = pos + 1;
        std::string exponent = "e";
        if (expPos < t.size() && (t[expPos] == '+' || t[expPos] == '-')) exponent.push_back(t[expPos++]);
        if (TakeDigits(t, expPos, exponent) > 0) clean += exponent;
    }
    if (clean.back() == '.') clean.pop_back();
    return ConvertDecimal(clean);
}

bool ReadWholeNumber(std::string_view text, char decimalSeparator, double& value) {
    const auto first = text.find_first_not_of(" \t");
    if (first == std::string_view::npos) return false;
    std::string t;
    for (char c : text.substr(first, text.find_last_not_of(" \t") - first + 1))
        t.push_back(c == decimalSeparator ? '.' : c);
    std::string clean;
    std::size_t pos = 0;
    if (TakeMantissa(t, pos, clean) == 0) return false;
    if (pos < t.size() && (t[pos] == 'E' || t[pos] == 'e')) {
        clean.push_back('e');
        ++pos;
        if (pos < t.size() && (t[pos] == '+' || t[pos] == '-')) clean.push_back(t[pos++]);
        if (TakeDigits(t, pos, clean) == 0) return false;
    }
    if (pos != t.size()) return false;
    if (clean.back() == '.') clean.pop_back();
    const bool negative = clean[0] == '-';
    const char* start = clean.data() + (negative || clean[0] == '+' ? 1 : 0);
    double parsed = 0.0;
    const auto result = std::from_chars(start, clean.data() + clean.size(), parsed);
    if (result.ec != std::errc() || !std::isfinite(parsed)) return false;
    value = negative ? -parsed : parsed;
    return true;
}

double ParseNumber(std::string_view text, char localeDecimalSeparator) {
    if (text.find(',') == std::string_view::npos) return LeadingNumber(text);
    const char group = localeDecimalSeparator == ',' ? '.' : ',';
    std::string withoutGroups;
    for (char c : text)
        if (c != group) withoutGroups.push_back(c);
    double value = 0.0;
    return ReadWholeNumber(withoutGroups, localeDecimalSeparator, value) ? value : 0.0;
}

}  // namespace qv
