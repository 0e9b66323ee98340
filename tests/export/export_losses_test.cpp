// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: the Quorvel developers

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/file_format.h"
#include "export/export_fixture.h"
#include "export/export_losses.h"

namespace qv::test {
namespace {

using ExportLossesTest = ExportTest;
using Warnings = std::vector<std::string>;

// Checks the warnings ExportLossWarnings gives for points whose data the chosen format cannot
// carry whole. No test here writes a file; each fills the list, sets the format code and compares
// the returned texts, where an empty vector means no loss. A warning gives the number of points
// and names them, so points that lose something are mixed with points that do not. Widths are
// judged on the text to be written, so the decimals count as well as the values.
TEST_F(ExportLossesTest, An80ColumnExportTellsLongNumbersCutTextsAndWideCoordinates) {
    // Each field of this point fits, so it must appear in no warning.
    Add({"1234", 5000, 10000, 850, "FITS", "CP"});
    Add({"12345", 5000, 10000, 850});
    // One character more than the description field holds.
    Add({"22", 5000, 10000, 850, std::string(31, 'D')});
    Add({"23", 5000, 10000, 850, "", "LONG"});
    Add({"24", 123456789.5, 10000, 850});   // 123456789.500: 13 > 11
    // Y may take eleven characters without moving anything, because it then uses up one of the two
    // blanks after it.
    Add({"25", 5000, 99999999.5, 850});     // 99999999.500: 12 > 11
    Add({"26", 5000, 10000, 100000.5});     // 100000.500: 10 > 8
    Add({"27", 12345678.5, 10000, 850});    // 12345678.500: 12 > 11
    Add({"28", 1234567.5, 999999.5, 9999.5});  // 11, 10 and 9: each fits
    state.outputs.ExportFormatCode = ExportCode::Column80;
    // The order is fixed: numbers, texts, coordinates. Points 22 and 23 share one warning although
    // one loses part of its description and the other part of its feature code.
    EXPECT_EQ(ExportLossWarnings(state.options, state.session, state.outputs),
              (Warnings{"Warning: the 80-column export keeps the last four characters of the point numbers of 1 point "
                        "(12345).",
                        "Warning: the 80-column export cuts the description (30 characters) or feature code (3) of "
                        "2 points (22, 23).",
                        "Warning: the 80-column export moves the columns after a coordinate too wide for its field in "
                        "4 points (24, 25, 26, 27)."}));

    // With no decimals the wide values fit, and the other exports lose nothing.
    state.outputs.ExportDecimals = 0;
    // Without decimals even 123456789.5 needs only 9 of its 11 columns. The warnings on numbers
    // and texts do not depend on the decimals and remain.
    EXPECT_EQ(ExportLossWarnings(state.options, state.session, state.outputs).size(), 2u);
    for (std::uint8_t code : {ExportCode::CommaDelimited, ExportCode::GeopakDelimitedSemicolon,
                              ExportCode::SdmsPoints}) {
        state.outputs.ExportFormatCode = code;
        EXPECT_EQ(ExportLossWarnings(state.options, state.session, state.outputs), Warnings{}) << int(code);
    }
}

TEST_F(ExportLossesTest, AGeopakSlashExportTellsDescriptionsHoldingASlashAndNamesTheFirstFive) {
    // All seven points are counted, but the list of names stops after five and ends in dots.
    for (int n = 1; n <= 7; ++n) Add({std::to_string(n), 5000, 10000, 850, "EDGE 2/3"});
    // A description without a slash must change neither the count nor the names.
    Add({"8", 5000, 10000, 850, "EDGE"});
    state.outputs.ExportFormatCode = ExportCode::GeopakDelimitedSlash;
    EXPECT_EQ(ExportLossWarnings(state.options, state.session, state.outputs),
              Warnings{"Warning: read back, a Geopak \"/\" description holding \"/\" loses the text before it in "
                       "7 points (1, 2, 3, 4, 5, ...)."});
}

TEST_F(ExportLossesTest, AGeopakInputExportTellsDescriptionsHoldingADoubleQuote) {
    // The N/E export writes point 12 as DES "TOP WALL 18" WI", which its reader cannot take.
    Add({"12", 5000, 10000, 850, "TOP WALL 18\" WI"});
    // Two double quotes in one description still count as one point.
    Add({"13", 5000, 10000, 850, "\"QUOTED\""});
    Add({"14", 5000, 10000, 850, "TOP WALL 18 IN"});
    Add({"15", 5000, 10000, 850, "", "\""});  // the feature code is not quoted
    // Both Geopak input formats put the description in quotes, so one expected text serves the
    // two.
    const Warnings quote{"Warning: a Geopak input description holding a double quote breaks its record (the format "
                         "has no escape) in 2 points (12, 13)."};
    for (std::uint8_t code : {ExportCode::GeopakInputNE, ExportCode::GeopakInputXY}) {
        state.outputs.ExportFormatCode = code;
        EXPECT_EQ(ExportLossWarnings(state.options, state.session, state.outputs), quote) << int(code);
    }
    // The other exports put no quotes around a description.
    for (std::uint8_t code : {ExportCode::CommaDelimited, ExportCode::GeopakDelimitedSemicolon,
                              ExportCode::GeopakDelimitedSlash, ExportCode::SdmsPoints}) {
        state.outputs.ExportFormatCode = code;
        EXPECT_EQ(ExportLossWarnings(state.options, state.session, state.outputs), Warnings{}) << int(code);
    }
}

TEST_F(ExportLossesTest, ControlPointsLeftOutOfTheExportAreNotCounted) {
    // The number is one character too long for this format, so the point would be warned of if it
    // were exported.
    Add({"12345", 5000, 10000, 850, "", "", InputFormat::Unrecognized, "", true});
    state.outputs.ExportFormatCode = ExportCode::Column80;
    EXPECT_EQ(ExportLossWarnings(state.options, state.session, state.outputs), Warnings{});
    // Nothing but the option changes, so the warning that now appears is due to the control point
    // joining the export.
    state.options.ExpCntrl = true;
    EXPECT_EQ(ExportLossWarnings(state.options, state.session, state.outputs).size(), 1u);
}

}  // namespace
}  // namespace qv::test
