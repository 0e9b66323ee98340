// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: the Quorvel developers

#pragma once

#include <string>

namespace qv {

// Takes a large text (a report, an export) in parts as it is made, so that
// it need not be held whole: the batch program writes each part to its file.
class TextOutlet {
public:
    virtual ~TextOutlet() = default;
    // Takes text, which follows the parts taken before, and leaves it empty
    // for the parts to come.
    virtual void Take(std::string& text) = 0;
};

}  // namespace qv
