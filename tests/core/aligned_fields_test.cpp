// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: the Quorvel developers

#include <gtest/gtest.h>

#include <string>

#include "core/aligned_fields.h"
#include "core/number_format.h"

namespace qv {
namespace {

TEST(RightAligned, KeepsTheLastCharactersOfLeadAndValue) {
    struct Case {
        const char* lead;
        std::string value;
        std::size_t width;
        const char* expected;
    } const cases[] = {
        {"        ", "1234567.123", 13, "  1234567.123"},
        {"        ", "12.5", 13, "        12.5"},  // shorter than the field: the line moves left
        {"        ", "      ", 13, "             "},  // a blank zero: thirteen spaces
        {" Horizontal = ", "12.3456", 19, "orizontal = 12.3456"},  // the label gives way
        {"       Page ", "1", 11, "     Page 1"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(RightAligned(c.lead, c.value, c.width), c.expected) << c.value;
    }
}

// A number longer than its field keeps every character, its sign included.
TEST(RightAligned, NeverCutsANumberLongerThanItsField) {
    const std::string a0 = FormatCoordinate(2095000.125, 10, false);
    EXPECT_EQ(RightAligned("      ", a0, 17), "2095000.1250000000");
    const std::string closure = FormatCoordinate(-10000.0, 4, false);
    EXPECT_EQ(RightAligned("     ", closure, 10), "-10000.0000");
    EXPECT_EQ(RightAligned("     ", "-1000.0000", 10), "-1000.0000");  // exactly the width
    EXPECT_EQ(RightAligned(" Horizontal = ", "12345678901234567890", 19), "12345678901234567890");
}

TEST(LeftAligned, PadsOrCutsToTheWidth) {
    EXPECT_EQ(LeftAligned("101", 11), "101        ");
    EXPECT_EQ(LeftAligned("ABCDEFGHIJKLMN", 11), "ABCDEFGHIJK");
    EXPECT_EQ(PadTo80("x"), "x" + std::string(79, ' '));
}

}  // namespace
}  // namespace qv
