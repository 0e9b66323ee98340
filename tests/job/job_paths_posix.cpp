// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: the Quorvel developers

#include <gtest/gtest.h>

#include <string>

#include "job/job_paths.h"

namespace qv {
namespace {

// A job file holds its files relative to its folder, so that the folder can
// move with them; resolving a held path gives the file back.
TEST(JobPaths, FilesAreHeldRelativeToTheJobsFolderAndResolvedBack) {
    const struct {
        const char* folder;
        const char* file;
        const char* held;
    } cases[] = {
        {"/survey/job", "/survey/job/points.csv", "points.csv"},
        {"/survey/job", "/survey/job/field/day 1.csv", "field/day 1.csv"},
        {"/survey/job", "/survey/control/state.sdms", "../control/state.sdms"},
        {"/survey/job/", "/survey/job/./points.csv", "points.csv"},
        {"/survey/job", "/other/ort\xC3\xA9.csv", "../../other/ort\xC3\xA9.csv"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.file);
        EXPECT_EQ(HeldPath(c.folder, c.file), c.held);
        EXPECT_EQ(ResolvedPath(c.folder, c.held), std::string(c.file).find("/./") == std::string::npos
                                                       ? std::string(c.file)
                                                       : std::string("/survey/job/points.csv"));
    }
    // A path held absolute stays so.
    EXPECT_EQ(ResolvedPath("/survey/job", "/data/points.csv"), "/data/points.csv");
}

}  // namespace
}  // namespace qv
