// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: the Quorvel developers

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

TEST(LineReader, RestartsFromTheFirstLineWhetherItsFirstBlockIsHeldOrNot) {
    test::TempDir dir;
    constexpr std::size_t block = 1 << 18;
    const std::string longLine(block + 10, 'x');
    struct Case {
        const char* what;
        std::string bytes;
        std::size_t readBefore;  // lines read before the restart
        bool readAgain;          // the file is read again from its start
    } const cases[] = {
        {"first block held", "a\r\nb\r\nc", 2, false},
        {"lines ended by CR alone", "a\rb\rc\r", 1, false},
        {"read to its end", "a\nb\n", 2, false},
        {"first block dropped", "a\n" + longLine + "\n" + longLine + "\nlast", 3, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        LineReader inMemory(c.bytes);
        const std::vector<std::string> all = AllLines(inMemory);
        ASSERT_TRUE(inMemory.Restart());
        EXPECT_EQ(AllLines(inMemory), all);

        const OpenFile file = OpenForReading(dir.Write("restart.txt", c.bytes));
        std::vector<std::uint64_t> told;
        LineReader lines(file.get(), [&](std::uint64_t bytesRead) {
            told.push_back(bytesRead);
            return true;
        });
        std::string_view line;
        for (std::size_t n = 0; n < c.readBefore; ++n) ASSERT_TRUE(lines.Next(line));
        const std::size_t toldBefore = told.size();
        ASSERT_TRUE(lines.Restart());
        EXPECT_EQ(AllLines(lines), all);
        EXPECT_FALSE(lines.Failed());
        if (c.readAgain) {
            // Told anew from the start of the file, up to its end.
            ASSERT_GT(told.size(), toldBefore);
            EXPECT_LT(told[toldBefore], told[toldBefore - 1]);
            EXPECT_EQ(told.back(), c.bytes.size());
        } else {
            EXPECT_EQ(told.size(), toldBefore);
        }
    }
}

TEST(LineReader, ARestartAfterAStopGivesNothing) {
    test::TempDir dir;
    const std::string bytes = "a\n" + std::string(1 << 19, 'x') + "\nb\n";
    const OpenFile file = OpenForReading(dir.Write("stop.txt", bytes));
    int blocks = 0;
    LineReader lines(file.get(), [&](std::uint64_t) { return ++blocks < 2; });
    AllLines(lines);
    ASSERT_TRUE(lines.Stopped());
    EXPECT_FALSE(lines.Restart());
    std::string_view line;
    EXPECT_FALSE(lines.Next(line));
    EXPECT_EQ(blocks, 2);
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
