// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: the Quorvel developers

#pragma once

#include <cstddef>
#include <string>

namespace qv {

// Takes a large text (a report, an export) in parts as it is made, so that
// it need not be held whole: each part is written to the text's file.
class TextOutlet {
public:
    virtual ~TextOutlet() = default;
    // Takes text, which follows the parts taken before, and leaves it empty
    // for the parts to come.
    virtual void Take(std::string& text) = 0;
};

// A text is handed to its outlet once it holds this many bytes: few parts,
// each small enough to stay in the cache and a text that stays this size.
inline constexpr std::size_t OutletPartBytes = std::size_t{1} << 20;

}  // namespace qv
