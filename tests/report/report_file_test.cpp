// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: the Quorvel developers

#include <gtest/gtest.h>

#include <cerrno>
#include <filesystem>
#include <string>
#include <vector>

#include <unistd.h>

#include "core/app_state.h"
#include "core/file_io.h"
#include "report/report_file.h"
#ifndef _WIN32
#include "support/file_size_limit.h"
#endif
#include "support/temp_dir.h"

namespace qv {
namespace {

// Checks how WriteReportFile turns the report text held in memory into a file, and when it refuses
// to write. Each test starts with its own temporary folder and a state aimed at job.rpt in it,
// changes the paths, the text or the append option, and then compares the returned message and the
// bytes on disk. An empty message means success; any other names the report path, and the files
// already there must keep their bytes. Several tests run both with and without appending, since
// both ways owe the same guarantees.
class ReportFileTest : public ::testing::Test {
protected:
    test::TempDir dir;
    AppState state;

    ReportFileTest() {
        state.outputs.ReportFileName = dir.Path() + "/job.rpt";
        state.report.Text = "Page one\r\nline\f\r\nPage two";
    }

    std::string FileText() const { return ReadFileBytes(state.outputs.ReportFileName).value_or("<missing>"); }

    // Counts the entries of the folder itself, not of folders below it, so a temporary file left
    // beside the report raises the count above one.
    int FilesInDir() const {
        int count = 0;
        for ([[maybe_unused]] const auto& entry : std::filesystem::directory_iterator(dir.Path())) ++count;
        return count;
    }
};

TEST_F(ReportFileTest, ANewFileBeginsWithAnEmptyLine) {
    for (const bool append : {false, true}) {  // appending to no file creates it the same way
        // The second pass needs a missing file again, or it would append to the report of the
        // first; removing a file that is not there is no error.
        std::filesystem::remove(state.outputs.ReportFileName);
        state.options.AppendTo = append;
        EXPECT_EQ(WriteReportFile(state.options, state.session, state.report, state.outputs), "");
        EXPECT_EQ(FileText(), "\r\nPage one\r\nline\f\r\nPage two\r\n");
    }
    state.report.Text.clear();
    state.options.AppendTo = false;
    // An empty text still gets the line end before it and the one after it, and replaces the file
    // left by the loop.
    EXPECT_EQ(WriteReportFile(state.options, state.session, state.report, state.outputs), "");
    EXPECT_EQ(FileText(), "\r\n\r\n");
}

TEST_F(ReportFileTest, ReplacesAnExistingFile) {
    dir.Write("job.rpt", "an older, longer report that must disappear");
    EXPECT_EQ(WriteReportFile(state.options, state.session, state.report, state.outputs), "");
    EXPECT_EQ(FileText(), "\r\nPage one\r\nline\f\r\nPage two\r\n");
    EXPECT_EQ(FilesInDir(), 1);
}

TEST_F(ReportFileTest, AppendsAfterAFormFeed) {
    state.options.AppendTo = true;
    EXPECT_EQ(WriteReportFile(state.options, state.session, state.report, state.outputs), "");
    EXPECT_EQ(WriteReportFile(state.options, state.session, state.report, state.outputs), "");
    const std::string report = "Page one\r\nline\f\r\nPage two\r\n";
    // Only the first write puts an empty line at the top. The second adds a form feed and a line
    // end instead, so the appended report starts on a new printed page.
    EXPECT_EQ(FileText(), "\r\n" + report + "\f\r\n" + report);
}

TEST_F(ReportFileTest, AnInputFileIsNeverTheReport) {
    const std::string input = dir.Write("input.csv", "1,10,20,5\r\n");
    state.session.SourceFileNames = {input};
    state.outputs.ReportFileName = input;
    for (const bool append : {false, true}) {
        state.options.AppendTo = append;
        EXPECT_EQ(WriteReportFile(state.options, state.session, state.report, state.outputs), "Unable To Write Report File:\n" + input + "\nIt is one of the input files.");
        EXPECT_EQ(FileText(), "1,10,20,5\r\n");
    }
}

TEST_F(ReportFileTest, TheExportFileIsNeverTheReport) {
    const std::string exported = dir.Write("points.txt", "1,10,20,5\r\n");
    struct Case {
        std::string report, exportFile;
    };
    // The same file under equal names, under another spelling, and before it exists; comparing the
    // path strings would catch just the first.
    std::vector<Case> cases = {
        {exported, exported},
        {dir.Path() + "/./points.txt", exported},
        {dir.Path() + "/new.rpt", dir.Path() + "/sub/../new.rpt"},  // neither there yet, after the folder
    };
#ifndef _WIN32
    const std::string link = dir.Path() + "/link.txt";
    ASSERT_EQ(::symlink(exported.c_str(), link.c_str()), 0);
    cases.push_back({link, exported});
#endif
    // The third case leads through this folder, so it has to exist before the writes for
    // sub/../new.rpt to reach the parent folder.
    std::filesystem::create_directory(dir.Path() + "/sub");
    for (const Case& c : cases)
        for (const bool append : {false, true}) {
            state.outputs.ReportFileName = c.report;
            state.outputs.ExportFileName = c.exportFile;
            state.options.AppendTo = append;
            EXPECT_EQ(WriteReportFile(state.options, state.session, state.report, state.outputs), "Unable To Write Report File:\n" + c.report + "\nIt is the export file.");
            // A refusal is not a system error, so errno must read 0 even where neither path exists
            // yet.
            EXPECT_EQ(errno, 0);
            EXPECT_EQ(ReadFileBytes(exported).value_or(""), "1,10,20,5\r\n");
            EXPECT_FALSE(std::filesystem::exists(dir.Path() + "/new.rpt"));
        }
    // Two different names in one folder are accepted, so having an export name set is not by
    // itself a reason to refuse.
    state.outputs.ExportFileName = dir.Path() + "/other.txt";
    state.outputs.ReportFileName = dir.Path() + "/job.rpt";
    EXPECT_EQ(WriteReportFile(state.options, state.session, state.report, state.outputs), "");
}

TEST_F(ReportFileTest, AMissingFolderGivesTheMessage) {
    state.outputs.ReportFileName = dir.Path() + "/no such folder/job.rpt";
    const std::string before = state.report.Text;
    for (const bool append : {false, true}) {
        state.options.AppendTo = append;
        EXPECT_EQ(WriteReportFile(state.options, state.session, state.report, state.outputs), "Unable To Write Report File:\n" + state.outputs.ReportFileName);
        EXPECT_EQ(state.report.Text, before);
    }
    EXPECT_FALSE(std::filesystem::exists(dir.Path() + "/no such folder"));
}

#ifndef _WIN32
// A file size limit (RLIMIT_FSIZE) is of POSIX systems; the failure of each
// write step is tested on every system in write_failures_test.cpp.
TEST_F(ReportFileTest, AFailedWriteLeavesTheOldFileAsItWas) {
    const std::string old = "\r\nthe old report\r\n";
    dir.Write("job.rpt", old);
    state.report.Text = std::string(5000, 'r');
    for (const bool append : {false, true}) {
        state.options.AppendTo = append;
        std::string message;
        {
            // The block ends the life of the limit object right after the write, before the checks
            // read the files. 5000 bytes cannot fit under 100.
            const test::FileSizeLimit limit(100);
            message = WriteReportFile(state.options, state.session, state.report, state.outputs);
        }
        EXPECT_EQ(message, "Unable To Write Report File:\n" + state.outputs.ReportFileName) << append;
        EXPECT_EQ(FileText(), old) << append;
        EXPECT_EQ(state.report.Text, std::string(5000, 'r'));
        EXPECT_EQ(FilesInDir(), 1) << "no temporary file is left";
    }
}
#endif

}  // namespace
}  // namespace qv
