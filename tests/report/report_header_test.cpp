// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: the Quorvel developers

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/app_state.h"
#include "report/report_header.h"
#include "report/report_text.h"

namespace qv {
namespace {

using test::Pad;

std::string Spaces(std::size_t n) { return std::string(n, ' '); }

// The header block as its lines, each checked to end with CR LF.
std::vector<std::string> BlockLines(const ReportState& report) {
    std::vector<std::string> lines;
    const std::string& block = report.ReportHeaderBlock;
    std::size_t start = 0;
    while (start < block.size()) {
        const auto end = block.find("\r\n", start);
        EXPECT_NE(end, std::string::npos) << "the block must end with CR LF";
        if (end == std::string::npos) break;
        lines.push_back(block.substr(start, end - start));
        start = end + 2;
    }
    return lines;
}

class ReportHeaderTest : public ::testing::Test {
protected:
    AppState state;
    ReportHeaderTest() { state.options.FileList = false; }

    std::vector<std::string> Build() {
        BuildReportHeader(state.surroundings, state.options, state.session, state.report);
        const auto lines = BlockLines(state.report.Pages);
        EXPECT_EQ(state.report.Pages.HeaderLineCount, 4 + static_cast<int>(lines.size()));
        for (const auto& line : lines) EXPECT_EQ(line.size(), 80u) << line;
        return lines;
    }
};

TEST(ReportTitleLine, NamesProgramVersionAndDate) {
    EXPECT_EQ(MakeReportTitleLine({2026, 6, 19}),
              "        Quorvel (1.1.2)  Korvid Coordinate Transformation  06/19/2026");
    EXPECT_EQ(MakeReportTitleLine({2031, 12, 3}),
              "        Quorvel (1.1.2)  Korvid Coordinate Transformation  12/03/2031");
}

TEST_F(ReportHeaderTest, TakesTheDateOfTheStateAndIsEmptyWithoutTexts) {
    state.surroundings.Today = {2026, 6, 19};
    EXPECT_TRUE(Build().empty());
    EXPECT_EQ(state.report.Pages.ReportTitleLine,
              "        Quorvel (1.1.2)  Korvid Coordinate Transformation  06/19/2026");
    EXPECT_EQ(state.report.Pages.HeaderLineCount, 4);
}

TEST_F(ReportHeaderTest, PutsALongDescriptionOnALineOfItsOwn) {
    state.options.THNumber = "123";
    state.options.SPNumber = "4567-01";
    state.options.Comments = std::string(60, 'd');
    // 26 + 8 + 5 + 60 > 80: a forced break before the description, and the
    // indent stays eight after it.
    const std::vector<std::string> expected = {
        Pad(Spaces(8) + "T.H.:123   S.P.:4567-01   "),
        Pad(Spaces(8) + "Desc:" + std::string(60, 'd')),
    };
    EXPECT_EQ(Build(), expected);
}

TEST_F(ReportHeaderTest, KeepsAShortDescriptionOnTheJobLine) {
    state.options.THNumber = "123";
    state.options.Comments = "Bridge 27";
    const std::vector<std::string> expected = {Pad(Spaces(8) + "T.H.:123   Desc:Bridge 27")};
    EXPECT_EQ(Build(), expected);
}

TEST_F(ReportHeaderTest, WrapsADescriptionAtTheLastSpaceThatFits) {
    state.options.Comments = std::string(60, 'a') + " " + std::string(20, 'b') + " ccccc";
    // The space after the a's stands in column 74, the next one in column 95.
    const std::vector<std::string> expected = {
        Pad(Spaces(8) + "Desc:" + std::string(60, 'a')),
        Pad(Spaces(10) + std::string(20, 'b') + " ccccc"),
    };
    EXPECT_EQ(Build(), expected);
}

// A word that cannot be broken within 80 columns is cut at column 80; the only
// space within reach is the indent's, and breaking there would never end.
TEST_F(ReportHeaderTest, CutsAnUnbreakableWordAtColumn80) {
    state.options.Comments = std::string(100, 'x');
    const std::vector<std::string> expected = {
        Spaces(8) + "Desc:" + std::string(67, 'x'),
        Pad(Spaces(10) + std::string(33, 'x')),
    };
    EXPECT_EQ(Build(), expected);
}

// More than 80 characters before the forced break: the text breaks as any
// long text does (at a space, else cut at 80), and the forced break follows.
TEST_F(ReportHeaderTest, BreaksTextBeforeAFarForcedBreak) {
    state.options.THNumber = std::string(90, 'T');
    state.options.SPNumber = "1";
    state.options.Comments = "c";
    const std::vector<std::string> cut = {
        Spaces(8) + "T.H.:" + std::string(67, 'T'),
        Pad(Spaces(10) + std::string(23, 'T') + "   S.P.:1   "),
        Pad(Spaces(10) + "Desc:c"),  // after the forced break the indent stays ten
    };
    EXPECT_EQ(Build(), cut);

    std::string words = "abcd";
    for (int i = 1; i < 20; ++i) words += " abcd";  // 99 characters
    state.options.THNumber = words;
    state.options.SPNumber.clear();
    state.options.Comments = "note";
    const std::vector<std::string> atSpace = {
        Pad(Spaces(8) + "T.H.:" + words.substr(0, 64)),  // 13 words; the next space is in column 83
        Pad(Spaces(10) + words.substr(65) + "   "),
        Pad(Spaces(10) + "Desc:note"),
    };
    EXPECT_EQ(Build(), atSpace);
}

TEST_F(ReportHeaderTest, WritesTheDatumLinesAndTheFileLists) {
    state.options.FileList = true;
    state.options.SrcHzDat = "NAD83";
    state.options.SrcCoord = "MN-S";
    state.options.SrcVtDat = "NAVD88";
    state.session.SourceFileNames = {"/data/job/one.txt", "two.txt"};
    state.session.TargetFileNames = {"/x/t.csv"};
    const std::vector<std::string> expected = {
        Pad(Spaces(8) + "Source:  HD:NAD83  CS:MN-S  VD:NAVD88"),
        Pad(Spaces(10) + "Files:one.txt+two.txt"),
        Pad(Spaces(8) + "Target Files:t.csv"),
    };
    EXPECT_EQ(Build(), expected);

    state.options.FileList = false;
    state.options.SrcHzDat.clear();
    state.options.SrcCoord.clear();
    state.options.TgtVtDat = "NGVD29";
    const std::vector<std::string> datumsOnly = {
        Pad(Spaces(8) + "Source:  VD:NAVD88"),
        Pad(Spaces(8) + "Target:  VD:NGVD29"),
    };
    EXPECT_EQ(Build(), datumsOnly);
}

TEST_F(ReportHeaderTest, CutsADatumLineAt80) {
    state.options.SrcHzDat = std::string(100, 'H');
    const std::vector<std::string> expected = {Spaces(8) + "Source:  HD:" + std::string(60, 'H')};
    EXPECT_EQ(Build(), expected);
}

TEST_F(ReportHeaderTest, WrapsAFileListAfterTheLastPlusWithin80Columns) {
    state.options.FileList = true;
    for (int i = 1; i <= 10; ++i) state.session.SourceFileNames.push_back("/d/file000" + std::to_string(i % 10) + ".txt");
    // 21 columns of indent and label, then 13 per name and its "+": the fourth
    // "+" stands in column 73, the fifth in 86.
    const std::string first = "file0001.txt+file0002.txt+file0003.txt+file0004.txt+";
    const std::string second = "file0005.txt+file0006.txt+file0007.txt+file0008.txt+file0009.txt+";
    const std::vector<std::string> expected = {
        Pad(Spaces(8) + "Source Files:" + first),
        Pad(Spaces(10) + second),
        Pad(Spaces(10) + "file0000.txt"),
        Pad(Spaces(8) + "Target Files:"),
    };
    EXPECT_EQ(Build(), expected);
}

TEST_F(ReportHeaderTest, CutsAFileNameWithoutPlusWithin80Columns) {
    state.options.FileList = true;
    state.session.SourceFileNames = {std::string(100, 'n') + ".txt", "b.txt"};
    const std::vector<std::string> expected = {
        Spaces(8) + "Source Files:" + std::string(59, 'n'),
        Pad(Spaces(10) + std::string(41, 'n') + ".txt+b.txt"),
        Pad(Spaces(8) + "Target Files:"),
    };
    EXPECT_EQ(Build(), expected);
}

}  // namespace
}  // namespace qv
