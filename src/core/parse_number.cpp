// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: the Quorvel developers

#include "core/parse_number.h"

#include <charconv>
#include <cmath>
#include <cstdint>
#include <optional>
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

// The powers of ten a double holds exactly.
constexpr double ExactPowersOfTen[] = {1e0,  1e1,  1e2,  1e3,  1e4,  1e5,  1e6,  1e7,  1e8,  1e9,  1e10, 1e11,
                                       1e12, 1e13, 1e14, 1e15, 1e16, 1e17, 1e18, 1e19, 1e20, 1e21, 1e22};

// A plain decimal ("-5000.25") whose digits make a whole number below 2^53,
// with at most 22 decimals: that number and the power of ten are exact
// doubles, so their quotient is the correctly rounded value, the one
// ConvertDecimal gives. Nothing for any other text.
std::optional<double> ExactPlainDecimal(std::string_view text) {
    constexpr std::uint64_t Limit = std::uint64_t{1} << 53;
    const char* at = text.data();
    const char* const end = at + text.size();
    const bool negative = at != end && *at == '-';
    if (negative) ++at;
    std::uint64_t digits = 0;
    const auto takeDigits = [&] {
        const char* const first = at;
        for (; at != end && IsDigit(*at); ++at) {
            digits = digits * 10 + static_cast<std::uint64_t>(*at - '0');
            if (digits >= Limit) return std::ptrdiff_t{-1};
        }
        return at - first;
    };
    const std::ptrdiff_t whole = takeDigits();
    std::ptrdiff_t decimals = 0;
    if (whole >= 0 && at != end && *at == '.') {
        ++at;
        decimals = takeDigits();
    }
    if (whole < 0 || decimals < 0 || decimals > 22 || whole + decimals == 0 || at != end) return std::nullopt;
    const double value = static_cast<double>(digits) / ExactPowersOfTen[decimals];
    return negative ? -value : value;
}

}  // namespace

double LeadingNumber(std::string_view text) {
    if (const std::optional<double> exact = ExactPlainDecimal(text)) return *exact;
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
