// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: the Quorvel developers

#include <gtest/gtest.h>

#include <string>

#include "core/file_format.h"
#include "export_fixture.h"

namespace qv {
namespace {

using test::ExportPoint;
using test::Lines;

// Checks the text of the comma export and of the two Geopak delimited exports, often from the same
// points so that their differences stand side by side. The comma form puts the description before
// the feature code and drops empty fields at the end of a record; the Geopak form puts the feature
// code first and sets off the description with a semicolon or slash. Options and session values
// decide field order, kept fields and header line. They stay set for the later Export calls of a
// test, so the order of the steps matters.
class DelimitedExportTest : public test::ExportTest {};

// A zero elevation is written as an empty field. The comma record keeps that field when a
// description follows and drops it when nothing does. The Geopak record keeps it either way and,
// with neither text, ends in a comma and a lone delimiter.
TEST_F(DelimitedExportTest, PointWithAndWithoutDescription) {
    Add({"101", 1000.5, 2000.25, 0, "IRON PIN"});
    Add({"101", 1000.5, 2000.25, 0, ""});
    EXPECT_EQ(Export(ExportCode::CommaDelimited), Lines({"101,1000.500,2000.250,,IRON PIN", "101,1000.500,2000.250"}));
    EXPECT_EQ(Export(ExportCode::GeopakDelimitedSemicolon),
              Lines({"101,1000.500,2000.250,;IRON PIN", "101,1000.500,2000.250,,;"}));
}

// The comma export writes the order of the option, as comma files are read;
// the Geopak records keep X before Y.
TEST_F(DelimitedExportTest, TheCommaExportPutsTheNorthingFirstWhenTheOptionSays) {
    Add({"101", 1000.5, 2000.25, 812.5, "IRON PIN"});
    state.options.CommaNorthingFirst = true;
    EXPECT_EQ(Export(ExportCode::CommaDelimited), Lines({"101,2000.250,1000.500,812.500,IRON PIN"}));
    // The option is still on here, so X standing first shows that it has no effect on this format.
    EXPECT_EQ(Export(ExportCode::GeopakDelimitedSemicolon), Lines({"101,1000.500,2000.250,812.500;IRON PIN"}));
    state.options.CommaNorthingFirst = false;
    EXPECT_EQ(Export(ExportCode::CommaDelimited), Lines({"101,1000.500,2000.250,812.500,IRON PIN"}));
}

// A feature code is set off by a comma and a description by the delimiter. A18 has no description
// and so no delimiter; A19 has no feature code, so the delimiter comes straight after the
// elevation. A20 has neither, yet gets both marks.
TEST_F(DelimitedExportTest, TheFourShapesOfAGeopakRecord) {
    Add({"A17", 5000.1, 6000.2, 812.3, "OAK 12IN", "TREE"});
    Add({"A18", 5000.1, 6000.2, 812.3, "", "TREE"});
    Add({"A19", 5000.1, 6000.2, 812.3, "OAK 12IN", ""});
    Add({"A20", 5000.1, 6000.2, 812.3, "", ""});
    EXPECT_EQ(Export(ExportCode::GeopakDelimitedSemicolon), Lines({
                                                            "A17,5000.100,6000.200,812.300,TREE;OAK 12IN",
                                                            "A18,5000.100,6000.200,812.300,TREE",
                                                            "A19,5000.100,6000.200,812.300;OAK 12IN",
                                                            "A20,5000.100,6000.200,812.300,;",
                                                        }));
    EXPECT_EQ(Export(ExportCode::GeopakDelimitedSlash), Lines({
                                                        "A17,5000.100,6000.200,812.300,TREE/OAK 12IN",
                                                        "A18,5000.100,6000.200,812.300,TREE",
                                                        "A19,5000.100,6000.200,812.300/OAK 12IN",
                                                        "A20,5000.100,6000.200,812.300,/",
                                                    }));
    // A18 needs an empty fifth field to keep TREE in the sixth, while A19 and A20 simply end
    // early.
    EXPECT_EQ(Export(ExportCode::CommaDelimited), Lines({
                                                  "A17,5000.100,6000.200,812.300,OAK 12IN,TREE",
                                                  "A18,5000.100,6000.200,812.300,,TREE",
                                                  "A19,5000.100,6000.200,812.300,OAK 12IN",
                                                  "A20,5000.100,6000.200,812.300",
                                              }));
}

// A zero X or Y becomes six blanks, but a zero elevation becomes an empty field. Small negative
// values such as -0.25 do not count as zero.
TEST_F(DelimitedExportTest, TextsAreTrimmedAndZeroCoordinatesAreBlank) {
    Add({"7", 0, -2.5, -0.25, "  CURB  ", " 07 "});
    Add({"8", 4.5, 0, 0, "", "   "});  // a feature code of blanks
    Add({"9", 4.5, 6.5, 0, "PIN", "   "});
    // The six blanks are not taken for an empty field at the end: record 8 keeps them and drops
    // only the elevation and texts after them.
    EXPECT_EQ(Export(ExportCode::CommaDelimited), Lines({
                                                  "7,      ,-2.500,-0.250,CURB,07",
                                                  "8,4.500,      ",
                                                  "9,4.500,6.500,,PIN",
                                              }));
    // The shape of a Geopak record is chosen before the texts are trimmed, so a feature code of
    // blanks counts as present. Record 8 therefore ends in a comma without a delimiter, where an
    // empty feature code would give ",;". Record 9 has two commas before its semicolon, where a
    // description alone would have one.
    EXPECT_EQ(Export(ExportCode::GeopakDelimitedSemicolon), Lines({
                                                            "7,      ,-2.500,-0.250,07;CURB",
                                                            "8,4.500,      ,,",
                                                            "9,4.500,6.500,,;PIN",
                                                        }));
}

// A description or feature holding a comma is quoted, as the comma reader
// reads quoted fields; one holding a double quote too cannot be, and stays as it is.
TEST_F(DelimitedExportTest, ACommaFieldHoldingACommaIsQuoted) {
    // Description and feature code are judged separately, and here both need quotes.
    Add({"21", 1, 2, 3, "IRON, PIN", "CP,2"});
    Add({"22", 1, 2, 3, "6\", PIPE", "CP"});
    // Double quotes without a comma call for no quoting, so the text goes out as it stands.
    Add({"23", 1, 2, 3, "\"OLD\" PIN", ""});
    EXPECT_EQ(Export(ExportCode::CommaDelimited), Lines({
                                                  "21,1.000,2.000,3.000,\"IRON, PIN\",\"CP,2\"",
                                                  "22,1.000,2.000,3.000,6\", PIPE,CP",
                                                  "23,1.000,2.000,3.000,\"OLD\" PIN",
                                              }));
}

// RawText holds a comma point's fields from the seventh on. They are written only when both the
// point and the first source file are comma-delimited. Point 6 fails the first condition; the
// second export below makes the other one fail for all three points.
TEST_F(DelimitedExportTest, FieldsKeptFromACommaFileFollowTheSixth) {
    state.session.FirstSourceFormat = InputFormat::CommaDelimited;
    Add({"12", 100.5, 200.25, 300, "CURB", "07", InputFormat::CommaDelimited, "A,B"});
    Add({"5", 100, 200, 0, "", "", InputFormat::CommaDelimited, "K1"});       // empty fields before kept ones stay
    Add({"6", 100, 200, 0, "", "", InputFormat::GeopakDelimitedSemicolon, "6,100,200"});  // not a comma reading
    // Record 5 must keep its empty elevation, description and feature code, or K1 would move up
    // from the seventh field to the fourth.
    EXPECT_EQ(Export(ExportCode::CommaDelimited), Lines({
                                                  "12,100.500,200.250,300.000,CURB,07,A,B",
                                                  "5,100.000,200.000,,,,K1",
                                                  "6,100.000,200.000",
                                              }));
    // Kept only when the first source file was comma-delimited.
    state.session.FirstSourceFormat = InputFormat::SdmsPoints;
    // Without K1 nothing follows the empty fields, so record 5 shrinks to three.
    EXPECT_EQ(Export(ExportCode::CommaDelimited), Lines({
                                                  "12,100.500,200.250,300.000,CURB,07",
                                                  "5,100.000,200.000",
                                                  "6,100.000,200.000",
                                              }));
}

TEST_F(DelimitedExportTest, HeaderCommentOfTheFirstSourceFileOfTheSameFormat) {
    Add({"1", 10, 20, 0, "PIN"});
    state.session.SourcePoints[0].RawText = "$ Job 12";
    // The header passes between the semicolon and slash forms in both directions, but not between
    // the comma form and a Geopak form.
    struct Case {
        InputFormat firstSourceFormat;
        bool comma;   // the comma export begins with the header
        bool geopak;  // both Geopak delimited exports begin with it
    } const cases[] = {
        {InputFormat::CommaDelimited, true, false},
        {InputFormat::GeopakDelimitedSemicolon, false, true},
        {InputFormat::GeopakDelimitedSlash, false, true},
        {InputFormat::SdmsPoints, false, false},
        {InputFormat::Column80, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.firstSourceFormat));
        state.session.FirstSourceFormat = c.firstSourceFormat;
        const std::string header = "$ Job 12\r\n";
        EXPECT_EQ(Export(ExportCode::CommaDelimited), (c.comma ? header : "") + "1,10.000,20.000,,PIN\r\n");
        EXPECT_EQ(Export(ExportCode::GeopakDelimitedSemicolon), (c.geopak ? header : "") + "1,10.000,20.000,;PIN\r\n");
        EXPECT_EQ(Export(ExportCode::GeopakDelimitedSlash), (c.geopak ? header : "") + "1,10.000,20.000,/PIN\r\n");
    }
    state.session.SourcePoints[0].RawText.clear();  // no header comment: no header line
    // The loop ended on Column80, which gives the comma export no header in any case. Only with
    // this format set does the empty RawText decide the result.
    state.session.FirstSourceFormat = InputFormat::CommaDelimited;
    EXPECT_EQ(Export(ExportCode::CommaDelimited), "1,10.000,20.000,,PIN\r\n");
}

}  // namespace
}  // namespace qv
