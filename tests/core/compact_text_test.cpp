// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: the Quorvel developers

#include <gtest/gtest.h>

#include <string>
#include <utility>

#include "core/compact_text.h"

namespace qv {
namespace {

// Texts on both sides of the 15 bytes kept inside, with every byte value.
std::string Bytes(std::size_t size) {
    std::string text;
    // Since 37 is odd, any 256 successive steps give 256 different bytes: 200, 237, 18 and so on.
    // The 1000-byte text therefore holds every value, including a zero byte at index 216 that
    // would cut short a copy made by terminator.
    for (std::size_t i = 0; i < size; ++i) text.push_back(static_cast<char>((i * 37 + 200) % 256));
    return text;
}

TEST(CompactText, KeepsEveryByteOfShortAndLongTexts) {
    for (const std::size_t size : {0u, 1u, 14u, 15u, 16u, 31u, 32u, 33u, 1000u}) {
        SCOPED_TRACE(size);
        const std::string text = Bytes(size);
        CompactText compact(text);
        EXPECT_EQ(compact.size(), size);
        EXPECT_EQ(compact.view(), text);
        EXPECT_EQ(compact.empty(), size == 0);

        CompactText copy = compact;
        EXPECT_EQ(copy, compact);
        CompactText moved = std::move(copy);
        EXPECT_EQ(moved.view(), text);
        EXPECT_TRUE(copy.empty());  // a moved-from text is empty

        // The same object goes from text to "x" and back, so for the long sizes it crosses the
        // inline limit both ways.
        compact = "x";
        EXPECT_EQ(compact, "x");
        compact = text;
        EXPECT_EQ(compact, text);
        compact.clear();
        EXPECT_TRUE(compact.empty());
    }
}

TEST(CompactText, AppendingGrowsAcrossTheInlineLimit) {
    CompactText compact;
    std::string expected;
    for (int line = 0; line < 500; ++line) {
        // Pieces are 1 to 7 bytes long, so the total runs 1, 3, 6, 10, 15, 21: it fills the inline
        // space exactly, then passes it.
        const std::string piece = Bytes(static_cast<std::size_t>(line % 7)) + "`";
        compact.append(piece);
        expected += piece;
        ASSERT_EQ(compact.view(), expected) << line;
    }
    compact.push_back('!');
    EXPECT_EQ(compact.view(), expected + "!");
}

TEST(CompactText, AssignsAndAppendsItsOwnBytes) {
    for (const std::size_t size : {10u, 40u}) {
        SCOPED_TRACE(size);
        const std::string text = Bytes(size);
        CompactText compact(text);
        // The view points into the object that is about to grow. With 10 bytes the result of 20
        // leaves the inline space, so the source must still be readable while the storage changes.
        compact.append(compact.view());
        EXPECT_EQ(compact.view(), text + text);
        // Source and destination overlap, shifted by one byte.
        compact = compact.view().substr(1, size);
        EXPECT_EQ(compact.view(), (text + text).substr(1, size));
        const CompactText& same = compact;
        compact = same;
        EXPECT_EQ(compact.view(), (text + text).substr(1, size));
    }
}

}  // namespace
}  // namespace qv
