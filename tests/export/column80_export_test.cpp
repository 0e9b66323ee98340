// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: the Quorvel developers

#include <gtest/gtest.h>

#include <string>

#include "core/file_format.h"
#include "core/number_format.h"
#include "export_fixture.h"

namespace qv {
namespace {

using test::Lines;

// Pins the exact bytes of the 80-column export. A new record is laid out from the point's fields,
// while a point read from an 80-column file keeps its old record and gets new coordinate columns
// only. Each test fills the source list through Add, sets the decimals or session values it needs,
// and compares the text from Export with a string built column by column. The fixture's three
// decimals hold unless a test sets others. A value too wide for its field is not cut but pushes
// the rest of the record right.
const std::string Hub = "HUB                           ";  // the description left-aligned in 30
const std::string Tail = "       XXXX";                    // columns 70-80 of a new record

class Column80ExportTest : public test::ExportTest {};

TEST_F(Column80ExportTest, ANewRecordHasEveryFieldInItsColumns) {
    // FreeDecimals still stops at three decimals in this format: 512345.6789 becomes 512345.679.
    state.outputs.ExportDecimals = FreeDecimals;
    Add({"7", 512345.6789, 187654.3211, 0, "HUB", ""});
    const std::string record = "0007" + Hub + " 512345.679" + "187654.321  " + "   0.000 " + "   " + Tail;
    // The expected text is checked first: 4 + 30 + 11 + 12 + 9 + 3 + 11 = 80. A slip in the
    // literals then shows here and not as a difference in the export.
    ASSERT_EQ(record.size(), 80u);
    EXPECT_EQ(Export(ExportCode::Column80), record + "\r\n");
}

TEST_F(Column80ExportTest, AtMostThreeDecimalsAndValuesAlwaysRightAligned) {
    Add({"7", 512345.6789, 187654.3211, 0, "HUB", "TP"});
    // X ends at column 45, Y at column 55 with two blanks after it, and Z at column 65 with one.
    struct Case {
        int decimals;
        std::string x, y, z;  // columns 35-45, 46-57, 58-66
    } const cases[] = {
        {0, "     512346", "    187654  ", "       0 "},
        {1, "   512345.7", "  187654.3  ", "     0.0 "},
        {2, "  512345.68", " 187654.32  ", "    0.00 "},
        {3, " 512345.679", "187654.321  ", "   0.000 "},
        {5, " 512345.679", "187654.321  ", "   0.000 "},
        {9, " 512345.679", "187654.321  ", "   0.000 "},
        {FreeDecimals, " 512345.679", "187654.321  ", "   0.000 "},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.decimals);
        state.outputs.ExportDecimals = c.decimals;
        EXPECT_EQ(Export(ExportCode::Column80), "0007" + Hub + c.x + c.y + c.z + "TP " + Tail + "\r\n");
    }
}

TEST_F(Column80ExportTest, PointNumbersDescriptionsAndFeatures) {
    // The number keeps its last four characters, but the texts keep their first 30 and 3.
    Add({"12345", 10, 20, 5, "A DESCRIPTION LONGER THAN THIRTY CHARACTERS", "FEAT"});
    // A short number is filled with zeros on the left even when it holds a letter.
    Add({"A1", 10, 20, 5, "", ""});
    const std::string coordinates = "     10.000" "    20.000  " "   5.000 ";
    EXPECT_EQ(Export(ExportCode::Column80), Lines({
                                            "2345A DESCRIPTION LONGER THAN THIR" + coordinates + "FEA" + Tail,
                                            "00A1" + std::string(30, ' ') + coordinates + "   " + Tail,
                                        }));
}

// A Y of eleven characters uses up one of its two blanks, so nothing moves. A Y or X of twelve, or
// a Z of nine, makes the record 81 characters long. One blank still follows Y and Z at these
// widths, but X has none after it and touches a Y that fills its field.
TEST_F(Column80ExportTest, LongValuesAreWrittenWholeAndMoveTheRestRight) {
    Add({"1", 10, 1234567.891, 5, "", ""});    // Y above 999999.995: the value and one blank
    Add({"2", 10, -999999.999, 5, "", ""});    // a negative Y of eleven characters likewise
    Add({"3", -1234567.125, 20, 5, "", ""});   // X of twelve characters
    Add({"4", 10, 20, 12345.678, "", ""});     // Z of nine characters
    Add({"5", 10, 12345678.5, 5, "", ""});     // Y of twelve characters
    const std::string blank30(30, ' ');
    EXPECT_EQ(Export(ExportCode::Column80), Lines({
                                            "0001" + blank30 + "     10.000" + "1234567.891 " + "   5.000 " + "   " + Tail,
                                            "0002" + blank30 + "     10.000" + "-999999.999 " + "   5.000 " + "   " + Tail,
                                            "0003" + blank30 + "-1234567.125" + "    20.000  " + "   5.000 " + "   " + Tail,
                                            "0004" + blank30 + "     10.000" + "    20.000  " + "12345.678 " + "   " + Tail,
                                            "0005" + blank30 + "     10.000" + "12345678.500 " + "   5.000 " + "   " + Tail,
                                        }));
}

// A record as the 80-column reader reads it, with text of its own beyond column 69.
const std::string Card = "1234IRON PIN FOUND                "  // 1-34
                         "1234567.123"                         // 35-45 X
                         "7654321.987"                         // 46-56 Y
                         " "                                   // 57
                         "  812.33"                            // 58-65 Z
                         " "                                   // 66
                         "TR "                                 // 67-69
                         "  KEEP ME! ";                        // 70-80

TEST_F(Column80ExportTest, ARecordReadFromAn80ColumnFileChangesOnlyItsCoordinateColumns) {
    ASSERT_EQ(Card.size(), 80u);
    // The point has no description and no feature code, so IRON PIN FOUND and TR in the output can
    // come only from the kept record.
    Add({"1234", 1234570.5, 7654320.25, 812.33, "", "", InputFormat::Column80, Card});
    const std::string head = Card.substr(0, 34);
    const std::string tail = "TR   KEEP ME! ";
    // With no decimals the tie 1234570.5 is expected as 1234570, its even neighbour.
    struct Case {
        int decimals;
        std::string coordinates;  // columns 35-66
    } const cases[] = {
        {2, " 1234570.50" "7654320.25  " "  812.33 "},
        {0, "    1234570" "   7654320  " "     812 "},  // no leftover digit of the old elevation
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.decimals);
        state.outputs.ExportDecimals = c.decimals;
        EXPECT_EQ(Export(ExportCode::Column80), head + c.coordinates + tail + "\r\n");
    }
}

