// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: the Quorvel developers

#include <gtest/gtest.h>

#include <atomic>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <optional>
#include <sstream>
#include <thread>
#include <vector>

#ifndef _WIN32
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#endif

#include "core/file_io.h"
#include "support/temp_dir.h"

namespace qv {
namespace {

namespace fs = std::filesystem;

// Exercises replacing, appending to, reading and identifying files on a real file system, with
// each test working in a temporary folder of its own. The checks read the bytes back through a
// plain stream, independent of the functions under test, and count folder entries to find
// leftovers. Most cases concern what must survive a replacement: other names of the file, links,
// devices, permissions and the process's file mask. The cases that need POSIX calls are compiled
// apart from the Windows ones.
std::string Contents(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::stringstream bytes;
    bytes << in.rdbuf();
    return bytes.str();
}

// The empty braces become a default directory iterator, which is the end marker. Entries of every
// kind are counted, without descending into subfolders.
std::size_t FilesIn(const std::string& folder) {
    return static_cast<std::size_t>(std::distance(fs::directory_iterator(folder), {}));
}

TEST(ReplaceFile, ARegularFileIsReplacedWholeAndNoTemporaryFileIsLeft) {
    test::TempDir dir;
    // The old text is longer than the new one, so overwriting without truncation would leave a
    // visible tail.
    const std::string path = dir.Write("out.txt", "old contents, longer than the new");
    EXPECT_TRUE(ReplaceFile(path, {"new", " text"}));
    EXPECT_EQ(Contents(path), "new text");
    EXPECT_EQ(FilesIn(dir.Path()), 1u);
}

TEST(ReplaceFile, AFileOfSeveralNamesIsWrittenInPlaceForAllOfThem) {
    test::TempDir dir;
    const std::string first = dir.Write("first.txt", "old contents");
    const std::string second = dir.Path() + "/second.txt";
    // Both names now lead to one file. Renaming a new file over the second name would part them
    // and leave the first with the old contents.
    fs::create_hard_link(first, second);
    EXPECT_TRUE(ReplaceFile(second, {"new"}));
    EXPECT_EQ(Contents(first), "new");
    EXPECT_EQ(Contents(second), "new");
#ifndef _WIN32
    EXPECT_EQ(fs::hard_link_count(first), 2u);  // Windows' C runtime counts one name for every file
#endif
}

// A file whose name holds letters beyond ASCII (UTF-8, given to Windows as
// wide characters) is written, read, appended to and known by that name.
TEST(ReplaceFile, ANameWithLettersBeyondAsciiIsTheFileOfThatName) {
    test::TempDir dir;
    const std::u8string name = u8"Vermessung Straße Ø7 測量.txt";
    // The elements of a u8string are char8_t, so the UTF-8 bytes are copied one by one into an
    // ordinary string.
    const std::string path = dir.Path() + "/" + std::string(name.begin(), name.end());
    EXPECT_TRUE(ReplaceFile(path, {"first"}));
    EXPECT_TRUE(AppendToFile(path, {" and more"}));
    EXPECT_EQ(ReadFileBytes(path), "first and more");
    EXPECT_TRUE(IsOneOfFiles(path, {path}));
    // Built from the u8string, this path is decoded as UTF-8 on every platform, so it checks the
    // name actually on disk without relying on the functions under test.
    EXPECT_TRUE(fs::exists(fs::path(dir.Path()) / fs::path(name)));
    EXPECT_EQ(FilesIn(dir.Path()), 1u);
}

TEST(IsOneOfFiles, KnowsAFileByAnyOfItsNames) {
    test::TempDir dir;
    const std::string input = dir.Write("input.csv", "1,2,3\n");
    // Both files hold the same bytes, so a comparison by contents would wrongly take one for the
    // other.
    const std::string other = dir.Write("other.csv", "1,2,3\n");
    EXPECT_TRUE(IsOneOfFiles(input, {other, input}));
    EXPECT_TRUE(IsOneOfFiles(dir.Path() + "/./input.csv", {input}));
    EXPECT_FALSE(IsOneOfFiles(other, {input}));
    // A path where no file exists yet matches none of the files.
    EXPECT_FALSE(IsOneOfFiles(dir.Path() + "/new.csv", {input}));
}

#ifndef _WIN32
// Permission bits, symbolic links, FIFOs, /dev/null and a folder that takes
// no new file are of POSIX systems: Windows files take the access rules of
// their folder, and making a link there needs a privilege.

struct stat StatusOf(const std::string& path, bool followLink = true) {
    // With followLink false, lstat describes the link itself; stat would describe its target. A
    // failed call is recorded as a test failure and leaves the zeroed status to be returned.
    struct stat status{};
    EXPECT_EQ(followLink ? ::stat(path.c_str(), &status) : ::lstat(path.c_str(), &status), 0) << path;
    return status;
}

TEST(ReplaceFile, ARegularFileKeepsItsPermissions) {
    test::TempDir dir;
    const std::string path = dir.Write("out.txt", "old contents, longer than the new");
    ::chmod(path.c_str(), 0640);
    EXPECT_TRUE(ReplaceFile(path, {"new", " text"}));
    EXPECT_EQ(Contents(path), "new text");
    // The mask 07777 drops the file type bits. The mode 0640 differs from the 0644 a new file gets
    // under the common mask 022, so a replacement that forgets to carry the mode over shows up.
    EXPECT_EQ(StatusOf(path).st_mode & 07777, 0640u);
}

TEST(ReplaceFile, ALinkIsWrittenThroughAndStaysALink) {
    test::TempDir dir;
    const std::string target = dir.Write("target.txt", "old");
    const std::string link = dir.Path() + "/link.txt";
    ASSERT_EQ(::symlink(target.c_str(), link.c_str()), 0);
    EXPECT_TRUE(ReplaceFile(link, {"new"}));
    EXPECT_TRUE(S_ISLNK(StatusOf(link, false).st_mode));
    EXPECT_EQ(Contents(target), "new");

    // A link to a file not there yet makes that file.
    const std::string ahead = dir.Path() + "/ahead.txt";
    // A relative target is resolved from the link's folder, not from the working directory, so the
    // new file must appear beside the link.
    ASSERT_EQ(::symlink("made.txt", ahead.c_str()), 0);
    EXPECT_TRUE(ReplaceFile(ahead, {"made"}));
    EXPECT_TRUE(S_ISLNK(StatusOf(ahead, false).st_mode));
    EXPECT_EQ(Contents(dir.Path() + "/made.txt"), "made");
}

TEST(ReplaceFile, ADeviceOrAFifoIsWrittenIntoAndStaysWhatItIs) {
    EXPECT_TRUE(ReplaceFile("/dev/null", {"discarded"}));
    EXPECT_TRUE(S_ISCHR(StatusOf("/dev/null").st_mode));

    test::TempDir dir;
    const std::string fifo = dir.Path() + "/pipe";
    ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
    std::string received;
    // Opening a FIFO for writing waits until someone opens it for reading, so the reader needs its
    // own thread, started before the write. It finishes when the writer closes its end, and the
    // join below makes received ready to compare.
    std::thread reader([&] { received = Contents(fifo); });
    EXPECT_TRUE(ReplaceFile(fifo, {"through ", "the pipe"}));
    reader.join();
    EXPECT_EQ(received, "through the pipe");
    EXPECT_TRUE(S_ISFIFO(StatusOf(fifo).st_mode));
}

TEST(ReplaceFile, AFileTheUserMayNotWriteIsRefusedAndAWritableOneInAClosedFolderIsWritten) {
    if (::geteuid() == 0) GTEST_SKIP() << "root may write any file";
    test::TempDir dir;
    const std::string locked = dir.Write("locked.txt", "old");
    ::chmod(locked.c_str(), 0444);
    EXPECT_FALSE(ReplaceFile(locked, {"new"}));
    EXPECT_EQ(Contents(locked), "old");

    const std::string folder = dir.Path() + "/closed";
    std::filesystem::create_directory(folder);
    const std::string open = folder + "/open.txt";
    // The temporary stream closes at the end of this statement, so the old text is on disk before
    // the replacement.
    std::ofstream(open) << "old";
    ::chmod(folder.c_str(), 0555);
    // Mode 0555 lets no entry be created in the folder, so a temporary file beside the target is
    // impossible and the file itself has to be written. The folder gets 0755 back afterwards,
    // since its entries cannot be removed without write permission.
    EXPECT_TRUE(ReplaceFile(open, {"new"}));
    EXPECT_EQ(Contents(open), "new");
    ::chmod(folder.c_str(), 0755);
}

TEST(IsOneOfFiles, KnowsAFileThroughALink) {
    test::TempDir dir;
    const std::string input = dir.Write("input.csv", "1,2,3\n");
    const std::string link = dir.Path() + "/link.csv";
    ASSERT_EQ(::symlink(input.c_str(), link.c_str()), 0);
    EXPECT_TRUE(IsOneOfFiles(link, {input}));
}

// The process's file mask as Linux shows it in the open /proc/self/status,
// read without setting it; nothing on systems that do not show it.
std::optional<unsigned> ShownFileMask(int status) {
    char text[4096];
    // Reading at offset 0 gives fresh contents on every call without moving a file position. A
    // descriptor of -1 makes the call fail and ends in no value. One byte is held back for the
    // terminator.
    const ssize_t size = ::pread(status, text, sizeof text - 1, 0);
    if (size <= 0) return std::nullopt;
    text[size] = '\0';
    const char* line = std::strstr(text, "Umask:");
    if (line == nullptr) return std::nullopt;
    // Skips the six characters of "Umask:" and reads octal digits after the blanks, so "0022"
    // gives 18.
    return static_cast<unsigned>(std::strtoul(line + 6, nullptr, 8));
}

TEST(ReplaceFile, NewFilesWrittenByThreadsAtOnceGetTheMasksModeAndLeaveTheMask) {
    // The mask can be read through umask only by setting it, so it is put back at once, before any
    // other thread runs.
    const mode_t mask = ::umask(0);
    ::umask(mask);
    test::TempDir dir;
    std::atomic<bool> writing{true};
    std::atomic<int> maskChanges{0};
    const int status = ::open("/proc/self/status", O_RDONLY | O_CLOEXEC);
    std::thread watcher([&] {
        while (writing)
            if (const auto shown = ShownFileMask(status); shown && *shown != mask) ++maskChanges;
    });
    constexpr int Threads = 4, FilesEach = 100;
    std::vector<std::thread> writers;
    // Thread and file numbers form the name, as in "2-17", so no two writes share a path and every
    // file is new.
    for (int t = 0; t < Threads; ++t)
        writers.emplace_back([&dir, t] {
            for (int i = 0; i < FilesEach; ++i)
                EXPECT_TRUE(ReplaceFile(dir.Path() + "/" + std::to_string(t) + "-" + std::to_string(i), {"x"}));
        });
    for (std::thread& writer : writers) writer.join();
    // Cleared only after all writers have joined, so the watch spans every write. The descriptor
    // is closed after the watcher ends, because the watcher reads from it.
    writing = false;
    watcher.join();
    if (status >= 0) ::close(status);

    EXPECT_EQ(maskChanges, 0);
    const mode_t restored = ::umask(0);
    ::umask(restored);
    EXPECT_EQ(restored, mask);
    // New files must get what the system gives by default: with a mask of 022 that is 0644.
    for (const auto& file : fs::directory_iterator(dir.Path()))
        EXPECT_EQ(StatusOf(file.path().string()).st_mode & 07777, 0666u & ~mask) << file.path();
    EXPECT_EQ(FilesIn(dir.Path()), static_cast<std::size_t>(Threads * FilesEach));
}

#else
// A read-only file is refused and keeps its bytes.
TEST(ReplaceFile, AReadOnlyFileIsRefused) {
    test::TempDir dir;
    const std::string locked = dir.Write("locked.txt", "old");
    fs::permissions(locked, fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read);
    EXPECT_FALSE(ReplaceFile(locked, {"new"}));
    EXPECT_EQ(Contents(locked), "old");
    EXPECT_EQ(FilesIn(dir.Path()), 1u);
    // Adds the owner's write bit and leaves the others, so the read-only state ends with the test.
    fs::permissions(locked, fs::perms::owner_write, fs::perm_options::add);
}

TEST(ReplaceFile, TheNullDeviceIsWrittenInto) {
    EXPECT_TRUE(ReplaceFile("NUL", {"discarded"}));
}
#endif

}  // namespace
}  // namespace qv
