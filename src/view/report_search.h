// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: the Quorvel developers

#pragma once

#include <cstddef>
#include <string_view>

namespace qv {

// The offset of the first occurrence of needle in text at or after from, with
// letter case ignored (Latin-1 letters, one byte per character); npos when
// there is none or the needle is empty.
std::size_t FindIgnoringCase(std::string_view text, std::string_view needle, std::size_t from);

}  // namespace qv
