#include "report/number_format.h"

#include <algorithm>
#include <charconv>

namespace qv {

// Drops trailing zeros after the first decimal.
static std::string_view TrimTrailingZeros(std::string_view text) {
    const auto point = text.find('.');
    const auto lastKept = std::max(text.find_last_not_of('0'), point + 1);
    return text.substr(0, lastKept + 1);
}

std::string_view FormatCoordinate(CoordinateBuffer& buffer, double value, int decimals, bool blankIfZero) {
    if (value == 0) {
        if (blankIfZero) return "      ";
        value = 0.0;  // minus zero is written without its sign
    }
    const bool free = decimals == FreeDecimals;
    const int places = free ? 6 : std::clamp(decimals, 0, 10);
    // std::to_chars rounds the exact binary value correctly, an exact tie to
    // the even digit, without the locale and faster than printf.
    const auto end = std::to_chars(buffer.data(), buffer.data() + buffer.size(), value, std::chars_format::fixed, places).ptr;
    const std::string_view text(buffer.data(), static_cast<std::size_t>(end - buffer.data()));
    return free ? TrimTrailingZeros(text) : text;
}

std::string FormatCoordinate(double value, int decimals, bool blankIfZero) {
    CoordinateBuffer buffer;
    return std::string(FormatCoordinate(buffer, value, decimals, blankIfZero));
}

}  // namespace qv
