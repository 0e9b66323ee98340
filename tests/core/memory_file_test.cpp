// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: the Quorvel developers

#include "core/memory_file.h"

#include <gtest/gtest.h>

#include <string>
#include <thread>
#include <unistd.h>
#ifdef _WIN32
#include <fcntl.h>
#include <io.h>
#endif

#include "core/file_io.h"

namespace qv {
namespace {

// Bytes that differ from block to block, so that a block written at the wrong
// offset or twice shows.
std::string Pattern(std::size_t size) {
    std::string bytes(size, '\0');
    for (std::size_t i = 0; i < size; ++i) bytes[i] = static_cast<char>('a' + (i * 7 + i / 65536) % 26);
    return bytes;
}

TEST(MemoryFile, OpensByNameAndEachFillReplacesTheBytes) {
    MemoryFile file;
    ASSERT_FALSE(file.Name().empty());
    ASSERT_TRUE(file.Fill("1,100.0,200.0\r\n2,300.0,400.0\r\n"));
    EXPECT_EQ(ReadFileBytes(file.Name()), "1,100.0,200.0\r\n2,300.0,400.0\r\n");
    ASSERT_TRUE(file.Fill("3,5,6\n"));
    EXPECT_EQ(ReadFileBytes(file.Name()), "3,5,6\n");
    ASSERT_TRUE(file.Fill(""));
    EXPECT_EQ(ReadFileBytes(file.Name()), "");
}

// A pipe gives its bytes in pieces; the file must hold them all, in order,
// and nothing of what it held before.
TEST(MemoryFile, FillFromTakesAPipeWholeOverSeveralBlocks) {
    const std::string bytes = Pattern(3 * 65536 + 123);
    int ends[2];
#ifdef _WIN32
    ASSERT_EQ(::_pipe(ends, 1 << 16, _O_BINARY), 0);
#else
    ASSERT_EQ(::pipe(ends), 0);
#endif
    std::thread writer([&] {
        for (std::size_t done = 0; done < bytes.size();) {
            const ssize_t n = ::write(ends[1], bytes.data() + done, bytes.size() - done);
            if (n <= 0) break;
            done += static_cast<std::size_t>(n);
        }
        ::close(ends[1]);
    });
    MemoryFile file;
    ASSERT_TRUE(file.Fill(Pattern(5 * 65536)));
    const bool filled = file.FillFrom(ends[0]);
    writer.join();
    ::close(ends[0]);
    ASSERT_TRUE(filled);
    EXPECT_EQ(ReadFileBytes(file.Name()), bytes);
}

TEST(MemoryFile, FillFromADescriptorThatCannotBeReadFails) {
    MemoryFile file;
    EXPECT_FALSE(file.FillFrom(-1));
}

}  // namespace
}  // namespace qv
