// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: the Quorvel developers

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>

#include "core/file_format.h"

namespace qv {
namespace {

// Checks the lookups that tie an export format's list index and code to its batch word, its
// caption and its dialog title, and the words that describe an input format. One table drives the
// export lookups in both directions, so an index turned into a code must turn back into the same
// index. Values outside the list give 0, an empty text or -1, depending on the function.
TEST(ExportFormat, EachListEntryHasItsCodeAndNames) {
    const struct {
        int index;
        std::uint8_t code;
        const char* name;     // the batch program's word
        const char* caption;  // the main window's list and menu
        const char* title;    // in the export file name dialog's title
    } formats[] = {
        {0, ExportCode::CommaDelimited, "comma", "Comma-Delimited", "Plain Comma-Delimited Format"},
        {1, ExportCode::GeopakDelimitedSemicolon, "geopak-semicolon", "Geopak Delimited ;", "Geopak Delimited Format ;"},
        {2, ExportCode::GeopakDelimitedSlash, "geopak-slash", "Geopak Delimited /", "Geopak Delimited Format /"},
        {3, ExportCode::GeopakInputNE, "geopak-ne", "Geopak Input N/E", "Geopak NE Input Format"},
        {4, ExportCode::GeopakInputXY, "geopak-xy", "Geopak Input X/Y", "Geopak XY Input Format"},
        {5, ExportCode::SdmsPoints, "sdms", "SDMS Points", "SDMS Points Format"},
        {6, ExportCode::Column80, "col80", "Korvid 80-Column", "Korvid 80-Column Format"},
    };
    // A format added to the list without a row in this table fails here, before the loop.
    ASSERT_EQ(std::size(formats), static_cast<std::size_t>(ExportFormatCount));
    for (const auto& f : formats) {
        EXPECT_EQ(ExportFormatCodeOfIndex(f.index), f.code) << f.name;
        EXPECT_EQ(ExportFormatIndexOfCode(f.code), f.index) << f.name;
        EXPECT_EQ(ExportFormatName(f.index), f.name) << f.index;
        EXPECT_EQ(ExportFormatCodeOfName(f.name), f.code) << f.name;
        EXPECT_EQ(ExportFormatCaption(f.index), f.caption) << f.index;
        // The title is looked up by code, whereas the caption above is looked up by list index;
        // passing one for the other would pick a wrong text or none.
        EXPECT_EQ(ExportFormatTitleName(f.code), f.title) << f.name;
    }
}

TEST(ExportFormat, NoFormatOutsideTheList) {
    // With seven formats, 7 is the first index past the end and -1 the last one before the start.
    for (int index : {-1, 7, 64}) {
        EXPECT_EQ(ExportFormatCodeOfIndex(index), 0) << index;
        EXPECT_EQ(ExportFormatName(index), "") << index;
    }
    for (const char* name : {"", "Comma", "csv", "col80 ", "geopak"}) EXPECT_EQ(ExportFormatCodeOfName(name), 0) << name;
    // Titles need an exact code: 3 finds none here, although ExportFormatIndexOfCode rounds the
    // same 3 to index 2. The cast to int makes a failure print a number instead of a character.
    for (std::uint8_t code : {0, 3, 128}) EXPECT_EQ(ExportFormatTitleName(code), "") << int{code};
    EXPECT_EQ(ExportFormatCaption(7), "");
}

// The words of the batch program's load summary.
TEST(InputFormat, EachFormatHasItsSummaryWords) {
    // A file that cannot be opened shares its words with one that is not recognized, so the
    // summary alone does not tell the two apart.
    const struct {
        InputFormat format;
        const char* summary;
    } formats[] = {
        {InputFormat::CommaDelimited, "comma delimited"},
        {InputFormat::GeopakDelimitedSemicolon, "Geopak delimited (;)"},
        {InputFormat::GeopakDelimitedSlash, "Geopak delimited (/)"},
        {InputFormat::GeopakPrintPoints, "Geopak print points"},
        {InputFormat::SdmsPoints, "SDMS"},
        {InputFormat::Column80, "80-column"},
        {InputFormat::Unrecognized, "unrecognized"},
        {InputFormat::CannotOpen, "unrecognized"},
    };
    for (const auto& f : formats) EXPECT_EQ(InputFormatSummary(f.format), f.summary) << f.summary;
}

// A code that is no power of two gives the nearest logarithm: log2(3) = 1.58,
// log2(6) = 2.58, log2(90) = 6.49, log2(91) = 6.51.
TEST(ExportFormat, IndexOfAStoredCodeIsItsNearestLogarithm) {
    const double infinity = std::numeric_limits<double>::infinity();
    // The parameter takes any double, so fractions of a logarithm, negatives, infinities and NaN
    // all need an answer. For 12 the logarithm is 3.58, which rounds up to 4; 128 gives exactly 7,
    // one past the last index, hence -1.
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
