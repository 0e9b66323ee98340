// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: the Quorvel developers

#include <gtest/gtest.h>

#include <bit>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <random>
#include <string>

#include "core/parse_number.h"

namespace qv {
namespace {

struct NumberCase {
    const char* text;
    double expected;
};

TEST(LeadingNumber, ReadsTheLeadingNumberOfAText) {
    const NumberCase cases[] = {
        {"", 0.0},         {"   ", 0.0},          {"1 2 3.5", 123.5},  {"812.33ft", 812.33},
        {"-5000.25", -5000.25}, {"+7", 7.0},     {"1.5E3", 1500.0},   {"2D2", 200.0},
        {"1e", 1.0},       {"\t4\n2", 42.0},     {"&HFF", 255.0},     {"&o17", 15.0},
        {"abc", 0.0},      {".5", 0.5},          {"5.", 5.0},         {"-", 0.0},
        {"1e999", 0.0},    {"3.25.7", 3.25},
    };
    for (const auto& c : cases) EXPECT_EQ(LeadingNumber(c.text), c.expected) << '"' << c.text << '"';
}

TEST(LeadingNumber, HexadecimalAndOctalNumbersBeyondADoubleGiveZero) {
    // 300 hexadecimal digits are about 16^300 = 2^1200, beyond the largest double.
    EXPECT_EQ(LeadingNumber("&H" + std::string(300, 'F')), 0.0);
    EXPECT_EQ(LeadingNumber("&O" + std::string(500, '7')), 0.0);
    // 255 hexadecimal F digits are 2^1020 - 1, which a double holds (rounded).
    EXPECT_EQ(LeadingNumber("&H" + std::string(255, 'F')), std::ldexp(1.0, 1020));
}

// Plain decimals of every length and number of decimals read as the
// library reads them: the correctly rounded value.
TEST(LeadingNumber, ReadsPlainDecimalsAsTheLibraryRoundsThem) {
    std::mt19937_64 random(20261218);
    for (int i = 0; i < 200000; ++i) {
        std::string text = random() % 4 == 0 ? "-" : "";
        const std::size_t digits = 1 + random() % 24;
        const std::size_t point = random() % (digits + 2);  // beyond the digits: no point
        for (std::size_t d = 0; d < digits; ++d) {
            if (d == point) text += '.';
            text += static_cast<char>('0' + random() % 10);
        }
        if (point == digits) text += '.';
        const std::string magnitude = text[0] == '-' ? text.substr(1) : text;
        double expected = 0.0;
        std::from_chars(magnitude.data(), magnitude.data() + magnitude.size(), expected);
        if (text[0] == '-') expected = -expected;
        ASSERT_EQ(std::bit_cast<std::uint64_t>(LeadingNumber(text)), std::bit_cast<std::uint64_t>(expected)) << text;
    }
}

TEST(ParseNumber, TextWithACommaFollowsTheLocale) {
    EXPECT_EQ(ParseNumber("1,234.5", '.'), 1234.5);
    EXPECT_EQ(ParseNumber("12,5", '.'), 125.0);
    EXPECT_EQ(ParseNumber(" 12,5 ", ','), 12.5);
    EXPECT_EQ(ParseNumber("1.234,5", ','), 1234.5);
    EXPECT_EQ(ParseNumber("12,5ft", '.'), 0.0);
    EXPECT_EQ(ParseNumber(",", '.'), 0.0);
    EXPECT_EQ(ParseNumber("3.5", ','), 3.5);  // no comma: "." is the decimal point whatever the locale
}

}  // namespace
}  // namespace qv
