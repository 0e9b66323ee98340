#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <string>
#include <vector>

#include "core/file_io.h"
#include "core/line_reader.h"
#include "support/temp_dir.h"

namespace qv {
namespace {

std::vector<std::string> AllLines(LineReader& reader) {
    std::vector<std::string> lines;
    for (std::string_view line; reader.Next(line);) lines.emplace_back(line);
    return lines;
}

struct Case {
    std::string bytes;
    std::vector<std::string> lines;
};

// Small texts, and texts whose lines cross the reader's blocks of 256 KiB:
// a CR LF split between two blocks, and lines longer than a block.
std::vector<Case> Cases() {
    constexpr std::size_t block = 1 << 18;
    const std::string beforeBoundary(block - 1, 'a');
    const std::string longLine(2 * block + 5, 'b');
    return {
        {"", {}},
        {"\n", {""}},
        {"a\r\nb\n", {"a", "b"}},
        {"a\r\n\r\nlast", {"a", "", "last"}},
        {"a\rb\nc\r", {"a\rb", "c\r"}},  // in a file with LFs a CR without LF ends no line and is kept
        {"a\rb\r", {"a", "b"}},          // in a file without LF each CR ends a line
        {"\r", {""}},
        {"a\r\rlast", {"a", "", "last"}},
        {std::string("x\0y\n", 4), {std::string("x\0y", 3)}},
        {beforeBoundary + "\r\nnext\r\n", {beforeBoundary, "next"}},
        {"1\n" + longLine + "\r\n" + longLine, {"1", longLine, longLine}},
        {longLine + "\r" + beforeBoundary + "\r" + longLine, {longLine, beforeBoundary, longLine}},
    };
}

TEST(LineReader, GivesLinesWithoutTheirEndsFromMemoryAndFromAFile) {
    test::TempDir dir;
    for (const Case& c : Cases()) {
        const std::string shown = c.bytes.substr(0, 20);
        LineReader inMemory(c.bytes);
        EXPECT_EQ(AllLines(inMemory), c.lines) << shown;

        const OpenFile file = OpenForReading(dir.Write("lines.txt", c.bytes));
        ASSERT_TRUE(file);
        LineReader fromFile(file.get());
        EXPECT_EQ(AllLines(fromFile), c.lines) << shown;
        EXPECT_FALSE(fromFile.Failed());
    }
}

TEST(LineReader, ReadsAFileThatGrowsAfterTheReaderWasMadeWhole) {
    // The reader sizes its reads by the file as it is when the reader is
    // made: a small file that then grows past a block is still read whole.
    test::TempDir dir;
    const std::string path = dir.Write("growing.txt", "first\n");
    const OpenFile file = OpenForReading(path);
    LineReader lines(file.get());
    const std::string longLine(300000, 'g');
    std::FILE* append = std::fopen(path.c_str(), "ab");
    ASSERT_NE(append, nullptr);
    std::fputs((longLine + "\nlast").c_str(), append);
    std::fclose(append);
    EXPECT_EQ(AllLines(lines), (std::vector<std::string>{"first", longLine, "last"}));
    EXPECT_FALSE(lines.Failed());
}

TEST(LineReader, TellsTheBytesReadAndStopsWhenTheObserverSaysSo) {
    test::TempDir dir;
    // A million bytes of 10-byte lines: several blocks of the reader.
    std::string bytes;
    for (int i = 0; i < 100000; ++i) bytes += "123456789\n";
    const std::string path = dir.Write("blocks.txt", bytes);

    const OpenFile whole = OpenForReading(path);
    std::vector<std::uint64_t> told;
    LineReader all(whole.get(), [&](std::uint64_t read) {
        told.push_back(read);
        return true;
    });
    EXPECT_EQ(AllLines(all).size(), 100000u);
    ASSERT_GE(told.size(), 2u);
    EXPECT_TRUE(std::is_sorted(told.begin(), told.end()));
    EXPECT_EQ(told.back(), bytes.size());
    EXPECT_FALSE(all.Stopped());

    const OpenFile stopped = OpenForReading(path);
    LineReader some(stopped.get(), [](std::uint64_t) { return false; });
    EXPECT_TRUE(AllLines(some).empty());  // stopped at the first block
    EXPECT_TRUE(some.Stopped());
    EXPECT_FALSE(some.Failed());
}

TEST(LineReader, CountsTheDataLinesOfAFile) {
    test::TempDir dir;
    struct Case {
        std::string bytes;
        std::size_t dataLines;
    } const cases[] = {
        {"", 0},
        {"1,2,3\r\n\r\n$ c\r\n2,3,4", 2},
        {"\n\n\n", 0},
        {"1,2,3\r\r$ c\r2,3,4\r", 2},  // lines ended by CR alone
        {" $ not a comment\n$\n", 1},
        {std::string(300000, 'x') + "\n" + std::string(300000, '\n') + "y\r\n", 2},  // lines across blocks
    };
    for (const Case& c : cases) {
        const OpenFile file = OpenForReading(dir.Write("count.txt", c.bytes));
        EXPECT_EQ(CountDataLines(file.get()), c.dataLines) << c.bytes.substr(0, 20);
    }
}

TEST(LineReader, KnowsItIsAtTheEndOnlyAfterTheLastLine) {
    test::TempDir dir;
    const OpenFile file = OpenForReading(dir.Write("two.txt", "AC:SS\nPN:1"));
    LineReader lines(file.get());
    std::string_view line;
    ASSERT_TRUE(lines.Next(line));
    EXPECT_FALSE(lines.AtEnd());
    ASSERT_TRUE(lines.Next(line));
    EXPECT_EQ(line, "PN:1");
    EXPECT_TRUE(lines.AtEnd());
}

#ifndef _WIN32
// Only POSIX systems open a folder for reading; Windows refuses it at the
// open (bad_input_test.cpp).
TEST(LineReader, AFolderCannotBeReadAndSaysSo) {
    test::TempDir dir;
    const OpenFile folder = OpenForReading(dir.Path());
    ASSERT_TRUE(folder);  // opening a folder succeeds; reading it fails
    LineReader lines(folder.get());
    std::string_view line;
    EXPECT_FALSE(lines.Next(line));
    EXPECT_TRUE(lines.Failed());
}
#endif

}  // namespace
}  // namespace qv
