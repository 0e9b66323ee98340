// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: the Quorvel developers

#include <gtest/gtest.h>

#include "job/job_paths.h"
#include "view/job_texts.h"

namespace qv {
namespace {

// The title starts with a blank, which the comparisons count. The folder is dropped from the path,
// an empty path reads as Untitled, and unsaved changes add a blank and an asterisk at the end.
TEST(JobTexts, TheTitleNamesTheJobAndMarksUnsavedChanges) {
    EXPECT_EQ(JobWindowTitle("", false), " Quorvel - Untitled");
    EXPECT_EQ(JobWindowTitle("", true), " Quorvel - Untitled *");
    EXPECT_EQ(JobWindowTitle("/jobs/site 4.qvjob", false), " Quorvel - site 4.qvjob");
    EXPECT_EQ(JobWindowTitle("/jobs/site 4.qvjob", true), " Quorvel - site 4.qvjob *");
}

// The resolved path follows in parentheses when it differs from the path held. When both are the
// same it is left out.
TEST(JobTexts, TheLocateTitleNamesThePathHeldAndResolved) {
    EXPECT_EQ(LocateDialogTitle("data/a.csv", "/jobs/data/a.csv"), "Locate data/a.csv (/jobs/data/a.csv)");
    EXPECT_EQ(LocateDialogTitle("/other/a.csv", "/other/a.csv"), "Locate /other/a.csv");
}

TEST(JobTexts, ALastJobIsNumberedFromOne) {
    EXPECT_EQ(RecentJobCaption(0, "/jobs/a.qvjob"), "1 /jobs/a.qvjob");
    EXPECT_EQ(RecentJobCaption(3, "/jobs/d.qvjob"), "4 /jobs/d.qvjob");
}

// Letter case is ignored in the extension. It is added just where the name has none: "site.csv"
// stays as it is, and the dot in the folder "/a.b/" does not count.
TEST(JobTexts, AJobFileIsKnownByItsExtension) {
    struct Case {
        const char* name;
        bool job;
        const char* withExtension;
    } const cases[] = {
        {"/a/site.qvjob", true, "/a/site.qvjob"},  {"/a/SITE.QVJOB", true, "/a/SITE.QVJOB"},
        {"/a/site.csv", false, "/a/site.csv"},     {"/a/site", false, "/a/site.qvjob"},
        {"/a.b/site", false, "/a.b/site.qvjob"},   {".qvjob", false, ".qvjob"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(IsJobFileName(c.name), c.job) << c.name;
        EXPECT_EQ(WithJobExtension(c.name), c.withExtension) << c.name;
    }
}

}  // namespace
}  // namespace qv
