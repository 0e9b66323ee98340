// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: the Quorvel developers

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "core/app_state.h"
#include "core/file_format.h"
#include "core/line_reader.h"
#include "core/text.h"
#include "export_fixture.h"
#include "input/loader.h"
#include "support/scripted_interaction.h"

namespace qv {
namespace {

using test::ExportPoint;
using test::Lines;

// Exports written by one writer and read back by the reader of their format.
class ExportRoundTripTest : public test::ExportTest {
protected:
    // Reads a file into the source system of a fresh program state.
    AppState Load(const std::string& path) {
        // Each call starts from a default AppState, so nothing but the file itself passes from the
        // exporting state to the reader. The request must be filled in before LoadCoordinateFile
        // runs.
        AppState loaded;
        loaded.options.UnitConv = UnitConversion::Never;  // elevations are read as they are, without a question
        loaded.request.LoadFileName = path;
        loaded.request.LoadKind = FileKind::Source;
        LoadCoordinateFile(loaded.surroundings, loaded.options, loaded.session, loaded.report, loaded.request, ui);
        EXPECT_TRUE(ui.Errors.empty());
        return loaded;
    }

    // Makes the points of a loaded file the points to export, as a Compute
    // leaves them; the caller then moves them as a transformation would.
    void TakeSourcePoints(const AppState& loaded) {
        // The format of the loaded file goes along with its points, so the export finds both as
        // the load left them.
        state.session.SourcePoints = loaded.session.SourcePoints;
        state.session.FirstSourceFormat = loaded.session.FirstSourceFormat;
    }

    // Returns the first point met with this number, or null when there is none. The pointer leads
    // into the list passed in, so callers keep the loaded state in a named variable while they use
    // it.
    const PointRecord* Find(const PointList& list, const std::string& number) {
        for (int i : Walk(list))
            if (list[i].PointNumber == number) return &list[i];
        return nullptr;
    }

