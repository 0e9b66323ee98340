// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: the Quorvel developers

#include <gtest/gtest.h>

#include <string>

#include "core/file_format.h"
#include "input/comma_point_lines.h"
#include "input/loader.h"
#include "support/temp_dir.h"

namespace qv {
namespace {

// The delimiter decides as much as the line: a "/" in the fifth field rules the line out for a "/"
// file but not for a ";" file. A blank fifth field counts as no text.
TEST(CommaPointLines, ALineReadsAsACommaPointWhenItsFifthFieldHoldsTextAndNoDelimiter) {
    struct Case {
        const char* line;
        char delimiter;
        bool commaPoint;
    } const cases[] = {
        {"1,1000,2000,900,IRON PIN", '/', true},
        {"1,1000,2000,900,IRON PIN,FC", '/', true},  // the Geopak reading drops IRON PIN
        {"1,1000,2000,900,IRON PIN,FC,X,Y", ';', true},
        {"1,1000,2000,900, CURB ", ';', true},
        {"1,1000,2000,900,,FC", '/', false},  // the same feature code either way
        {"1,1000,2000,900,   ", '/', false},
        {"1,1000,2000,900,", '/', false},
        {"1,1000,2000,900", '/', false},
        {"1,1000,2000", '/', false},
        {"1,1000,2000,900,FC/IRON PIN", '/', false},  // a Geopak line with its description
        {"1,1000,2000,900;IRON PIN", ';', false},
        {"1,1000,2000,900,IRON PIN;OAK", ';', false},
        {"1,1000,2000,900,N/W CORNER", ';', true},  // "/" is no delimiter of a ";" file
    };
    for (const Case& c : cases) EXPECT_EQ(ReadsAsCommaPoint(c.line, c.delimiter), c.commaPoint) << c.line;
}

// Each test gets its own folder, so the path within the expected note has to be built from dir.
struct CommaPointsNoteTest : ::testing::Test {
    test::TempDir dir;

    // The note for the file as the loader detects its format.
    std::string NoteFor(const std::string& name, const std::string& text) {
        // The file must be on disk first, because both the detection and the note work from its
        // path.
        const std::string path = dir.Write(name, text);
        char delimiter = ';';
        const InputFormat format = DetectFormat(path, delimiter);
        return CommaPointsNote(path, format, delimiter);
    }
};

// Of the four point lines, IRON PIN and CURB count. N/W CORNER holds the delimiter itself and the
// last line has no fifth field, which gives 2 of 4. The comment and the empty line are not in the
// total. Exactly half is enough for a note.
TEST_F(CommaPointsNoteTest, ACommaFileWithASlashInItsFirstDescriptionIsNamed) {
    const std::string text = "$ survey of the north lot\r\n"
                             "1,1000,2000,900,N/W CORNER\r\n"
                             "2,1010,2010,901,IRON PIN\r\n"
                             "\r\n"
                             "3,1020,2020,902,CURB,C1\r\n"
                             "4,1030,2030,903\r\n";
    EXPECT_EQ(NoteFor("lot.csv", text),
              "Note: " + dir.Path() +
                  "/lot.csv was read as Geopak delimited (/) because its first data line holds a \"/\", but 2 of its 4 "
                  "point lines read as comma-delimited points, whose descriptions the Geopak format takes for "
                  "feature codes. If it is a comma-delimited file, take the \"/\" out of its first data line and load "
                  "it again.");
    // Here OAK;12IN holds the delimiter and only MAPLE counts, so 1 of 2 again meets the half.
    // Just the part that depends on delimiter and counts is compared.
    const std::string semicolon = NoteFor("semi.csv", "1,1000,2000,900,OAK;12IN\n2,1010,2010,901,MAPLE\n");
    EXPECT_NE(semicolon.find("as Geopak delimited (;) because its first data line holds a \";\", but 1 of its 2 "),
              std::string::npos)
        << semicolon;
}

// In the first two files only the TREE line reads as a comma point, 1 of 4 and so below half. In
// the third, the first data line holds no delimiter, and the slash in the second does not make it
// a Geopak file.
TEST_F(CommaPointsNoteTest, GeopakFilesAndOtherFormatsGetNoNote) {
    struct Case {
        const char* what;
        const char* text;
    } const cases[] = {
        {"descriptions behind the delimiter",
         "1,1000,2000,900,FC/IRON PIN\n2,1010,2010,901/CURB\n3,1020,2020,902,TREE\n4,1030,2030,903,,/\n"},
        {"fewer than half of the point lines",
         "1,1000,2000,900;OAK\n2,1010,2010,901,TREE\n3,1020,2020,902;ELM\n4,1030,2030,903,FC;ASH\n"},
        {"comma-delimited", "1,1000,2000,900,IRON PIN\n2,1010,2010,901,CURB/GUTTER\n"},
        {"SDMS", "AC:PN1 NC:1000 EC:2000\n"},
    };
    for (const Case& c : cases) EXPECT_EQ(NoteFor("points.txt", c.text), "") << c.what;
    // Format and delimiter are given directly, without detection, so that the note itself meets a
    // file that was not written. It answers with an empty text.
    EXPECT_EQ(CommaPointsNote(dir.Path() + "/missing.txt", InputFormat::GeopakDelimitedSlash, '/'), "");
}

}  // namespace
}  // namespace qv
