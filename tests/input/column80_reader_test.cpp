// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: the Quorvel developers

#include "input/column80_reader.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/file_format.h"
#include "reader_fixture.h"

namespace qv {
namespace {

using namespace std::string_literals;

// The text is 14 characters and 16 blanks, exactly the width of its field. The reader keeps those
// trailing blanks, so the tests expect the padded text. It has to stay above Card, which is built
// from it when the file's strings are initialized in order.
const std::string Description = "IRON PIN FOUND                ";  // 30 characters
// Column n is index n - 1 here, so substr(34) begins at the X and index 66 is the feature code. A
// piece of another length would shift the fields behind it and break the cuts made below.
const std::string Card = "1234"                         // 1-4 point number
                         + Description +                // 5-34 description
                         "1234567.123"                  // 35-45 X
                         "7654321.987"                  // 46-56 Y
                         " "                            // 57
                         "  812.33"                     // 58-65 Z
                         " "                            // 66
                         "TR "                          // 67-69 feature code
                         "       XXXX";                 // 70-80

class Column80ReaderTest : public ReaderTest {
protected:
    // Read and Scan run the same reader and differ only in the flag handed to Pass: false stores
    // points, true is the scan that only tests and collects.
    Column80ReaderTest() : ReaderTest(InputFormat::Column80) {}
    bool Read(std::string text) { return Pass(std::move(text), false, ReadColumn80); }
    void Scan(std::string text) { Pass(std::move(text), true, ReadColumn80); }
};

TEST_F(Column80ReaderTest, ReadsEachFieldFromItsColumns) {
    ASSERT_EQ(Card.size(), 80u);
    EXPECT_TRUE(Read(Card + "\r\n"));
    ASSERT_EQ(Points().Count(), 1);
    ExpectPoint(Points()[1], {"1234", 1234567.123, 7654321.987, 812.33, Description, "TR "}, Card);
}

// Cutting the card at 60 columns leaves "  8" of the elevation, which reads as 8. At 57 the
// elevation is empty and the point is still stored, with 0.
TEST_F(Column80ReaderTest, ShortLinesGiveTheColumnsThatAreThere) {
    struct Case {
        std::size_t length;
        ExpectedPoint point;
    } const cases[] = {
        {70, {"1234", 1234567.123, 7654321.987, 812.33, Description, "TR "}},
        {68, {"1234", 1234567.123, 7654321.987, 812.33, Description, "TR"}},
        {67, {"1234", 1234567.123, 7654321.987, 812.33, Description, "T"}},
        {66, {"1234", 1234567.123, 7654321.987, 812.33, Description, ""}},
        {60, {"1234", 1234567.123, 7654321.987, 8, Description, ""}},      // Z from columns 58-60
        {57, {"1234", 1234567.123, 7654321.987, 0, Description, ""}},
        {50, {"1234", 1234567.123, 76543, 0, Description, ""}},           // Y from columns 46-50
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.length);
        // The list outlives a reading. Without emptying it, the next card numbered 1234 would
        // count as a further shot of the same point.
        EmptyList(state.Points);
        EXPECT_TRUE(Read(Card.substr(0, c.length)));
        ASSERT_EQ(Points().Count(), 1);
        ExpectPoint(Points()[1], c.point, Card.substr(0, c.length));
    }
    // Without both coordinates and an elevation nothing is stored.
    EmptyList(state.Points);
    // At 45 columns the X is complete but the Y is empty, and the line is already refused.
    for (std::size_t length : {45, 40, 34, 20, 4, 3, 1}) EXPECT_FALSE(Read(Card.substr(0, length))) << length;
}

// "  12" and "12  " both give the number 12, so the second line becomes a second shot, while
// description and raw text stay those of the first.
TEST_F(Column80ReaderTest, TextsKeepTheirBlanksExceptThePointNumber) {
    // A blank description is a description: a later reading does not replace it.
    const std::string blank = "  12" + std::string(30, ' ') + Card.substr(34);
    const std::string named = "12  HUB" + std::string(27, ' ') + Card.substr(34);
    EXPECT_TRUE(Read(blank + "\n" + named + "\n"));
    ASSERT_EQ(Points().Count(), 1);
    EXPECT_EQ(Points()[1].PointNumber, "12");
    EXPECT_EQ(Points()[1].ShotCount, 2);
    EXPECT_EQ(Points()[1].Description, std::string(30, ' '));
    EXPECT_EQ(Points()[1].RawText, blank);
}

// Card has the point of its X in column 42. In the second line that column holds the 4 of 1234567,
// and the line is still read as a point.
TEST_F(Column80ReaderTest, LaterLinesNeedNoDecimalPointInColumn42) {
    const std::string line = "  77" + Description + "    1234567" + "  7654321.9" + "    812  ";
    EXPECT_TRUE(Read(Card + "\n" + line + "\n"));
    ASSERT_EQ(Points().Count(), 2);
    EXPECT_EQ(Points()[2].X[1], 1234567.0);
    EXPECT_EQ(Points()[2].Y[1], 7654321.9);
    EXPECT_EQ(Points()[2].Elevation[1], 812.0);
}

TEST_F(Column80ReaderTest, FieldsWithACommaFollowTheLocale) {
    const std::string line = "  77" + Description + "   1234,567" + "   7654,321" + "    8,25";
    // Set before the reading, since the numbers are converted during it.
    state.surroundings.DecimalSeparator = ',';
    EXPECT_TRUE(Read(line));
    ASSERT_EQ(Points().Count(), 1);
    EXPECT_EQ(Points()[1].X[1], 1234.567);
    EXPECT_EQ(Points()[1].Y[1], 7654.321);
    EXPECT_EQ(Points()[1].Elevation[1], 8.25);
}

TEST_F(Column80ReaderTest, KeepsEveryByteOfTheLine) {
    std::string line = Card;
    // Five bytes replace five, which keeps the later columns in place. The s suffix is needed
    // because a plain literal would end at the NUL.
    line.replace(4, 5, "\0\xFF\t\r\x01"s);  // into the description
    line.replace(66, 3, "\0\xE9 "s);         // the feature code
    EXPECT_TRUE(Read("\n" + line + "\r\n\n"));
    ASSERT_EQ(Points().Count(), 1);
    ExpectPoint(Points()[1], {"1234", 1234567.123, 7654321.987, 812.33, line.substr(4, 30), "\0\xE9 "s}, line);
}

// Index 0 holds the last comment before the first point, with its trailing blanks. The earlier
// comment is replaced, and the one after the point changes nothing.
TEST_F(Column80ReaderTest, CommentLinesAreKeptUnchanged) {
    EXPECT_TRUE(Read("$  first  \n\n$ KORVID JOB 42   \n" + Card + "\n$ after\n"));
    EXPECT_EQ(Points()[0].RawText, "$ KORVID JOB 42   ");
    EXPECT_EQ(Points().Count(), 1);
}

TEST_F(Column80ReaderTest, ScanPassTestsElevationsAndCollectsPrefixesOnly) {
    state.options.SrcUnits = false;  // Metric: elevations above 500 are suspect
    // The elevation of 250.00 stays below the limit, so it is the 812.33 of Card that raises the
    // flag.
    const std::string prefixed = "A 12" + Card.substr(4, 53) + "  250.00";
    Scan("$ header\n" + prefixed + "\n" + Card + "\n");
    EXPECT_TRUE(state.UnitsSuspect);
    EXPECT_EQ(state.PrefixList, (std::vector<std::string>{"A"}));
    EXPECT_EQ(Points().Count(), 0);
    EXPECT_EQ(Points()[0].RawText, "");

    // The first scan left the flag set. Cleared, it shows that 250.00 and a card cut before its
    // elevation do not raise it.
    state.UnitsSuspect = false;
    Scan(prefixed + "\n" + Card.substr(0, 57) + "\n");
    EXPECT_FALSE(state.UnitsSuspect);
}

TEST_F(Column80ReaderTest, SurvivesAnyBytes) {
    // Lines of a mebibyte each, then a stray byte and a doubled carriage return. Only the absence
    // of an exception is checked, not what gets stored.
    const std::string text = std::string(1 << 20, '\0') + "\n" + std::string(1 << 20, '9') + "\n$" +
                             std::string(1 << 20, '$') + "\n\xFF\n\r\r\n";
    EXPECT_NO_THROW(Scan(text));
    EXPECT_NO_THROW(Read(text));
}

}  // namespace
}  // namespace qv
