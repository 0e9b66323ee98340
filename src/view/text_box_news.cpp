// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: the Quorvel developers

#include "view/text_box_news.h"

#include <algorithm>

namespace qv {

// Compares the caret and the selection with those kept from the last call, storing an empty
// selection as 0 to 0 so that a bare caret going from 3 to 5 counts as CaretMoved, not
// SelectionChanged.
TextBoxNews::News TextBoxNews::Update(std::size_t anchor, std::size_t cursor) {
    const bool selected = anchor != cursor;
    const std::size_t start = selected ? std::min(anchor, cursor) : 0, end = selected ? std::max(anchor, cursor) : 0;
    News news{Kind::Nothing, cursor, std::min(anchor, cursor), std::max(anchor, cursor)};
    if (start != selectionStart_ || end != selectionEnd_) news.kind = Kind::SelectionChanged;
    else if (cursor != cursor_) news.kind = Kind::CaretMoved;
    cursor_ = cursor;
    selectionStart_ = start;
    selectionEnd_ = end;
    return news;
}

}  // namespace qv
