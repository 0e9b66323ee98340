// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: the Quorvel developers

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/line_reader.h"
#include "input/list_lookup.h"
#include "input/read_pass.h"
#include "input/sdms_reader.h"
#include "input/state_pass.h"

namespace qv {
namespace {

using namespace std::string_literals;
using test::FindPoint;
using test::PointNumbers;

// Positions the file at its first record and reads it, as the loader runs a pass.
bool ReadSdms(test::ReaderState& state, const std::string& text, bool scanOnly) {
    LineReader lines(text);
    test::StatePass run(state, scanOnly ? PassKind::Scan : PassKind::Read);
    std::string acLine;
    if (!FindFirstSdmsRecord(lines, run.pass, acLine)) return false;
    ReadSdmsPoints(lines, acLine, run.pass);
    run.Finish();
    return true;
}

test::ReaderState SdmsSourceState() {
    test::ReaderState state;
    state.request.LoadKind = FileKind::Source;
    state.options.SortByPN = false;
    return state;
}

const std::string kFile =
    "JOB: PARK SURVEY\n"
    "DATE: 03/11/04\n"
    "AC:SS\n"
    "PN:101\n"
    "XC:5000.25\n"
    "YC:6000.5\n"
    "ZC:812.1\n"
    "FE:MH\n"
    "PD:MANHOLE\n"
    "\n"
    "  AC:SS  \n"
    "  PN: A102 \n"
    "   \n"
    "  XX:5100\n"
    "  YY:6100\n"
    "  ZZ:813.5\n"
    "  QQ:kept as it is\n"
    "AC:SS\n"
    "XC:1\n"
    "YC:2\n"
    "ACOS\n"
    "PN:104\n"
    "ZC:250";

TEST(SdmsReader, ReadsTheRecordsOfAFile) {
    test::ReaderState state = SdmsSourceState();
    ASSERT_TRUE(ReadSdms(state, kFile, false));

    // The record without a point number is not stored.
    EXPECT_EQ(PointNumbers(state.Points), (std::vector<std::string>{"101", "A102", "104"}));

    const PointRecord& p101 = *FindPoint(state.Points, "101");
    EXPECT_EQ(p101.X[0], 5000.25);
    EXPECT_EQ(p101.Y[0], 6000.5);
    EXPECT_EQ(p101.Elevation[0], 812.1);
    EXPECT_EQ(p101.Feature, "MH");
    EXPECT_EQ(p101.Description, "MANHOLE");
    EXPECT_EQ(p101.RawText, "AC:SS`PN:101`XC:5000.25`YC:6000.5`ZC:812.1`FE:MH`PD:MANHOLE`");

    // Indented lines are read trimmed; an unknown code stays in the raw text.
    const PointRecord& a102 = *FindPoint(state.Points, "A102");
    EXPECT_EQ(a102.X[0], 5100.0);
    EXPECT_EQ(a102.Y[0], 6100.0);
    EXPECT_EQ(a102.Elevation[0], 813.5);
    EXPECT_EQ(a102.Feature, "");
    EXPECT_EQ(a102.RawText, "AC:SS`PN: A102`XX:5100`YY:6100`ZZ:813.5`QQ:kept as it is`");

    // Any line beginning "AC" starts a record; the last record runs to the end.
    const PointRecord& p104 = *FindPoint(state.Points, "104");
    EXPECT_EQ(p104.HorizontalShotCount, 0);
    EXPECT_EQ(p104.Elevation[0], 250.0);
    EXPECT_EQ(p104.RawText, "ACOS`PN:104`ZC:250`");
}

TEST(SdmsReader, CCodesWinOverTheirDoubleLetterTwins) {
    struct Case {
        std::vector<std::string> lines;
        double x, y, z;
    };
    const Case cases[] = {
        {{"XX:10", "XC:20", "YC:5"}, 20.0, 5.0, 0.0},
        {{"XC:20", "XX:10", "YC:5"}, 20.0, 5.0, 0.0},
        {{"XX:10", "YC:5"}, 10.0, 5.0, 0.0},
        {{"XC:0", "XX:10", "YC:5"}, 10.0, 5.0, 0.0},  // a C-code of 0 leaves room for the twin
        {{"XX:10", "XX:30", "YC:5"}, 10.0, 5.0, 0.0},
        {{"XC:20", "XC:30", "YC:5"}, 30.0, 5.0, 0.0},
        {{"XC:1", "YY:7", "YC:8"}, 1.0, 8.0, 0.0},
        {{"XC:1", "YC:8", "YY:7"}, 1.0, 8.0, 0.0},
        {{"ZZ:100", "ZC:200"}, 0.0, 0.0, 200.0},
        {{"ZC:200", "ZZ:100"}, 0.0, 0.0, 200.0},
        {{"ZZ:100", "ZZ:300"}, 0.0, 0.0, 100.0},
        {{"xc:20", "XC 30", "X", "YC:5"}, 30.0, 5.0, 0.0},  // codes are upper case; any separator
    };
    for (const auto& c : cases) {
        std::string text = "AC:SS\nPN:1\n";
        for (const auto& line : c.lines) text += line + "\n";
        test::ReaderState state = SdmsSourceState();
        ASSERT_TRUE(ReadSdms(state, text, false)) << text;
        ASSERT_EQ(state.Points.Count(), 1) << text;
        const PointRecord& p = state.Points[1];
        EXPECT_EQ(p.X[0], c.x) << text;
        EXPECT_EQ(p.Y[0], c.y) << text;
        EXPECT_EQ(p.Elevation[0], c.z) << text;
    }
}

TEST(SdmsReader, HeaderLinesBecomeTheHeaderCommentOnce) {
    // The loader scans the file, then reads it again from the start.
    test::ReaderState state = SdmsSourceState();
    ASSERT_TRUE(ReadSdms(state, kFile, true));
    EXPECT_EQ(state.Points[0].RawText, "");
    ASSERT_TRUE(ReadSdms(state, kFile, false));
    EXPECT_EQ(state.Points[0].RawText, "JOB: PARK SURVEY`DATE: 03/11/04`");

    // A list that already holds points keeps its header comment.
    ASSERT_TRUE(ReadSdms(state, "NEW HEADER\nAC:SS\nPN:9\nZC:1\n", false));
    EXPECT_EQ(state.Points[0].RawText, "JOB: PARK SURVEY`DATE: 03/11/04`");
    EXPECT_EQ(state.Points.Count(), 4);
}

TEST(SdmsReader, FirstRecordSearch) {
    struct Case {
        std::string text;
        bool found;
        const char* acLine;
    };
    const Case cases[] = {
        {"", false, ""},
        {"JOB\nPN:1\nXC:5\n", false, ""},
        {"JOB\nAC:SS\n", false, ""},  // the AC line is the last line
        {"JOB\nAC:SS", false, ""},
        {" AC:SS\nPN:1\n", false, ""},  // the first AC line starts in column 1
        {"ac:SS\nPN:1\n", false, ""},
        {"AC SS\nPN:1\n", false, ""},
        {" AC:SS\nAC:TP \nPN:1\n", true, "AC:TP "},
        {"AC:\n\n", true, "AC:"},
    };
    for (const auto& c : cases) {
        test::ReaderState state = SdmsSourceState();
        LineReader lines(c.text);
        ReadPass pass(test::PassSettingsOf(state), PassKind::Read, state.Points);
        std::string acLine;
        EXPECT_EQ(FindFirstSdmsRecord(lines, pass, acLine), c.found) << c.text;
        if (c.found) {
            EXPECT_EQ(acLine, c.acLine) << c.text;
        }
    }
}

TEST(SdmsReader, ScanPassExaminesElevationLinesWithThePointNumberBeforeThem) {
    test::ReaderState state = SdmsSourceState();
    state.options.SrcUnits = true;  // English
    ASSERT_TRUE(ReadSdms(state,
                         "AC:SS\nZC:900\n"                      // before any PN line the point number is 1
                         "AC:SS\nPN:B5\nXC:1\nYC:2\n"           // no elevation line: not examined
                         "AC:SS\n  PN:A101\n  ZZ:812\n",        // indented lines are examined too
                         true));
    EXPECT_EQ(state.Points.Count(), 0);
    EXPECT_EQ(state.PrefixList, std::vector<std::string>{"A"});
    EXPECT_FALSE(state.UnitsSuspect);

    // The last record's elevation, on the file's last line, does not fit.
    state = SdmsSourceState();
    state.options.SrcUnits = true;
    ASSERT_TRUE(ReadSdms(state, kFile, true));
    EXPECT_TRUE(state.UnitsSuspect);
    EXPECT_EQ(state.PrefixList, std::vector<std::string>{"A"});

    state = SdmsSourceState();
    state.options.SrcUnits = false;  // Metric
    ASSERT_TRUE(ReadSdms(state, "AC:SS\nPN:7\nZC:0\nZZ:500\nAC:SS\nPN:8\nZZ:812\n", true));
    EXPECT_TRUE(state.UnitsSuspect);
    EXPECT_FALSE(state.PrefixFound);
}

TEST(SdmsReader, SurvivesAnyBytes) {
    struct Case {
        std::string text;
        int count;  // -1: no record found
    };
    const Case cases[] = {
        {"\0\0\n\0"s, -1},
        {"AC:\0\nPN:\0 7\nXC:1\nYC:2\n\0\n"s, 1},
        {"AC:SS\nPN:7\nXC:1\nYC:2\nPD:" + std::string(10'000'000, 'D') + "\n", 1},
        {"AC:SS\nPN:7\nZC:" + std::string(10'000'000, '9') + "\n", 0},  // beyond a double: 0
        {"AC:SS\nP\nX\n:\nAC\n", 0},
    };
    for (const auto& c : cases) {
        for (bool scanOnly : {true, false}) {
            test::ReaderState state = SdmsSourceState();
            bool found = false;
            EXPECT_NO_THROW(found = ReadSdms(state, c.text, scanOnly));
            EXPECT_EQ(found, c.count >= 0);
            if (!scanOnly && found) {
                EXPECT_EQ(state.Points.Count(), c.count);
            }
        }
    }
}

}  // namespace
}  // namespace qv
