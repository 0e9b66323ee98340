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

// The rounding of whole + rest / 2^shift to a whole number, a tie to the even
// one, for rest below 2^shift (shift of 1 or more).
template <typename Number>
Number RoundedHalfEven(Number whole, Number rest, int shift) {
    const Number half = Number{1} << (shift - 1);
    if (rest > half || (rest == half && (whole & 1) != 0)) ++whole;
    return whole;
}

// |value| times 10^places rounded to a whole number, a tie to the even one,
// when |value| < 2^53. The double's exact binary value, mantissa / 2^shift,
// is scaled in integers, so this is the rounding of that exact value; in 64
// bits where the scaled mantissa fits them (every value of the usual
// decimals), else in 128.
std::optional<Wide> ScaledMagnitude(double value, int places) {
    const std::uint64_t bits = std::bit_cast<std::uint64_t>(value);
    const int biased = static_cast<int>(bits >> 52 & 0x7ff);
    if (biased > 1075) return std::nullopt;  // 2^53 or more, infinite, or not a number
    const std::uint64_t fraction = bits & ((std::uint64_t{1} << 52) - 1);
    const std::uint64_t mantissa = biased == 0 ? fraction : fraction | std::uint64_t{1} << 52;
    const int shift = biased == 0 ? 1074 : 1075 - biased;
    std::uint64_t narrow = 0;
    if (!__builtin_mul_overflow(mantissa, PowersOfTen[places], &narrow) && shift < 64) {
        if (shift == 0) return narrow;
        return RoundedHalfEven(narrow >> shift, narrow & ((std::uint64_t{1} << shift) - 1), shift);
    }
    const Wide scaled = Wide{mantissa} * PowersOfTen[places];  // below 2^87
    if (shift == 0) return scaled;
    if (shift >= 128) return Wide{0};  // below half of 2^shift
    const Wide one = 1;
    return RoundedHalfEven(scaled >> shift, scaled & ((one << shift) - 1), shift);
}

// "00" to "99", two digits written at a time.
constexpr char DigitPairs[] =
    "00010203040506070809101112131415161718192021222324252627282930313233343536373839"
    "40414243444546474849505152535455565758596061626364656667686970717273747576777879"
    "8081828384858687888990919293949596979899";

// Writes the last count digits of number (zeros leading) so that they end
// before end, and takes them off number; returns where they begin.
char* TakeDigitsBefore(char* end, std::uint64_t& number, int count) {
    for (; count >= 2; count -= 2) {
        const std::size_t pair = 2 * (number % 100);
        *--end = DigitPairs[pair + 1];
        *--end = DigitPairs[pair];
        number /= 100;
    }
    if (count == 1) {
        *--end = static_cast<char>('0' + number % 10);
        number /= 10;
    }
    return end;
}

// Writes every digit of number (at least one) so that they end before end;
// returns where they begin.
char* NumberBefore(char* end, std::uint64_t number) {
    while (number >= 100) end = TakeDigitsBefore(end, number, 2);
    return TakeDigitsBefore(end, number, number >= 10 ? 2 : 1);
}

// The fixed text of scaled / 10^places (below 2^88), ending before end: at
// least one integer digit, then the point and places decimals. Returns where
// it begins. The whole part is below 2^53 + 1, the decimals below 10^10.
char* FixedBefore(char* end, Wide scaled, int places) {
    std::uint64_t whole = 0;
    if (scaled <= UINT64_MAX) {
        whole = static_cast<std::uint64_t>(scaled);
        end = TakeDigitsBefore(end, whole, places);
    } else {
        whole = static_cast<std::uint64_t>(scaled / PowersOfTen[places]);
        std::uint64_t decimals = static_cast<std::uint64_t>(scaled % PowersOfTen[places]);
        end = TakeDigitsBefore(end, decimals, places);
    }
    if (places > 0) *--end = '.';
    return NumberBefore(end, whole);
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
    std::string_view text;
    if (const std::optional<Wide> scaled = ScaledMagnitude(value, places)) {
        // Written from the buffer's end backwards, the sign last.
        char* const end = buffer.data() + buffer.size();
        char* start = FixedBefore(end, *scaled, places);
        if (std::signbit(value)) *--start = '-';
        text = std::string_view(start, static_cast<std::size_t>(end - start));
    } else {
        // Beyond 2^53 std::to_chars rounds the exact binary value the same way, without the locale.
        const char* end =
            std::to_chars(buffer.data(), buffer.data() + buffer.size(), value, std::chars_format::fixed, places).ptr;
        text = std::string_view(buffer.data(), static_cast<std::size_t>(end - buffer.data()));
    }
    return free ? TrimTrailingZeros(text) : text;
}

std::string FormatCoordinate(double value, int decimals, bool blankIfZero) {
    CoordinateBuffer buffer;
    return std::string(FormatCoordinate(buffer, value, decimals, blankIfZero));
}

}  // namespace qv
