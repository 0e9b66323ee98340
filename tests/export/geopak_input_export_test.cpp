// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: the Quorvel developers

#include <gtest/gtest.h>

#include <string>

#include "core/file_format.h"
#include "export_fixture.h"

namespace qv {
namespace {

using test::Lines;

// Compares whole exports of the two GEOPAK input variants, one naming coordinates N and E and the
// other X and Y, with the exact lines expected. Each test adds its points once and exports them in
// both variants, so the second comparison also depends on the first export leaving the points as
// they were.
class GeopakInputExportTest : public test::ExportTest {};

TEST_F(GeopakInputExportTest, StorePointCommands) {
    Add({"2001", 500123.456, 150987.654, 312.25, "MANHOLE", "MH"});
    EXPECT_EQ(Export(ExportCode::GeopakInputNE),
              Lines({"STO POI 2001  N 150987.654  E 500123.456  EL 312.250  FEA MH  DES \"MANHOLE\"", "$ END"}));
    EXPECT_EQ(Export(ExportCode::GeopakInputXY),
              Lines({"STO POI 2001  X 500123.456  Y 150987.654  EL 312.250  FEA MH  DES \"MANHOLE\"", "$ END"}));
}

TEST_F(GeopakInputExportTest, OptionalParts) {
    Add({"1", 100, 200, 0, "", ""});                    // no elevation, feature or description
    Add({"2", 100, 200, -3.5, "", ""});                 // below the datum: still written
    Add({"3", 100, 200, 0, "", "   "});                 // feature of blanks
    Add({"4", 0, 200, 0, " 6\" PIPE ", " TP "});        // quote kept, texts trimmed, zero X blank
    // A zero X leaves the keyword E followed by blanks, so the parts after it stay in place. The
    // feature made of blanks still writes its FEA keyword here, with nothing behind it.
    EXPECT_EQ(Export(ExportCode::GeopakInputNE), Lines({
                                                 "STO POI 1  N 200.000  E 100.000",
                                                 "STO POI 2  N 200.000  E 100.000  EL -3.500",
                                                 "STO POI 3  N 200.000  E 100.000  FEA ",
                                                 "STO POI 4  N 200.000  E         FEA TP  DES \"6\" PIPE\"",
                                                 "$ END",
                                             }));
    // The same points differ in one more respect than the coordinate names: point 3, whose feature
    // is blank, gets no FEA part in this variant.
    EXPECT_EQ(Export(ExportCode::GeopakInputXY), Lines({
                                                 "STO POI 1  X 100.000  Y 200.000",
                                                 "STO POI 2  X 100.000  Y 200.000  EL -3.500",
                                                 "STO POI 3  X 100.000  Y 200.000",
                                                 "STO POI 4  X         Y 200.000  FEA TP  DES \"6\" PIPE\"",
                                                 "$ END",
                                             }));
}

TEST_F(GeopakInputExportTest, OnlyTheEndLineWhenEveryPointIsSkipped) {
    // The final true marks a point as skipped. The closing line does not depend on any point being
    // written.
    Add({"1", 100, 200, 0, "", "", InputFormat::Unrecognized, "", true});
    Add({"2", 100, 200, 0, "", "", InputFormat::Unrecognized, "", true});
    EXPECT_EQ(Export(ExportCode::GeopakInputNE), "$ END\r\n");
    EXPECT_EQ(Export(ExportCode::GeopakInputXY), "$ END\r\n");
}

}  // namespace
}  // namespace qv
