// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: the Quorvel developers

#include <gtest/gtest.h>

#include "view/text_box_news.h"

namespace qv {
namespace {

using Kind = TextBoxNews::Kind;

TEST(TextBoxNews, TellsAChangedSelectionWithTheCaretOrElseAMovedCaret) {
    struct Step {
        std::size_t anchor, cursor;
        TextBoxNews::News news;
    } const steps[] = {
        {0, 0, {Kind::Nothing, 0, 0, 0}},            // as at first
        {1, 1, {Kind::CaretMoved, 1, 1, 1}},          // moved, nothing selected
        {1, 2, {Kind::SelectionChanged, 2, 1, 2}},    // selected forwards
        {1, 83, {Kind::SelectionChanged, 83, 1, 83}},
        {83, 1, {Kind::CaretMoved, 1, 1, 83}},        // the same text, the caret at its other end
        {5, 1, {Kind::SelectionChanged, 1, 1, 5}},    // backwards
        {5, 1, {Kind::Nothing, 1, 1, 5}},
        {82, 82, {Kind::SelectionChanged, 82, 82, 82}},  // none left
        {0, 0, {Kind::CaretMoved, 0, 0, 0}},
    };
    TextBoxNews news;
    int step = 0;
    for (const Step& s : steps) {
        const TextBoxNews::News told = news.Update(s.anchor, s.cursor);
        EXPECT_EQ(told.kind, s.news.kind) << "step " << step;
        EXPECT_EQ(told, s.news) << "step " << step;
        ++step;
    }
}

}  // namespace
}  // namespace qv