// The raw text is cut or filled with blanks to 34 columns, the coordinates are written, and only
// raw text beyond column 66 follows. So 9 characters get 25 blanks, and a record that breaks off
// inside Y loses that piece. Unlike a new record, a kept one gets no closing text: 68 raw
// characters end in TR.
TEST_F(Column80ExportTest, AShortKeptRecordIsFilledToColumn66) {
    const std::string fields = "     10.500" "    20.250  " "   0.000 ";
    struct Case {
        std::string raw;
        std::string record;
    } const cases[] = {
        {"12  SHORT", "12  SHORT" + std::string(25, ' ') + fields},
        {Card.substr(0, 50), Card.substr(0, 34) + fields},
        {Card.substr(0, 66), Card.substr(0, 34) + fields},
        {Card.substr(0, 68), Card.substr(0, 34) + fields + "TR"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.raw);
        // Add appends to the list, so without this the second case would export two records.
        EmptyList(state.session.SourcePoints);
        Add({"12", 10.5, 20.25, 0, "", "", InputFormat::Column80, c.raw});
        EXPECT_EQ(Export(ExportCode::Column80), c.record + "\r\n");
    }
}

// X is one character wider than its field and the rest follows unchanged: 34 + 12 + 12 + 9 + 14 =
// 81.
TEST_F(Column80ExportTest, ALongFieldMovesTheRestOfAKeptRecordRight) {
    Add({"1234", -1234567.125, 7654320.25, 812.33, "", "", InputFormat::Column80, Card});
    EXPECT_EQ(Export(ExportCode::Column80),
              Card.substr(0, 34) + "-1234567.125" "7654320.250 " " 812.330 " "TR   KEEP ME! \r\n");
}

TEST_F(Column80ExportTest, HeaderLineOfAFirst80ColumnFile) {
    Add({"1", 10, 20, 5, "", ""});
    const std::string record = "0001" + std::string(30, ' ') + "     10.000" "    20.000  " "   5.000 " "   " + Tail + "\r\n";
    // Record 0 is the head of the chain, not a point. Its RawText supplies the header line.
    state.session.SourcePoints[0].RawText = "$ JOB 12";
    state.session.FirstSourceFormat = InputFormat::Column80;
    EXPECT_EQ(Export(ExportCode::Column80), "$ JOB 12\r\n" + record);
    state.session.FirstSourceFormat = InputFormat::CommaDelimited;
    EXPECT_EQ(Export(ExportCode::Column80), record);
    // The format is set back first, so that only the empty text can be the reason for the missing
    // header.
    state.session.FirstSourceFormat = InputFormat::Column80;
    state.session.SourcePoints[0].RawText.clear();
    EXPECT_EQ(Export(ExportCode::Column80), record);
}

}  // namespace
}  // namespace qv
