// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: the Quorvel developers

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>

#include "core/coordinate_format.h"
#include "core/export_format.h"

namespace qv {
namespace {

// Checks the conversions between the three ways to name an export format: its place in the list,
// its one-byte code and its batch word. A table drives them in both directions, so each row has to
// come back to where it started. Inputs outside the list must give 0, an empty text or -1,
// depending on the function.
TEST(ExportFormat, EachListEntryHasItsCodeAndBatchName) {
    const struct {
        int index;
        std::uint8_t code;
        const char* name;
    } formats[] = {
        {0, CoordinateFormat::CommaDelimited, "comma"},
        {1, CoordinateFormat::GeopakDelimitedSemicolon, "geopak-semicolon"},
        {2, CoordinateFormat::GeopakDelimitedSlash, "geopak-slash"},
        {3, CoordinateFormat::GeopakInputNE, "geopak-ne"},
        {4, CoordinateFormat::GeopakInputXY, "geopak-xy"},
        {5, CoordinateFormat::SdmsPoints, "sdms"},
        {6, CoordinateFormat::Column80, "col80"},
    };
    // Ties the table to the real count, so a format added without a row here fails.
    ASSERT_EQ(std::size(formats), static_cast<std::size_t>(ExportFormatCount));
    for (const auto& f : formats) {
        EXPECT_EQ(ExportFormatCodeOfIndex(f.index), f.code) << f.name;
        EXPECT_EQ(ExportFormatIndexOfCode(f.code), f.index) << f.name;
        EXPECT_EQ(ExportFormatName(f.index), f.name) << f.index;
        EXPECT_EQ(ExportFormatCodeOfName(f.name), f.code) << f.name;
    }
}

TEST(ExportFormat, NoFormatOutsideTheList) {
    for (int index : {-1, 7, 64}) {
        EXPECT_EQ(ExportFormatCodeOfIndex(index), 0) << index;
        EXPECT_EQ(ExportFormatName(index), "") << index;
    }
    // Words match whole and by case: a capital, a trailing blank or a mere beginning such as
    // "geopak" finds nothing.
    for (const char* name : {"", "Comma", "csv", "col80 ", "geopak"}) EXPECT_EQ(ExportFormatCodeOfName(name), 0) << name;
}

// A code that is no power of two gives the nearest logarithm: log2(3) = 1.58,
// log2(6) = 2.58, log2(90) = 6.49, log2(91) = 6.51.
TEST(ExportFormat, IndexOfAStoredCodeIsItsNearestLogarithm) {
    const double infinity = std::numeric_limits<double>::infinity();
    // Rounding comes before the range check: 90 rounds to 6, the last index, while 91 rounds to 7
    // and gives -1. Zero has no finite logarithm and is expected at index 0.
    const struct {
        double code;
        int index;
    } cases[] = {
        {0, 0},    {1, 0},    {3, 2},     {6, 3},          {12, 4},     {90, 6},     {91, -1},
        {128, -1}, {-1, -1},  {-64, -1},  {infinity, -1},  {-infinity, -1}, {std::nan(""), -1},
    };
    for (const auto& c : cases) EXPECT_EQ(ExportFormatIndexOfCode(c.code), c.index) << c.code;
}

}  // namespace
}  // namespace qv
