// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: the Quorvel developers

#include "input/delimited_readers.h"

#include <gtest/gtest.h>

#include <random>
#include <set>
#include <string>
#include <vector>

#include "core/file_format.h"
#include "reader_fixture.h"

namespace qv {
namespace {

using namespace std::string_literals;

struct LineCase {
    std::string line;
    ExpectedPoint point;
    std::string rawText;
};

class CommaReaderTest : public ReaderTest {
protected:
    CommaReaderTest() : ReaderTest(InputFormat::CommaDelimited) {}
    bool Read(std::string text) { return Pass(std::move(text), false, ReadCommaDelimited); }
    void Scan(std::string text) { Pass(std::move(text), true, ReadCommaDelimited); }

    void ExpectEachLineRead(const std::vector<LineCase>& cases) {
        for (const LineCase& c : cases) {
            SCOPED_TRACE(c.line);
            EmptyList(state.Points);
            EXPECT_TRUE(Read(c.line));
            ASSERT_EQ(Points().Count(), 1);
            ExpectPoint(Points()[1], c.point, c.rawText);
        }
    }
};

class GeopakReaderTest : public ReaderTest {
protected:
    GeopakReaderTest() : ReaderTest(InputFormat::GeopakDelimitedSemicolon) {}
    bool Read(std::string text, char delimiter = ';') {
        return Pass(std::move(text), false, [delimiter](LineReader& lines, ReadPass& pass) {
            ReadGeopakDelimited(lines, delimiter, pass);
        });
    }
    void Scan(std::string text, char delimiter = ';') {
        Pass(std::move(text), true, [delimiter](LineReader& lines, ReadPass& pass) {
            ReadGeopakDelimited(lines, delimiter, pass);
        });
    }
};

TEST_F(CommaReaderTest, SplitsTheFieldsOfEachLayout) {
    const std::string longDescription(300, 'd');
    const std::string longRest = std::string(280, 'r') + ",last";
    ExpectEachLineRead({
        {"12,100.5,200.25,300,CURB,07,A,B", {"12", 100.5, 200.25, 300, "CURB", "07"}, "A,B"},
        // Texts lose their blanks; the kept rest keeps the ones inside it.
        {"  12 , 100.5 ,200.25 , 300 ,  CURB  , 07 ,  A , B  ", {"12", 100.5, 200.25, 300, "CURB", "07"}, "A , B"},
        {"5,10,20", {"5", 10, 20, 0, "", ""}, ""},
        {"5,10,20,30,,F", {"5", 10, 20, 30, "", "F"}, ""},
        {"5,10,20,30,D,F,", {"5", 10, 20, 30, "D", "F"}, ""},
        {"7,,,812", {"7", 0, 0, 812, "", ""}, ""},
        {"7,1.5E3,2D2,-4", {"7", 1500, 200, -4, "", ""}, ""},
        // No field is lost to the length of a line or of a field.
        {"9,1,2,3," + longDescription + ",F," + longRest, {"9", 1, 2, 3, longDescription, "F"}, longRest},
        {std::string(300, 'P') + ",1,2", {std::string(300, 'P'), 1, 2, 0, "", ""}, ""},
        // Quoted fields, as some total-station software writes them, lose their quotes;
        // a quoted text may hold commas, and blanks may stand around the quotes.
        {R"("12","1000.5","2000.25","812.3","IRON PIN")", {"12", 1000.5, 2000.25, 812.3, "IRON PIN", ""}, ""},
        {R"( "12" , "1000.5","2000.25" ,"", "IRON, PIN" ,"07","A")", {"12", 1000.5, 2000.25, 0, "IRON, PIN", "07"},
         R"("A")"},
        // A quote that does not enclose its whole field is part of the text.
        {R"(5,10,20,30,"6" PIPE,F)", {"5", 10, 20, 30, R"("6" PIPE)", "F"}, ""},
        {R"(5,10,20,30,"OPEN)", {"5", 10, 20, 30, R"("OPEN)", ""}, ""},
        {R"(5,10,20,30,"SAY ""HI""")", {"5", 10, 20, 30, R"(SAY ""HI"")", ""}, ""},
    });
}

TEST_F(CommaReaderTest, KeepsEveryByteOfTheRestExceptTheOuterBlanks) {
    // The line ends with LF: in a file without any LF a CR would end the line.
    const std::string bytes = "\tA\0B\xE9\r,\xFF  \t"s;
    ExpectEachLineRead({{"8,1,2,3,\x01\x7F,F\0,  "s + bytes + " \n", {"8", 1, 2, 3, "\x01\x7F", "F\0"s}, bytes}});
}

TEST_F(CommaReaderTest, LinesWithoutCoordinatesAreNotStored) {
    // A line of blanks and a line without a comma are all point number.
    EXPECT_FALSE(Read("   \n4711\n12,0,500\n"));
    EXPECT_EQ(Points().Count(), 0);
    EXPECT_TRUE(Read("   \n12,1,2\n"));
    EXPECT_EQ(Points().Count(), 1);
}

TEST_F(CommaReaderTest, LastCommentBeforeTheFirstStoredPointIsTheHeader) {
    // Empty lines are skipped; a rejected reading stores no point, so the
    // comment after it still replaces the header.
    EXPECT_TRUE(Read("$  Job 42  \n\n12,0,0\n$ Second header \t \r\n\n13,1,2\n$ after\n 14,1,2\n"));
    EXPECT_EQ(Points()[0].RawText, "$ Second header \t");
    ASSERT_EQ(Points().Count(), 2);
    EXPECT_EQ(Points()[1].PointNumber, "13");
    EXPECT_EQ(Points()[2].PointNumber, "14");
}

TEST_F(CommaReaderTest, DollarBeyondColumnOneIsData) {
    EXPECT_TRUE(Read(" $7,1,2\n"));
    EXPECT_EQ(Points()[0].RawText, "");
    ASSERT_EQ(Points().Count(), 1);
    EXPECT_EQ(Points()[1].PointNumber, "$7");
}

TEST_F(CommaReaderTest, ScanPassTestsElevationsAndCollectsPrefixesOnly) {
    state.options.SrcUnits = true;  // English: elevations below 500 are suspect
    Scan("$ header\nA4001,1,2,0\nA4002,1,2,500\nB17,1,2,812\n4001,1,2,3000\nPT 9\n");
    EXPECT_FALSE(state.UnitsSuspect);
    EXPECT_EQ(state.PrefixList, (std::vector<std::string>{"A", "B", "PT"}));
    EXPECT_TRUE(state.PrefixFound);
    EXPECT_EQ(Points().Count(), 0);
    EXPECT_EQ(Points()[0].RawText, "");

    Scan("1,1,2,812\n2,1,2,250\n");
    EXPECT_TRUE(state.UnitsSuspect);

    state.UnitsSuspect = false;
    state.options.SrcUnits = false;  // Metric: elevations above 500 are suspect
    Scan("1,1,2,250\n2,1,2,812.5\n");
    EXPECT_TRUE(state.UnitsSuspect);
}

// Quoted point numbers carry no prefix: the quote is no part of the number.
TEST_F(CommaReaderTest, ScanPassFindsNoPrefixInQuotedNumbers) {
    Scan("\"12\",\"1\",\"2\",\"812\"\n\"13\",\"1\",\"2\",\"813\"\n");
    EXPECT_FALSE(state.PrefixFound);
    EXPECT_TRUE(state.PrefixList.empty());
}

TEST_F(CommaReaderTest, ScanPassSeesABlankLineAsAnEmptyPrefix) {
    Scan("12,1,2\n   \n");
    EXPECT_EQ(state.PrefixList, (std::vector<std::string>{""}));
}

TEST_F(GeopakReaderTest, SplitsTheFieldsOfEachLayout) {
    const std::string longDescription(300, 'd');
    struct Case {
        char delimiter;
        std::string line;
        ExpectedPoint point;
    } const cases[] = {
        {';', "A17,5000.1,6000.2,812.3,TREE;OAK 12IN", {"A17", 5000.1, 6000.2, 812.3, "OAK 12IN", "TREE"}},
        {';', "A17,5000.1,6000.2;OAK", {"A17", 5000.1, 6000.2, 0, "OAK", ""}},
        {';', "A17,5000.1,6000.2", {"A17", 5000.1, 6000.2, 0, "", ""}},
        {';', "A17,5000.1,6000.2,812.3", {"A17", 5000.1, 6000.2, 812.3, "", ""}},
        {';', "A17,5000.1,6000.2,,TREE", {"A17", 5000.1, 6000.2, 0, "", "TREE"}},
        {';', "A17,5000.1,6000.2,812.3;OAK", {"A17", 5000.1, 6000.2, 812.3, "OAK", ""}},
        {';', "A17,5000.1,6000.2,,;", {"A17", 5000.1, 6000.2, 0, "", ""}},
        {';', " A17 , 5000.1 , 6000.2 , 812.3 ,  TREE  ;  OAK  ", {"A17", 5000.1, 6000.2, 812.3, "OAK", "TREE"}},
        // The description is cut at the last delimiter; the rest is the feature code.
        {'/', "1,5,6,7,F/N/S", {"1", 5, 6, 7, "S", "F/N"}},
        {';', "1,5,6,7,F;X;OAK", {"1", 5, 6, 7, "OAK", "F;X"}},
        // A "/" is text in a ";" file.
        {';', "1,5,6,7,F/N;S/T", {"1", 5, 6, 7, "S/T", "F/N"}},
        // Commas in the description: the description runs from the last delimiter.
        {';', "1,5,6,7;OAK, 12IN", {"1", 5, 6, 7, "OAK, 12IN", ""}},
        {';', "1,5,6;OAK, 12IN", {"1", 5, 6, 0, "OAK, 12IN", ""}},
        {';', "1,5,6;OAK, 12IN, 3;ELM", {"1", 5, 6, 0, "ELM", ""}},
        // More comma fields than the format has: Z the first, the feature the last.
        {';', "1,5,6,7,8,FEAT;D", {"1", 5, 6, 7, "D", "FEAT"}},
        {';', "1,5,6,7,8,9", {"1", 5, 6, 7, "", "9"}},
        // No field is lost to the length of a line.
        {';', "1,5,6,7,F;" + longDescription, {"1", 5, 6, 7, longDescription, "F"}},
        {';', "1,5,6,7," + longDescription, {"1", 5, 6, 7, "", longDescription}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.line);
        EmptyList(state.Points);
        EXPECT_TRUE(Read(c.line, c.delimiter));
        ASSERT_EQ(Points().Count(), 1);
        ExpectPoint(Points()[1], c.point, c.line);
    }
}

TEST_F(GeopakReaderTest, KeepsTheWholeLineByteForByte) {
    const std::string line = "  A17,1,2,3,T\0REE;OAK\t\xFF\r  "s;
    EXPECT_TRUE(Read(line + "\r\n"));
    ASSERT_EQ(Points().Count(), 1);
    EXPECT_EQ(Points()[1].RawText, line);
    EXPECT_EQ(Points()[1].Feature, "T\0REE"s);
    EXPECT_EQ(Points()[1].Description, "OAK\t\xFF\r");
}

TEST_F(GeopakReaderTest, LinesWithFewerThanTwoCommasAreSkipped) {
    EXPECT_FALSE(Read("Q1,5000.1\nR7\n   \n"));
    EXPECT_EQ(Points().Count(), 0);

    Scan("Q1,5000.1,6000.2,812;DESC\nR7,5000.1;DESC\nS8\n");
    EXPECT_EQ(state.PrefixList, (std::vector<std::string>{"Q"}));
}

TEST_F(GeopakReaderTest, CommentLinesAreKeptUnchanged) {
    EXPECT_TRUE(Read("$ first  \n$ second \t \n\n1,5,6,7\n$ after\n2,5,6,7\n"));
    EXPECT_EQ(Points()[0].RawText, "$ second \t ");
    EXPECT_EQ(Points().Count(), 2);
}

TEST_F(GeopakReaderTest, ScanPassTestsElevationsAndCollectsPrefixesOnly) {
    state.options.SrcUnits = true;
    Scan("$ header\nA1,5,6,812,TREE;OAK\nB2,5,6;ELEV 12\nC3,5,6,250\n");
    EXPECT_TRUE(state.UnitsSuspect);
    EXPECT_EQ(state.PrefixList, (std::vector<std::string>{"A", "B", "C"}));
    EXPECT_EQ(Points().Count(), 0);
    EXPECT_EQ(Points()[0].RawText, "");

    state.UnitsSuspect = false;
    state.PrefixList.clear();
    // Z comes from its own field only, never from a description.
    Scan("1,5,6;ELEV, 12\n2,5,6,0,4;5\n3,5,6,812\n");
    EXPECT_FALSE(state.UnitsSuspect);
    EXPECT_TRUE(state.PrefixList.empty());
}

// Lines of random bytes rich in separators: the readers must neither throw nor
// change the bytes they keep.
std::string RandomLines(std::mt19937& random, int count) {
    static const std::string alphabet = ",,,;;//$  0123456789.E&H-\t\r\n\0\xFF"s;
    std::uniform_int_distribution<std::size_t> pick(0, alphabet.size() - 1);
    std::uniform_int_distribution<int> length(0, 40);
    std::string text;
    for (int i = 0; i < count; ++i) {
        for (int n = length(random); n > 0; --n) text.push_back(alphabet[pick(random)]);
        text.push_back('\n');
    }
    return text;
}

std::set<std::string> LinesOf(const std::string& text) {
    std::set<std::string> lines;
    LineReader reader(text);
    for (std::string_view line; reader.Next(line);) lines.emplace(line);
    return lines;
}

TEST_F(GeopakReaderTest, SurvivesAnyBytes) {
    std::mt19937 random(20240607);
    const std::string text = RandomLines(random, 2000) + std::string(1 << 20, ',') + "\n" +
                             std::string(1 << 20, ';') + "\n" + std::string(1 << 20, '7');
    for (char delimiter : {';', '/'}) {
        EmptyList(state.Points);
        EXPECT_NO_THROW(Scan(text, delimiter));
        EXPECT_NO_THROW(Read(text, delimiter));
        const std::set<std::string> lines = LinesOf(text);
        for (int i = 1; i <= Points().Count(); ++i) EXPECT_TRUE(lines.count(Points()[i].RawText.str()));
    }
}

TEST_F(CommaReaderTest, SurvivesAnyBytes) {
    std::mt19937 random(19700101);
    const std::string text = RandomLines(random, 2000) + std::string(1 << 20, ',') + "\n" +
                             std::string(1 << 20, ' ') + "\n1," + std::string(1 << 20, '7') + ",2,3";
    EXPECT_NO_THROW(Scan(text));
    EXPECT_NO_THROW(Read(text));
    for (int i = 1; i <= Points().Count(); ++i) EXPECT_NE(text.find(Points()[i].RawText), std::string::npos);
}

}  // namespace
}  // namespace qv
