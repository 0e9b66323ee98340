// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: the Quorvel developers

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "core/two_thread_texts.h"

namespace qv {
namespace {

// Item i's text: its number and as many letters as i mod 5 says (none for a
// multiple of 5, as a point an export leaves out).
void AppendItemText(std::size_t i, std::string& out) {
    if (i % 5 == 0) return;
    out += std::to_string(i);
    out.append(i % 5, 'x');
}

// Every item reaches the user once, in item order, with its own text, on
// either side of the count from which a second thread helps, and for counts
// that end inside a chunk of either thread.
TEST(MakeTextsInOrder, GivesEveryItemsTextInItemOrder) {
    for (const std::size_t count : {0u, 1u, 7u, 16383u, 16384u, 20000u, 24577u, 100001u}) {
        SCOPED_TRACE(count);
        std::string joined;
        std::size_t next = 0;
        bool inOrder = true;
        MakeTextsInOrder(count, AppendItemText, [&](std::size_t i, std::string_view text) {
            inOrder = inOrder && i == next++;
            joined += text;
        });
        EXPECT_TRUE(inOrder);
        EXPECT_EQ(next, count);
        std::string expected;
        for (std::size_t i = 0; i < count; ++i) AppendItemText(i, expected);
        EXPECT_EQ(joined, expected);
    }
}

// A failure in making a text on either thread reaches the caller, and no
// text after the failing item's chunk is used.
TEST(MakeTextsInOrder, PassesOnAFailureOfEitherThread) {
    for (const std::size_t failing : {10u, 5000u, 50000u, 55000u}) {
        SCOPED_TRACE(failing);
        std::size_t used = 0;
        const auto make = [&](std::size_t i, std::string& out) {
            if (i == failing) throw std::runtime_error("no room");
            AppendItemText(i, out);
        };
        EXPECT_THROW(MakeTextsInOrder(100000, make, [&](std::size_t, std::string_view) { ++used; }),
                     std::runtime_error);
        EXPECT_LE(used, failing);
    }
}

}  // namespace
}  // namespace qv
