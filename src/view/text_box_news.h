// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: the Quorvel developers

#pragma once

#include <cstddef>

namespace qv {

// What a screen reader is told of the caret and the selection of a text box,
// in characters, as a text box tells it: a changed selection (or none left)
// together with the caret, or else a moved caret, or nothing.
class TextBoxNews {
public:
    enum class Kind { Nothing, CaretMoved, SelectionChanged };

    struct News {
        Kind kind = Kind::Nothing;
        std::size_t cursor = 0;
        // The selection from its start to its end; both the cursor when nothing is selected.
        std::size_t selectionStart = 0;
        std::size_t selectionEnd = 0;
        friend bool operator==(const News&, const News&) = default;
    };

    // The news of the selection from the anchor to the cursor since the last
    // news; at first, the caret at the start and nothing selected.
    News Update(std::size_t anchor, std::size_t cursor);

private:
    std::size_t cursor_ = 0;
    std::size_t selectionStart_ = 0;  // 0 to 0 when nothing is selected
    std::size_t selectionEnd_ = 0;
};

}  // namespace qv
