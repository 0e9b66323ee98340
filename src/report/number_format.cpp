#include "report/number_format.h"

#include <algorithm>
#include <charconv>

namespace qv {

// Room for the longest fixed text of a double: 309 integer digits, the sign,
// the point and ten decimals.
static constexpr int FixedTextCapacity = 336;

// Drops trailing zeros after the first decimal.
static void TrimTrailingZeros(std::string& text) {
    const auto point = text.find('.');
    const auto lastKept = std::max(text.find_last_not_of('0'), point + 1);
    text.erase(lastKept + 1);
}

std::string FormatCoordinate(double value, int decimals, bool blankIfZero) {
    if (value == 0) {
        if (blankIfZero) return std::string(6, ' ');
        value = 0.0;  // minus zero is written without its sign
    }
    const bool free = decimals == FreeDecimals;
    const int places = free ? 6 : std::clamp(decimals, 0, 10);
    // std::to_chars rounds the exact binary value correctly, an exact tie to
    // the even digit, without the locale and faster than printf.
    char buffer[FixedTextCapacity];
    const auto end = std::to_chars(buffer, buffer + FixedTextCapacity, value, std::chars_format::fixed, places).ptr;
    std::string text(buffer, end);
    if (free) TrimTrailingZeros(text);
    return text;
}

}  // namespace qv
