#include <gtest/gtest.h>

#include <cfloat>
#include <string>

#include "report/number_format.h"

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
        {1234.5, 255, false, "1234.5"},
        {100.0, 255, false, "100.0"},
        {-12.5, 255, false, "-12.5"},
        {0.0, 255, false, "0.0"},
        {123456.78901249, 255, false, "123456.789012"},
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
        {1.0078125, 255, false, "1.007812"},  // 1 + 2^-7: a tie at the sixth decimal
        {1.0234375, 255, false, "1.023438"},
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

}  // namespace
}  // namespace qv
