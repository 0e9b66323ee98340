// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: the Quorvel developers

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#ifndef _WIN32
#include <unistd.h>
#endif

#include "core/file_io.h"
#include "support/temp_dir.h"

namespace qv {
namespace {

// Checks that NamesOneFile tells whether two path texts lead to the same file, whether or not that
// file exists yet. Tests put their files in the fixture's own temporary folder, build full names
// with At, and mostly hand a table of pairs to ExpectNamesOneFile. The tables differ by platform:
// letter case on Windows, links elsewhere. The last test moves the process into the temporary
// folder to try names without a folder.
struct NamesOneFileTest : ::testing::Test {
    test::TempDir dir;
    std::string At(const std::string& name) const { return dir.Path() + "/" + name; }
#ifndef _WIN32
    // The target is stored as given, so a relative one is resolved from the folder that holds the
    // link.
    void Link(const std::string& target, const std::string& name) const {
        ASSERT_EQ(::symlink(target.c_str(), At(name).c_str()), 0) << name;
    }
#endif
};

// Both orders of every pair of names give the expected answer.
struct NamePair {
    std::string first, second;
    bool one;
};
void ExpectNamesOneFile(const std::vector<NamePair>& cases) {
    for (const NamePair& c : cases) {
        EXPECT_EQ(NamesOneFile(c.first, c.second), c.one) << c.first << " and " << c.second;
        EXPECT_EQ(NamesOneFile(c.second, c.first), c.one) << c.second << " and " << c.first;
    }
}

TEST_F(NamesOneFileTest, NamesOfExistingAndNewFilesThroughOtherPaths) {
    dir.Write("kept.txt", "report");
    dir.Write("other.txt", "export");
    // The folder must exist, since POSIX resolves "sub/.." only through a real folder.
    std::filesystem::create_directory(At("sub"));
    ExpectNamesOneFile({
        {At("kept.txt"), At("kept.txt"), true},
        {At("kept.txt"), At("./kept.txt"), true},
        {At("kept.txt"), At("sub/../kept.txt"), true},
        {At("kept.txt"), At("other.txt"), false},
        {At("new.txt"), At("new.txt"), true},
        {At("new.txt"), At("sub/../new.txt"), true},
        {At("new.txt"), At("sub/new.txt"), false},
        {At("new.txt"), At("new.csv"), false},
        {At("new.txt"), At("kept.txt"), false},
        {At("kept.txt"), At("missing/kept.txt"), false},
    });
}

#ifdef _WIN32
TEST_F(NamesOneFileTest, LetterCaseNamesOneFileOnWindows) {
    dir.Write("kept.txt", "report");
    ExpectNamesOneFile({
        {At("kept.txt"), At("KEPT.TXT"), true},
        {At("new.txt"), At("New.Txt"), true},
        {At("new.txt"), At("new.tx"), false},
    });
}
#else
TEST_F(NamesOneFileTest, NamesThroughLinksToExistingAndNewFiles) {
    const std::string kept = dir.Write("kept.txt", "report");
    std::filesystem::create_directory(At("sub"));
    // A hard link is a second name with no path leading back to the first, so resolving links
    // alone cannot match hard.txt with link.txt.
    ASSERT_EQ(::link(kept.c_str(), At("hard.txt").c_str()), 0);
    Link(kept, "link.txt");
    Link("new.txt", "ahead.txt");       // a link to a file not there yet
    Link("sub/new.txt", "deeper.txt");  // likewise, into another folder
    ExpectNamesOneFile({
        {At("kept.txt"), At("link.txt"), true},
        {At("hard.txt"), At("link.txt"), true},
        {At("new.txt"), At("ahead.txt"), true},
        {At("sub/new.txt"), At("deeper.txt"), true},
        {At("new.txt"), At("deeper.txt"), false},
        {At("kept.txt"), At("KEPT.TXT"), false},  // POSIX names keep their letter case
    });
}
#endif

TEST_F(NamesOneFileTest, ANameWithoutAFolderIsInTheWorkingFolder) {
    // The working folder belongs to the whole process, so it is put back at the end. The checks
    // between are EXPECTs, which do not return early and skip that.
    const std::filesystem::path before = std::filesystem::current_path();
    std::filesystem::current_path(dir.Path());
    EXPECT_TRUE(NamesOneFile("new.txt", "./new.txt"));
    EXPECT_TRUE(NamesOneFile("new.txt", At("new.txt")));
    EXPECT_FALSE(NamesOneFile("new.txt", "/new.txt"));
    std::filesystem::current_path(before);
}

}  // namespace
}  // namespace qv
