// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: the Quorvel developers

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/file_io.h"
#include "job/recent_jobs.h"
#include "support/temp_dir.h"

namespace qv {
namespace {

using RecentList = std::vector<std::string>;

// The last row holds five lines and expects the first four. As WithRecentJob puts the newest job
// in front, the cut drops the oldest entries.
TEST(RecentJobs, ReadsOneJobALineSkippingBlankLinesAndTakesAtMostFour) {
    const test::TempDir dir;
    struct Case {
        const char* bytes;
        RecentList jobs;
    } const cases[] = {
        {"", {}},
        {"/a/one.qvjob\r\n/b/two.qvjob\r\n", {"/a/one.qvjob", "/b/two.qvjob"}},
        {"/a/one.qvjob\n\n/b/two.qvjob", {"/a/one.qvjob", "/b/two.qvjob"}},
        {"1\r\n2\r\n3\r\n4\r\n5\r\n", {"1", "2", "3", "4"}},
    };
    // The rows cover both line ends, CR LF and LF alone, and a last line that has no line end but
    // still counts.
    for (const Case& c : cases)
        EXPECT_EQ(ReadRecentJobs(dir.Write("RecentJobs.txt", c.bytes)), c.jobs) << c.bytes;
}

TEST(RecentJobs, AMissingOrUnreadableListIsEmpty) {
    const test::TempDir dir;
    EXPECT_TRUE(ReadRecentJobs(dir.Path() + "/none.txt").empty());
    EXPECT_TRUE(ReadRecentJobs(dir.Path()).empty());  // a folder
    EXPECT_TRUE(ReadRecentJobs("").empty());          // no data folder
    EXPECT_EQ(RecentJobsPathIn(""), "");
    EXPECT_EQ(RecentJobsPathIn("/data"), "/data/RecentJobs.txt");
}

TEST(RecentJobs, PutsTheJobFirstOnceAndKeepsFour) {
    struct Case {
        RecentList before;
        const char* job;
        RecentList after;
    } const cases[] = {
        {{}, "/a.qvjob", {"/a.qvjob"}},
        {{"/a.qvjob", "/b.qvjob", "/c.qvjob"}, "/b.qvjob", {"/b.qvjob", "/a.qvjob", "/c.qvjob"}},
        {{"/a.qvjob", "/b.qvjob", "/c.qvjob", "/d.qvjob"}, "/e.qvjob", {"/e.qvjob", "/a.qvjob", "/b.qvjob", "/c.qvjob"}},
        {{"/a.qvjob", "/b.qvjob", "/c.qvjob", "/d.qvjob"}, "/d.qvjob", {"/d.qvjob", "/a.qvjob", "/b.qvjob", "/c.qvjob"}},
    };
    // In the third row a new job joins four others and pushes out the last one, /d.qvjob. In the
    // fourth row /d.qvjob is already listed, so it moves to the front and nothing is lost. The
    // other jobs keep their order.
    for (const Case& c : cases) EXPECT_EQ(WithRecentJob(c.before, c.job), c.after) << c.job;
    EXPECT_EQ(WithoutRecentJob({"/a.qvjob", "/b.qvjob"}, "/a.qvjob"), RecentList{"/b.qvjob"});
}

TEST(RecentJobs, TheSameFileUnderAnotherNameIsOneEntry) {
    const test::TempDir dir;
    const std::string job = dir.Write("job.qvjob", "{}");
    // The extra "/./" makes the strings differ while both name one file, so a plain string
    // comparison would leave two entries. The entry that stays has the spelling given last.
    const std::string other = dir.Path() + "/./job.qvjob";
    EXPECT_EQ(WithRecentJob({other, "/x.qvjob"}, job), (RecentList{job, "/x.qvjob"}));
}

TEST(RecentJobs, WritesTheListWithCrLfAndReadsItBack) {
    const test::TempDir dir;
    const std::string path = RecentJobsPathIn(dir.Path());
    // The order is not alphabetical, so a sort on writing or reading would show.
    const RecentList jobs{"/b/two.qvjob", "/a/one.qvjob"};
    ASSERT_TRUE(WriteRecentJobs(path, jobs));
    // The bytes are checked as well, because the reader also accepts LF alone and the round trip
    // would not notice a lost CR.
    EXPECT_EQ(ReadFileBytes(path), std::optional<std::string>("/b/two.qvjob\r\n/a/one.qvjob\r\n"));
    EXPECT_EQ(ReadRecentJobs(path), jobs);
}

}  // namespace
}  // namespace qv
