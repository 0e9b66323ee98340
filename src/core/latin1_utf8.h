// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: the Quorvel developers

#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace qv {

// The program's texts are 8-bit Latin-1; the JSON documents it writes and
// reads are UTF-8.

// The UTF-8 of a Latin-1 text.
std::string Utf8OfLatin1(std::string_view text);

// The Latin-1 of a UTF-8 text, a character beyond U+00FF, which Latin-1
// cannot keep, as "?"; nothing when the text is not UTF-8.
std::optional<std::string> Latin1OfUtf8(std::string_view text);

}  // namespace qv
