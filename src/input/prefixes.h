// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: the Quorvel developers

#pragma once

#include <string>
#include <string_view>
#include <unordered_set>
#include <vector>


namespace qv {

// The prefix of a point number: what stands before its first digit 1 to 9,
// blanks trimmed; nothing when the number begins with such a digit.
bool PointNumberPrefix(std::string_view pointNumber, std::string& prefix);

// Collects the prefixes of point numbers, each once, in the order first
// found. The prefixes seen are indexed, so that a file of many different
// prefixes is still collected in linear time.
class PrefixCollector {
public:
    void Collect(std::string_view pointNumber);

    // The prefixes collected; the collector is left empty.
    std::vector<std::string> Take();

private:
    std::vector<std::string> found_;
    std::unordered_set<std::string> seen_;
};

// The prefixes to discard from the text of the prefix dialog's box:
// comma-separated items, trimmed, empty ones dropped, upper case.
std::vector<std::string> ParseDiscardPrefixes(std::string_view boxText);

// Removes the first entry of DiscardPrefixes the point number begins with
// (letter case ignored); at most one entry is removed.
std::string DiscardPrefix(const std::vector<std::string>& discardPrefixes, std::string_view pointNumber);

}  // namespace qv
