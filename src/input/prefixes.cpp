// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: the Quorvel developers

#include "input/prefixes.h"

#include <utility>

#include "core/text.h"

namespace qv {

// "A012" gives "A0"; "A00", with no digit 1 to 9, is all prefix. "12" returns false and leaves
// prefix untouched.
bool PointNumberPrefix(std::string_view pointNumber, std::string& prefix) {
    const auto firstDigit = pointNumber.find_first_of("123456789");
    if (firstDigit == 0) return false;
    prefix = std::string(TrimBlanks(pointNumber.substr(0, firstDigit)));
    return true;
}

void PrefixCollector::Collect(std::string_view pointNumber) {
    std::string prefix;
    if (!PointNumberPrefix(pointNumber, prefix)) return;
    // The set takes a copy, since the string itself is moved into found_ next.
    if (!seen_.insert(prefix).second) return;
    found_.push_back(std::move(prefix));
}

std::vector<std::string> PrefixCollector::Take() {
    // Forgetting the seen prefixes lets a later Collect report them again.
    seen_.clear();
    return std::exchange(found_, {});
}

std::vector<std::string> ParseDiscardPrefixes(std::string_view boxText) {
    std::vector<std::string> prefixes;
    std::string_view rest = TrimBlanks(boxText);
    while (!rest.empty()) {
        const auto comma = rest.find(',');
        // Without a comma, npos makes this the whole remainder: "ab, ,c" yields "AB" and "C".
        const std::string_view item = TrimBlanks(rest.substr(0, comma));
        rest = comma == std::string_view::npos ? std::string_view() : rest.substr(comma + 1);
        if (!item.empty()) prefixes.push_back(ToUpper(item));
    }
    return prefixes;
}

// The order of the entries decides, not their length: with "A" before "AB", "AB12" becomes "B12".
std::string DiscardPrefix(const std::vector<std::string>& discardPrefixes, std::string_view pointNumber) {
    for (const std::string& entry : discardPrefixes)
        if (StartsWithIgnoreCase(pointNumber, entry)) return std::string(pointNumber.substr(entry.size()));
    return std::string(pointNumber);
}

}  // namespace qv
