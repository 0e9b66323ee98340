// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: the Quorvel developers

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/line_reader.h"
#include "input/list_lookup.h"
#include "input/print_point_reader.h"
#include "input/read_pass.h"
#include "input/state_pass.h"

namespace qv {
namespace {

using namespace std::string_literals;
using test::FindPoint;
using test::PointNumbers;

// Columns of the dash line: point number 1-12, northing 13-27, easting 28-42,
// station 43-53 (not read), elevation 54 to the end.
const std::string kHeader = " Point             Northing        Easting    Station  Elevation\n";
// A column starts at the blank in front of a dash group, counted from 1. The 12 leading dashes put
// the first blank at 13, 14 more dashes put the next at 28, and the following groups give 43 and
// 54.
const std::string kDashLine = "------------ -------------- -------------- ---------- ----------\n";

// Must stay below kHeader and kDashLine, because namespace-scope strings in one file are
// initialized in the order they are defined. The title, header and dash line appear twice, so a
// reader that took any of them for a point would change the list of numbers the first test
// expects.
const std::string kListing =
    "$ job 12 print points\n"
    "                     COGO PRINT POINTS   Copyright (c) 2001 Survey Systems\n"
    " Job: 12     Operator: RJ\n"
    "\n" +
    kHeader + kDashLine +
    "\n"
    " 101            655107.3300   2134023.1800   10+00.00    812.330\n"
    "            Feature: CURB\n"
    "            Description:   BACK OF CURB   \n"
    " 102            655200.0000   2134100.0000   10+95.12  813.10 ft\n"
    "----------- Note: checked\n"
    "*** page 2 ***********************************************\n"
    "                     COGO PRINT POINTS   Copyright (c) 2001 Survey Systems\n" +
    kHeader + kDashLine +
    " A103           655300.5000   2134200.2500   11+10.00    815.000\n"
    "            FEATURE CODE : MH : 2\n"
    " 104            655400.0000   2134300.0000   12+00.00    816.500\n";

// Expects text with bare LF line ends; a text that already had CRLF would get a second CR on each
// line.
std::string WithCrLf(const std::string& text) {
    std::string out;
    for (char c : text) {
        if (c == '\n') out += '\r';
        out += c;
    }
    return out;
}

// The header search and the reader over one text, as the loader runs a pass.
bool ReadListing(test::ReaderState& state, const std::string& text, bool scanOnly, PrintPointLayout* layoutOut = nullptr) {
    LineReader lines(text);
    // The pass gathers its results apart from the state, so returning early when no header is
    // found leaves the state's points and scan findings as they were.
    test::StatePass run(state, scanOnly ? PassKind::Scan : PassKind::Read);
    PrintPointLayout layout;
    std::string firstPointLine;
    // The search has already consumed the first point line when it succeeds, so it hands that line
    // back and ReadPrintPoints must be given it, or the first point would be lost.
    if (!FindPrintPointHeader(lines, layout, firstPointLine)) return false;
    ReadPrintPoints(lines, layout, firstPointLine, run.pass);
    // Finish moves the readings into state.Points, so the list must not be checked before this.
    // Its result is dropped on purpose of the return value's meaning: true here says a header was
    // found, even when no point was stored.
    run.Finish();
    if (layoutOut != nullptr) *layoutOut = layout;
    return true;
}

// Sorting is off by default so that the points keep the order of the file and tests can compare
// the numbers directly. The Source kind decides which of the session's two multi-shot flags the
// pass updates.
test::ReaderState SourceState(bool sortByPN = false) {
    test::ReaderState state;
    state.request.LoadKind = FileKind::Source;
    state.options.SortByPN = sortByPN;
    return state;
}

TEST(PrintPointReader, ReadsAListingWithContinuationLinesAndAPageBreak) {
    // Both line endings must give identical results; a CR left on a line would show up in the
    // feature and description texts checked below.
    for (const std::string& text : {kListing, WithCrLf(kListing)}) {
        test::ReaderState state = SourceState();
        PrintPointLayout layout;
        ASSERT_TRUE(ReadListing(state, text, false, &layout));

        EXPECT_FALSE(layout.XFirst);
        // The four entries are the starts of the first coordinate, the second coordinate, the
        // station and the elevation. The point number needs no entry because it begins the line.
        EXPECT_EQ(std::vector<int>(layout.ColumnStart, layout.ColumnStart + 4), (std::vector<int>{13, 28, 43, 54}));
        EXPECT_EQ(PointNumbers(state.Points), (std::vector<std::string>{"101", "102", "A103", "104"}));

        const PointRecord& p101 = *FindPoint(state.Points, "101");
        // Slot 0 holds the value averaged over the point's shots, which equals the reading itself
        // while there is one shot.
        EXPECT_EQ(p101.Y[0], 655107.33);
        EXPECT_EQ(p101.X[0], 2134023.18);
        EXPECT_EQ(p101.Elevation[0], 812.33);
        EXPECT_EQ(p101.Feature, "CURB");
        EXPECT_EQ(p101.Description, "BACK OF CURB");
        EXPECT_EQ(p101.RawText, "");

        // A continuation line naming neither field is ignored; the elevation
        // is the leading number of the rest of the line.
        const PointRecord& p102 = *FindPoint(state.Points, "102");
        EXPECT_EQ(p102.Feature, "");
        EXPECT_EQ(p102.Description, "");
        EXPECT_EQ(p102.Elevation[0], 813.1);

        // After the page break; the value is what follows the first ":".
        const PointRecord& a103 = *FindPoint(state.Points, "A103");
        EXPECT_EQ(a103.Y[0], 655300.5);
        EXPECT_EQ(a103.X[0], 2134200.25);
        EXPECT_EQ(a103.Feature, "MH : 2");

        // The point line that ends the file is read too.
        const PointRecord& p104 = *FindPoint(state.Points, "104");
        EXPECT_EQ(p104.Y[0], 655400.0);
        EXPECT_EQ(p104.X[0], 2134300.0);
        EXPECT_EQ(p104.Elevation[0], 816.5);
        // A count of 2 would mean that the last line had been read twice and merged with itself,
        // which the averaged coordinates above could not reveal.
        EXPECT_EQ(p104.ShotCount, 1);
    }
}

// The dash line and the point line are the same in each case, so a difference in X and Y can come
// from the header alone. The lower-case "(x)" of the third header must not switch the order.
TEST(PrintPointReader, ColumnOrderFollowsACapitalXInTheHeader) {
    struct Case {
        const char* header;
        bool xFirst;
    };
    // The headers differ in the coordinate titles but keep the leading blank and the spelling of
    // "Station", since the header search depends on both.
    const Case cases[] = {
        {" Point             Northing        Easting    Station  Elevation", false},
        {" Point          X (Easting)   Y (Northing)    Station  Elevation", true},
        {" Point          northing(y)     easting(x)    Station  Elevation", false},
    };
    for (const auto& c : cases) {
        test::ReaderState state = SourceState();
        const std::string text = std::string(c.header) + "\n" + kDashLine +
                                 " 7                 1000.5         2000.25   10+00.00      500.5\n";
        PrintPointLayout layout;
        ASSERT_TRUE(ReadListing(state, text, false, &layout)) << c.header;
        EXPECT_EQ(layout.XFirst, c.xFirst) << c.header;
        const PointRecord& p = *FindPoint(state.Points, "7");
        // With X first, the left value 1000.5 is X and 2000.25 is Y; otherwise the left value is
        // the northing, so Y is 1000.5.
        EXPECT_EQ(p.X[0], c.xFirst ? 1000.5 : 2000.25) << c.header;
        EXPECT_EQ(p.Y[0], c.xFirst ? 2000.25 : 1000.5) << c.header;
    }
}

TEST(PrintPointReader, ContinuationLinesGiveTheTextAfterTheirFirstColon) {
    struct Case {
        const char* line;
        const char* feature;
        const char* description;
    };
    // The field names match in either letter case, and the text taken is trimmed. A later colon
    // belongs to the value, so "DESCRIPTION: OAK 12IN: DEAD" gives "OAK 12IN: DEAD".
    const Case cases[] = {
        {"            feature:  MH ", "MH", ""},
        {"            DESCRIPTION: OAK 12IN: DEAD", "", "OAK 12IN: DEAD"},
        {"            Feature MH", "Feature MH", ""},  // no colon: the whole line
        {"-----------Description:FENCE", "", "FENCE"},
        {"            Feature Description: both", "both", ""},  // Feature is tested first
        {"            Remark: none", "", ""},
        {"           ", "", ""},
    };
    for (const auto& c : cases) {
        test::ReaderState state = SourceState();
        const std::string text = kHeader + kDashLine + " 7              1000.5000      2000.2500   10+00.00      500.5\n" +
                                 c.line + "\n";
        ASSERT_TRUE(ReadListing(state, text, false)) << c.line;
        // Shows that the continuation line was not stored as a point of its own, and stops the
        // test before Points[1] is used. Points are counted from 1.
        ASSERT_EQ(state.Points.Count(), 1) << c.line;
        EXPECT_EQ(state.Points[1].Feature, c.feature) << c.line;
        EXPECT_EQ(state.Points[1].Description, c.description) << c.line;
    }
}

TEST(PrintPointReader, HeaderSearchFailsWithoutAPointLine) {
    // Success takes a header, a dash line after it and then a line that is neither blank nor
    // dashes. The two cases with a misspelt header have a good dash line and a further line, so
    // the header text is what makes them fail.
    const std::string cases[] = {
        "",
        "                     COGO PRINT POINTS   Copyright (c) 2001\n no header here\n",
        // Letter case and the leading blanks count.
        " Point             Northing        Easting    STATION  Elevation\n" + kDashLine + " 1 2 3\n",
        "Point             Northing        Easting    Station  Elevation\n" + kDashLine + " 1 2 3\n",
        kHeader,  // no dash line
        kHeader + kDashLine,
        kHeader + kDashLine + "\n   \n" + kDashLine,
    };
    for (const auto& text : cases) {
        LineReader lines(text);
        PrintPointLayout layout;
        std::string firstPointLine;
        EXPECT_FALSE(FindPrintPointHeader(lines, layout, firstPointLine)) << text;
    }
}

TEST(PrintPointReader, APointLineThatEndsTheFileIsTheFirstPointLine) {
    const std::string pointLine = " 12             5000.0000      6000.0000   10+00.00      250.0";
    // The last line must be delivered with or without a closing line end.
    for (const char* end : {"", "\n"}) {
        // A blank line and a second dash line stand before the point, and the search has to pass
        // over both.
        const std::string text = kHeader + kDashLine + "\n" + kDashLine + pointLine + end;
        LineReader lines(text);
        PrintPointLayout layout;
        std::string firstPointLine;
        ASSERT_TRUE(FindPrintPointHeader(lines, layout, firstPointLine));
        // The line comes back untrimmed. Its leading blank counts, because the column starts are
        // positions in the whole line.
        EXPECT_EQ(firstPointLine, pointLine);

        // The search above has used up its LineReader, so the full read starts again from the
        // text.
        test::ReaderState state = SourceState();
        ASSERT_TRUE(ReadListing(state, text, false));
        ASSERT_EQ(state.Points.Count(), 1);
        EXPECT_EQ(state.Points[1].Elevation[0], 250.0);
    }
}

TEST(PrintPointReader, DashLinesWithFewerMarksStillGiveTheirColumns) {
    struct Case {
        std::string dashLine;
        std::string pointLine;
        std::vector<int> columnStarts;
        double y, x, z;  // all 0: nothing stored
    };
    // The value a column start takes when the dash line has no mark for it.
    const int end = ColumnAtLineEnd;
    // In the last case 300 dashes put the first blank at 301; groups of 14, 14 and 10 dashes then
    // give 316, 331 and 342. The point line is padded to 300 characters too, so that its values
    // fall into those columns.
    const Case cases[] = {
        // No elevation column: the station column runs to the end of the line.
        {"------------ -------------- -------------- ----------",
         " 5             5000.5000      6000.2500   10+00.00", {13, 28, 43, end}, 5000.5, 6000.25, 0.0},
        // Two coordinate columns only: the second runs to the end of the line.
        {"------------ -------------- --------------", " 5             5000.5000      6000.2500", {13, 28, end, end},
         5000.5, 6000.25, 0.0},
        // No mark at all: the whole line is the point number, without coordinates.
        {"------------------------------", " 5             5000.5000      6000.2500", {end, end, end, end}, 0.0, 0.0,
         0.0},
        // Marks beyond the 255th character are found like any others.
        {std::string(300, '-') + " -------------- -------------- ---------- ----------",
         " 5" + std::string(298, ' ') + "      5000.5000      6000.2500   10+00.00      812.5", {301, 316, 331, 342},
         5000.5, 6000.25, 812.5},
    };
    for (const auto& c : cases) {
        test::ReaderState state = SourceState();
        PrintPointLayout layout;
        ASSERT_TRUE(ReadListing(state, kHeader + c.dashLine + "\n" + c.pointLine + "\n", false, &layout)) << c.dashLine;
        EXPECT_EQ(std::vector<int>(layout.ColumnStart, layout.ColumnStart + 4), c.columnStarts) << c.dashLine;
        // A northing of 0 marks the case whose line has no coordinates. The header is still found
        // there, but no point is stored, so Points[1] must not be touched.
        if (c.y == 0.0) {
            EXPECT_EQ(state.Points.Count(), 0) << c.dashLine;
            continue;
        }
        ASSERT_EQ(state.Points.Count(), 1) << c.dashLine;
        const PointRecord& p = state.Points[1];
        // The number is trimmed of its padding, even where its column is 300 characters wide.
        EXPECT_EQ(p.PointNumber, "5");
        EXPECT_EQ(p.Y[0], c.y) << c.dashLine;
        EXPECT_EQ(p.X[0], c.x) << c.dashLine;
        EXPECT_EQ(p.Elevation[0], c.z) << c.dashLine;
    }
}

TEST(PrintPointReader, ScanPassExaminesElevationsAndPrefixesAndStoresNothing) {
    test::ReaderState state = SourceState();
    state.options.SrcUnits = true;  // English: the listing's elevations above 500 fit
    ASSERT_TRUE(ReadListing(state, kListing, true));
    // A scan leaves the list alone; what it hands to the state is the units finding and the
    // prefixes.
    EXPECT_EQ(state.Points.Count(), 0);
    EXPECT_FALSE(state.UnitsSuspect);
    // The prefix comes from A103; the purely numeric points add none.
    EXPECT_EQ(state.PrefixList, std::vector<std::string>{"A"});
    EXPECT_TRUE(state.PrefixFound);

    state = SourceState();
    state.options.SrcUnits = false;  // Metric: they do not
    ASSERT_TRUE(ReadListing(state, kListing, true));
    EXPECT_TRUE(state.UnitsSuspect);

    // The only elevation that does not fit stands on the last line.
    state = SourceState();
    state.options.SrcUnits = true;
    // Elevation 250 does not fit English units, and one such value is enough to raise the flag
    // although the listing's other elevations fit. The line has no line end, so the scan must
    // examine an unterminated last line as well.
    ASSERT_TRUE(ReadListing(state, kListing + " 105            655500.0000   2134400.0000   13+00.00    250.000", true));
    EXPECT_TRUE(state.UnitsSuspect);
}

TEST(PrintPointReader, PointNumbersAreMergedAndSorted) {
    test::ReaderState state = SourceState(true);
    // "0010" is the same point as "10", so the two lines become one point with two shots.
    const std::string text = kHeader + kDashLine +
                             " 10             1000.0000      2000.0000   10+00.00      812.0\n"
                             " 9              1100.0000      2100.0000   10+00.00      813.0\n"
                             " 0010           1002.0000      2002.0000   10+00.00      814.0\n";
    ASSERT_TRUE(ReadListing(state, text, false));
    // The order is numeric: compared as text, "10" would come before "9".
    EXPECT_EQ(PointNumbers(state.Points), (std::vector<std::string>{"9", "10"}));
    const PointRecord& p10 = *FindPoint(state.Points, "10");
    EXPECT_EQ(p10.ShotCount, 2);
    // The mean of the two shots: (1000 + 1002) / 2 = 1001, and for the elevation (812 + 814) / 2 =
    // 813.
    EXPECT_EQ(p10.Y[0], 1001.0);
    EXPECT_EQ(p10.Elevation[0], 813.0);
}

TEST(PrintPointReader, SurvivesAnyBytes) {
    const std::string point = " 5              5000.0000      6000.0000   10+00.00      812.5";
    struct Case {
        std::string text;
        // The points expected from a reading pass; -1 means that no header is found, which differs
        // from 0, where the header is found but nothing is stored.
        int count;
    };
    // The s suffix keeps the NUL bytes, which would otherwise end the string. In the "*" case that
    // line satisfies the header search as the first line after the dashes, yet it yields no point.
    const Case cases[] = {
        {"\0\0\0\n\0"s, -1},
        {kHeader + kDashLine + "\0 \0"s + "\n" + point + "\n", 1},
        {kHeader + kDashLine + point + std::string(10'000'000, 'A') + "\n", 1},
        {kHeader + kDashLine + point + "\n*** page break without its dash line\n" + kHeader, 1},
        {kHeader + kDashLine + "*\n", 0},
        {kHeader + std::string(10'000'000, ' ') + "-\n" + point + "\n", 0},
    };
    for (const auto& c : cases) {
        for (bool scanOnly : {true, false}) {
            test::ReaderState state = SourceState();
            // Set beforehand so that it has a defined value for the next check even if the read
            // throws.
            bool found = false;
            EXPECT_NO_THROW(found = ReadListing(state, c.text, scanOnly));
            EXPECT_EQ(found, c.count >= 0);
            // The count is checked for reading passes alone, since a scan stores nothing whatever
            // the text holds.
            if (!scanOnly && found) {
                EXPECT_EQ(state.Points.Count(), c.count);
            }
        }
    }
}

}  // namespace
}  // namespace qv
