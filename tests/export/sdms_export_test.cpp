// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: the Quorvel developers

#include <gtest/gtest.h>

#include <string>

#include "core/file_format.h"
#include "export_fixture.h"

namespace qv {
namespace {

using test::Lines;

// Checks the text that an SDMS export writes for points held in memory. Points go in through Add,
// and Export returns the text that is compared with the expected records, one to a line. A point
// read from SDMS is written from its raw record with new coordinates, while other points get a
// group built from their fields. Record 0 of SourcePoints carries the file header, so a test that
// edits the first point uses index 1.
class SdmsExportTest : public test::ExportTest {};

TEST_F(SdmsExportTest, ARecordReadFromSdmsGetsOnlyNewCoordinates) {
    const std::string raw = "AC:SS`PN:17`XC:1000.0`YC:2000.0`ZC:300.0`PD:FENCE`";
    Add({"17", 1010.5, 1990.25, 300, "FENCE", "", InputFormat::SdmsPoints, raw});
    EXPECT_EQ(Export(ExportCode::SdmsPoints),
              Lines({"AC:SS", "PN:17", "XC:1010.500", "YC:1990.250", "ZC:300.000", "PD:FENCE"}));

    // An elevation of 0 counts as none. A raw record then loses its ZC line altogether, whereas a
    // newly built group can keep an empty ZC.
    state.session.SourcePoints[1].Elevation[0] = 0;  // the elevation record is left out
    EXPECT_EQ(Export(ExportCode::SdmsPoints), Lines({"AC:SS", "PN:17", "XC:1010.500", "YC:1990.250", "PD:FENCE"}));
}

TEST_F(SdmsExportTest, EveryCoordinateRecordIsRewrittenAndOthersKeptInPlace) {
    // A backquote ends a record. TM has a second colon and the last AC has none, and both must
    // come through unchanged. XX and XC both take the point's X, as YY and YC take its Y.
    const std::string raw = "AC:SS`QQ:first`PN:9`XX:1.0`XC:2.0`TM:12:30`YY:3.0`YC:4.0`ZZ:5.0`ZC:6.0`xc:7.0`AC`";
    Add({"9", 0, -20.125, 812, "", "", InputFormat::SdmsPoints, raw});
    EXPECT_EQ(Export(ExportCode::SdmsPoints), Lines({
                                              "AC:SS",
                                              "QQ:first",
                                              "PN:9",
                                              "XX:      ",  // a zero X is six spaces
                                              "XC:      ",
                                              "TM:12:30",
                                              "YY:-20.125",
                                              "YC:-20.125",
                                              "ZZ:812.000",
                                              "ZC:812.000",
                                              "xc:7.0",  // codes are compared in capitals
                                              "AC",
                                          }));
}

TEST_F(SdmsExportTest, OtherPointsGetANewGroup) {
    state.outputs.ExportDecimals = 2;
    // The raw text of point 5 is not SDMS, so none of it reaches the output.
    Add({"5", 100, 200, 0, "CURB", "", InputFormat::CommaDelimited, "kept,fields"});
    Add({"6", 100.004, 200, 12.5, "  OAK ", " TREE ", InputFormat::Column80, "", false, 2});
    Add({"7", 1, 2, 3, "", "   "});  // a feature of blanks is written empty
    EXPECT_EQ(Export(ExportCode::SdmsPoints), Lines({
                                              "AC:SS", "PN:5", "XC:100.00", "YC:200.00", "ZC:", "PD:CURB",
                                              "AC:SS", "PN:6", "XC:100.00", "YC:200.00", "ZZ:12.50", "FE:TREE",
                                              "PD:OAK",
                                              "AC:SS", "PN:7", "XC:1.00", "YC:2.00", "ZC:3.00", "FE:",
                                          }));
}

TEST_F(SdmsExportTest, HeaderLinesOfAFirstSdmsFile) {
    Add({"5", 100, 200, 0, "", ""});
    // The doubled backquote encloses an empty record, which gives the empty third line; the final
    // one starts no further line.
    state.session.SourcePoints[0].RawText = "JB:NMjob 12`NM:second line``";
    const std::string group = Lines({"AC:SS", "PN:5", "XC:100.000", "YC:200.000", "ZC:"});
    state.session.FirstSourceFormat = InputFormat::SdmsPoints;
    EXPECT_EQ(Export(ExportCode::SdmsPoints), Lines({"JB:NMjob 12", "NM:second line", ""}) + group);
    // RawText still holds the header here, so it is FirstSourceFormat that decides whether the
    // header is written.
    state.session.FirstSourceFormat = InputFormat::CommaDelimited;
    EXPECT_EQ(Export(ExportCode::SdmsPoints), group);
}

}  // namespace
}  // namespace qv