    test::ScriptedInteraction ui;
};

// Each round writes the same four points in another format. Export leaves the path in
// state.outputs.ExportFileName, and Load reads the file back from there.
TEST_F(ExportRoundTripTest, EveryReadableFormatGivesThePointsBack) {
    // The coordinates as written with three decimals: the values read back.
    const std::vector<ExportPoint> written = {
        {"12", 1000.12345, 2000.98765, 300.5, "CURB", "07"},
        {"A17", 5000.1, 6000.2, 0, "", "TRE"},
        {"3", 1500.0004, 2500.4996, -12.25, "OAK 12IN", ""},
        {"40", 10.5, 20.25, 99.9994, "", ""},
    };
    // Values are rounded, not cut off: 2000.98765 comes back as 2000.988 and 2500.4996 as 2500.5,
    // while 99.9994 goes down to 99.999.
    const std::vector<ExportPoint> read = {
        {"12", 1000.123, 2000.988, 300.5, "CURB", "07"},
        {"A17", 5000.1, 6000.2, 0, "", "TRE"},
        {"3", 1500.0, 2500.5, -12.25, "OAK 12IN", ""},
        {"40", 10.5, 20.25, 99.999, "", ""},
    };
    for (const ExportPoint& p : written) Add(p);
    const std::pair<std::uint8_t, InputFormat> formats[] = {
        {ExportCode::CommaDelimited, InputFormat::CommaDelimited},
        {ExportCode::GeopakDelimitedSemicolon, InputFormat::GeopakDelimitedSemicolon},
        {ExportCode::GeopakDelimitedSlash, InputFormat::GeopakDelimitedSlash},
        {ExportCode::SdmsPoints, InputFormat::SdmsPoints},
        {ExportCode::Column80, InputFormat::Column80},
    };
    for (const auto& [code, format] : formats) {
        SCOPED_TRACE(int{code});
        Export(code);
        const AppState loaded = Load(state.outputs.ExportFileName);
        // Load names no format, so a match here shows that the reader recognised the file by
        // itself.
        EXPECT_EQ(loaded.session.FirstSourceFormat, format);
        // The search by number below would not notice a surplus point, so the count is checked
        // first.
        ASSERT_EQ(loaded.session.SourcePoints.Count(), 4);
        for (const ExportPoint& expected : read) {
            SCOPED_TRACE(expected.Number);
            const PointRecord* point = Find(loaded.session.SourcePoints, expected.Number);
            // An ASSERT, because the lines below dereference the pointer.
            ASSERT_NE(point, nullptr);
            EXPECT_DOUBLE_EQ(point->X[0], expected.X);
            EXPECT_DOUBLE_EQ(point->Y[0], expected.Y);
            EXPECT_DOUBLE_EQ(point->Elevation[0], expected.Z);
            // The 80-column fields keep their blanks to the width of their columns.
            EXPECT_EQ(TrimBlanks(point->Description), expected.Description);
            EXPECT_EQ(TrimBlanks(point->Feature), expected.Feature);
        }
    }
}

// A comma export read back in the order of the option it was written in
// gives its points back, descriptions and features holding commas too.
TEST_F(ExportRoundTripTest, ACommaExportReadsBackInItsOrderWithItsCommas) {
    Add({"21", 1000.5, 2000.25, 300.5, "IRON, PIN", "CP,2"});
    Add({"22", 1500.0, 2500.5, 0, "6\" PIPE", ""});
    // Writer and reader take the order from two separate option sets, which must agree. X and Y
    // differ in both points, so a mixed-up order would show at once, as an X of 2000.25 for point
    // 21.
    for (const bool northingFirst : {false, true}) {
        SCOPED_TRACE(northingFirst);
        state.options.CommaNorthingFirst = northingFirst;
        Export(ExportCode::CommaDelimited);
        // Load is not used here: it starts from default options and offers no way to set
        // CommaNorthingFirst before reading.
        AppState loaded;
        loaded.options.CommaNorthingFirst = northingFirst;
        loaded.options.UnitConv = UnitConversion::Never;
        loaded.request.LoadFileName = state.outputs.ExportFileName;
        loaded.request.LoadKind = FileKind::Source;
        ASSERT_EQ(LoadCoordinateFile(loaded.surroundings, loaded.options, loaded.session, loaded.report, loaded.request, ui), LoadOutcome::Loaded);
        const PointRecord* pin = Find(loaded.session.SourcePoints, "21");
        ASSERT_NE(pin, nullptr);
        // Halves and quarters are exact in binary, so plain equality is enough.
        EXPECT_EQ(pin->X[0], 1000.5);
        EXPECT_EQ(pin->Y[0], 2000.25);
        EXPECT_EQ(pin->Description, "IRON, PIN");
        EXPECT_EQ(pin->Feature, "CP,2");
        const PointRecord* pipe = Find(loaded.session.SourcePoints, "22");
        ASSERT_NE(pipe, nullptr);
        EXPECT_EQ(pipe->Y[0], 2500.5);
        EXPECT_EQ(pipe->Description, "6\" PIPE");
    }
}

// The coordinates are written anew with three decimals, 100.5 as 100.500, while the header line
// and the text after the feature, with its comma and blank, come through unchanged.
TEST_F(ExportRoundTripTest, ACommaFileKeepsItsHeaderAndExtraFields) {
    const std::string text = Lines({"$ Job 12", "12,100.5,200.25,300,CURB,07,A, B"});
    TakeSourcePoints(Load(dir.Write("in.txt", text)));
    EXPECT_EQ(Export(ExportCode::CommaDelimited), Lines({"$ Job 12", "12,100.500,200.250,300.000,CURB,07,A, B"}));
}

// Point 101 has its coordinates under XC and YC, point 102 under XX and YY, and each must get them
// back under its own keys. The unknown QQ record stays between PN and XC, and the blanks before YC
// are dropped.
TEST_F(ExportRoundTripTest, AnSdmsPointKeepsItsOtherRecordsInPlace) {
    const std::string text = Lines({
        "JB:NMjob 12",
        "AC:SS",
        "PN:101",
        "QQ:unknown one",
        "XC:5000.25",
        "  YC:6000.5",
        "ZC:812.1",
        "TM:12:30",
        "FE:MH",
        "PD:MANHOLE",
        "AC:SS",
        "PN:102",
        "XX:5100",
        "YY:6100",
        "OB:last",
    });
    TakeSourcePoints(Load(dir.Write("in.txt", text)));
    PointList& points = state.session.SourcePoints;
    // Point 101 moves to 5000.25 + 10.125 = 5010.375 and 6000.5 - 9.75 = 5990.750. Its elevation
    // is not moved but is still written with three decimals, 812.1 as 812.100.
    for (int i : Walk(points)) {  // as a transformation moves them
        points[i].X[0] += 10.125;
        points[i].Y[0] -= 9.75;
    }
    const std::string exported = Lines({
        "JB:NMjob 12",
        "AC:SS",
        "PN:101",
        "QQ:unknown one",
        "XC:5010.375",
        "YC:5990.750",
        "ZC:812.100",
        "TM:12:30",
        "FE:MH",
        "PD:MANHOLE",
        "AC:SS",
        "PN:102",
        "XX:5110.125",
        "YY:6090.250",
        "OB:last",
    });
    EXPECT_EQ(Export(ExportCode::SdmsPoints), exported);

    const AppState again = Load(state.outputs.ExportFileName);
    // Entry 0 holds the records that stand before the first point. In RawText each record ends
    // with a backquote instead of a line break.
    EXPECT_EQ(again.session.SourcePoints[0].RawText, "JB:NMjob 12`");
    const PointRecord* first = Find(again.session.SourcePoints, "101");
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->RawText, "AC:SS`PN:101`QQ:unknown one`XC:5010.375`YC:5990.750`ZC:812.100`TM:12:30`FE:MH`PD:MANHOLE`");
    EXPECT_DOUBLE_EQ(first->X[0], 5010.375);
    const PointRecord* second = Find(again.session.SourcePoints, "102");
    ASSERT_NE(second, nullptr);
    EXPECT_EQ(second->RawText, "AC:SS`PN:102`XX:5110.125`YY:6090.250`OB:last`");
}

TEST_F(ExportRoundTripTest, An80ColumnPointKeepsTheRestOfItsRecord) {
    // In point-number order, the order of the export.
    const std::vector<std::string> cards = {
        "  12                              " "   5000.500" "   6000.250" "          " "   " "JOB 7 SHOT4",
        "1234IRON PIN FOUND                1234567.1237654321.987   812.33 TR   KEEP ME! ",
    };
    // The cards are loaded in the opposite order, 1234 before 12, so the comparison below also
    // shows that the export sorts by point number.
    TakeSourcePoints(Load(dir.Write("in.txt", Lines({"$ JOB 12", cards[1], cards[0]}))));
    PointList& points = state.session.SourcePoints;
    ASSERT_EQ(points.Count(), 2);
    for (int i : Walk(points)) {
        // Point 1234 moves to 1234567.123 - 1000.5 = 1233566.623 and 7654321.987 + 2000.25 =
        // 7656322.237. Point 12 had a blank elevation field, which now receives a value.
        points[i].X[0] -= 1000.5;
        points[i].Y[0] += 2000.25;
        points[i].Elevation[0] = -4.5;
    }
    LineReader lines(Export(ExportCode::Column80));
    std::string_view line;
    ASSERT_TRUE(lines.Next(line));
    EXPECT_EQ(line, "$ JOB 12");
    for (const std::string& card : cards) {
        ASSERT_TRUE(lines.Next(line));
        SCOPED_TRACE(line);
        // The width is settled first, as substr(66) throws on a line shorter than 66 characters.
        ASSERT_EQ(line.size(), 80u);
        // Columns 35 to 66 hold the coordinates and the elevation, the part that may change. The
        // text on both sides must equal the original card character by character.
        EXPECT_EQ(line.substr(0, 34), std::string_view(card).substr(0, 34));
        EXPECT_EQ(line.substr(66), std::string_view(card).substr(66));
    }

    const AppState again = Load(state.outputs.ExportFileName);
    const PointRecord* pin = Find(again.session.SourcePoints, "1234");
    ASSERT_NE(pin, nullptr);
    EXPECT_DOUBLE_EQ(pin->X[0], 1233566.623);
    EXPECT_DOUBLE_EQ(pin->Y[0], 7656322.237);
    EXPECT_DOUBLE_EQ(pin->Elevation[0], -4.5);
    // The reader keeps the blanks that fill the field, so the full 30 characters are compared.
    EXPECT_EQ(pin->Description, "IRON PIN FOUND                ");
    EXPECT_EQ(pin->Feature, "TR ");
    const PointRecord* twelve = Find(again.session.SourcePoints, "12");
    ASSERT_NE(twelve, nullptr);
    EXPECT_DOUBLE_EQ(twelve->X[0], 4000.0);
    EXPECT_DOUBLE_EQ(twelve->Y[0], 8000.5);
}

}  // namespace
}  // namespace qv
