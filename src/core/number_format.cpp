// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: the Quorvel developers

#include "core/number_format.h"

#include <algorithm>
#include <bit>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <optional>

#include "core/held_finite.h"

namespace qv {
namespace {

using Wide = unsigned __int128;

constexpr std::uint64_t PowersOfTen[] = {1ull,          10ull,          100ull,          1000ull,
                                         10000ull,      100000ull,      1000000ull,      10000000ull,
                                         100000000ull,  1000000000ull,  10000000000ull};
constexpr std::uint64_t TenToThe19 = 10000000000000000000ull;

// |value| times 10^places rounded to a whole number, a tie to the even one,
// when |value| < 2^53. The double's exact binary value, mantissa / 2^shift,
// is scaled in integers, so this is the rounding of that exact value.
std::optional<Wide> ScaledMagnitude(double value, int places) {
    const std::uint64_t bits = std::bit_cast<std::uint64_t>(value);
    const int biased = static_cast<int>(bits >> 52 & 0x7ff);
    if (biased > 1075) return std::nullopt;  // 2^53 or more, infinite, or not a number
    const std::uint64_t fraction = bits & ((std::uint64_t{1} << 52) - 1);
    const std::uint64_t mantissa = biased == 0 ? fraction : fraction | std::uint64_t{1} << 52;
    const int shift = biased == 0 ? 1074 : 1075 - biased;
    const Wide scaled = Wide{mantissa} * PowersOfTen[places];  // below 2^87
    if (shift == 0) return scaled;
    if (shift >= 128) return Wide{0};  // below half of 2^shift
    const Wide one = 1;
    Wide whole = scaled >> shift;
    const Wide rest = scaled & ((one << shift) - 1);
    const Wide half = one << (shift - 1);
    if (rest > half || (rest == half && (whole & 1) != 0)) ++whole;
    return whole;
}

// The decimal digits of a number below 2^88.
char* WriteDigits(Wide number, char* out) {
    if (number <= UINT64_MAX) return std::to_chars(out, out + 20, static_cast<std::uint64_t>(number)).ptr;
    out = std::to_chars(out, out + 20, static_cast<std::uint64_t>(number / TenToThe19)).ptr;
    // The low 19 digits, led by zeros.
    char low[20];
    char* lowEnd = std::to_chars(low, low + 20, static_cast<std::uint64_t>(number % TenToThe19)).ptr;
    out = std::fill_n(out, 19, '0');
    std::copy_backward(low, lowEnd, out);
    return out;
}

// The fixed text of scaled / 10^places: at least one integer digit, then the
// point and places decimals.
char* WriteFixed(Wide scaled, int places, char* out) {
    char digits[40];
    char* end = WriteDigits(scaled, digits);
    const auto count = static_cast<std::size_t>(end - digits);
    const auto decimals = static_cast<std::size_t>(places);
    if (count > decimals) {
        out = std::copy(digits, end - decimals, out);
        if (decimals == 0) return out;
        *out++ = '.';
        return std::copy(end - decimals, end, out);
    }
    *out++ = '0';
    *out++ = '.';
    out = std::fill_n(out, decimals - count, '0');
    return std::copy(digits, end, out);
}

// Drops trailing zeros after the first decimal.
std::string_view TrimTrailingZeros(std::string_view text) {
    const auto point = text.find('.');
    const auto lastKept = std::max(text.find_last_not_of('0'), point + 1);
    return text.substr(0, lastKept + 1);
}

}  // namespace

std::string_view FormatCoordinate(CoordinateBuffer& buffer, double value, int decimals, bool blankIfZero) {
    value = HeldFinite(value);
    if (value == 0) {
        if (blankIfZero) return "      ";
        value = 0.0;  // minus zero is written without its sign
    }
    const bool free = decimals == FreeDecimals;
    const int places = free ? 6 : std::clamp(decimals, 0, 10);
    char* end = buffer.data();
    if (const std::optional<Wide> scaled = ScaledMagnitude(value, places)) {
        if (std::signbit(value)) *end++ = '-';
        end = WriteFixed(*scaled, places, end);
    } else {
        // Beyond 2^53 std::to_chars rounds the exact binary value the same way, without the locale.
        end = std::to_chars(buffer.data(), buffer.data() + buffer.size(), value, std::chars_format::fixed, places).ptr;
    }
    const std::string_view text(buffer.data(), static_cast<std::size_t>(end - buffer.data()));
    return free ? TrimTrailingZeros(text) : text;
}

std::string FormatCoordinate(double value, int decimals, bool blankIfZero) {
    CoordinateBuffer buffer;
    return std::string(FormatCoordinate(buffer, value, decimals, blankIfZero));
}

}  // namespace qv
