// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: the Quorvel developers

#include <gtest/gtest.h>

#include <array>
#include <bit>
#include <cfloat>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <random>
#include <string>
#include <vector>

#include "core/number_format.h"

namespace qv {
namespace {

struct FormatCase {
    double value;
    int decimals;
    bool blankIfZero;
    const char* expected;
};

TEST(FormatCoordinate, WritesThePicturesOfEachDecimalsSetting) {
    const FormatCase cases[] = {
        {0.0, 3, true, "      "},
        {-0.0, 3, true, "      "},
        {0.0, 3, false, "0.000"},
        {-0.0, 3, false, "0.000"},  // minus zero is not negative
        {2.5, 0, false, "2"},
        {3.5, 0, false, "4"},
        {1234.5, FreeDecimals, false, "1234.5"},
        {100.0, FreeDecimals, false, "100.0"},
        {-12.5, FreeDecimals, false, "-12.5"},
        {0.0, FreeDecimals, false, "0.0"},
        {123456.78901249, FreeDecimals, false, "123456.789012"},
        {-0.25, 1, false, "-0.2"},
        {12.5, 1, true, "12.5"},
        {-0.0001, 3, false, "-0.000"},  // a negative value keeps its sign
        {1.0 / 3.0, 10, false, "0.3333333333"},
        {1.0 / 3.0, 11, false, "0.3333333333"},  // more than ten decimals are ten
        {1.0 / 3.0, 200, false, "0.3333333333"},
        {1e20, 2, false, "100000000000000000000.00"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(FormatCoordinate(c.value, c.decimals, c.blankIfZero), c.expected)
            << c.value << " with " << c.decimals;
    }
}

// Only a double that lies exactly halfway is a tie, and it goes to the even
// digit; a decimal text that looks like a half but whose double lies below it
// rounds down.
TEST(FormatCoordinate, RoundsTheExactBinaryValueWithTiesToEven) {
    const FormatCase cases[] = {
        {0.125, 2, false, "0.12"},
        {0.375, 2, false, "0.38"},
        {-0.375, 2, false, "-0.38"},
        {1.0078125, FreeDecimals, false, "1.007812"},  // 1 + 2^-7: a tie at the sixth decimal
        {1.0234375, FreeDecimals, false, "1.023438"},
        {1.015, 2, false, "1.01"},  // the double is 1.01499999999999990...
        {2.675, 2, false, "2.67"},  // the double is 2.67499999999999982...
        {2095000.123456789, 10, false, "2095000.1234567889"},  // 2095000.12345678894...
    };
    for (const auto& c : cases) {
        EXPECT_EQ(FormatCoordinate(c.value, c.decimals, c.blankIfZero), c.expected)
            << c.value << " with " << c.decimals;
    }
}

TEST(FormatCoordinate, WritesTheLargestValuesInFull) {
    const std::string largest = FormatCoordinate(-DBL_MAX, 10, false);
    EXPECT_EQ(largest.size(), 321u);  // sign, 309 digits, point, ten decimals
    EXPECT_EQ(largest.substr(0, 11), "-1797693134");
    EXPECT_EQ(largest.substr(largest.size() - 11), ".0000000000");

    const std::string big = FormatCoordinate(1e300, 0, false);
    EXPECT_EQ(big.size(), 301u);
    EXPECT_EQ(big.substr(0, 40), "1000000000000000052504760255204420248704");
}

TEST(FormatCoordinate, WritesAnOverflowAsTheLargestDoubleOfItsSign) {
    // The largest double written out in full, as Python's format(sys.float_info.max, '.3f') gives it.
    const std::string largest =
        "17976931348623157081452742373170435679807056752584499659891747680315726078002853876058955863276687817154045"
        "89535143824642343213268894641827684675467035375169860499105765512820762454900903893289440758685084551339423"
        "04583236903222948165808559332123348274797826204144723168738177180919299881250404026184124858368.000";
    EXPECT_EQ(FormatCoordinate(HUGE_VAL, 3, false), largest);
    EXPECT_EQ(FormatCoordinate(-HUGE_VAL, 3, true), "-" + largest);
    EXPECT_EQ(FormatCoordinate(std::nan(""), 3, false), largest);
    EXPECT_EQ(FormatCoordinate(HUGE_VAL, FreeDecimals, false), largest.substr(0, largest.size() - 2));
}

// The fixed text std::to_chars gives: an independent rounding of the exact binary value.
std::string LibraryFixed(double value, int places) {
    std::array<char, 400> buffer;
    const auto end = std::to_chars(buffer.data(), buffer.data() + buffer.size(), value, std::chars_format::fixed, places).ptr;
    return std::string(buffer.data(), end);
}

TEST(FormatCoordinate, AgreesWithTheLibrarysExactRoundingAcrossMagnitudes) {
    std::vector<double> values = {
        0.5, 1.5, 2.5, 0.05, 0.0005, 9.9995, 99.99949999, 0.95, 5e-324, 2.2250738585072014e-308, 1e-11,
        4.9999999999e-11, 5e-11, 0x1p53 - 1, 0x1p53 - 0.5, 0x1p52 + 0.5, 0x1p53, 0x1p53 + 2, 1e17, 1e22,
        123456789.98765432, 2095000.0000000005, 715000.00049999999,
    };
    std::mt19937_64 random(20261215);
    for (int i = 0; i < 20000; ++i) {
        // Random bit patterns over the exponents of 1e-12 to 1e18, and decimal-looking values.
        const std::uint64_t bits = (random() & ((std::uint64_t{1} << 52) - 1)) | std::uint64_t(983 + random() % 120) << 52;
        values.push_back(std::bit_cast<double>(bits));
        values.push_back(static_cast<double>(random() % 100000000000) / 1000.0);
        values.push_back(static_cast<double>(random() % 2000000) / 8.0 + 0.0625);  // exact ties
    }
    for (double magnitude : values) {
        for (const double value : {magnitude, -magnitude}) {
            for (int places = 0; places <= 10; ++places)
                ASSERT_EQ(FormatCoordinate(value, places, false), LibraryFixed(value, places))
                    << std::hexfloat << value << " with " << places;
        }
    }
}

}  // namespace
}  // namespace qv
