// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: the Quorvel developers

#include <gtest/gtest.h>

#include <cerrno>
#include <filesystem>
#include <functional>
#include <set>
#include <string>
#include <vector>

#include <unistd.h>

#include "core/app_state.h"
#include "core/file_format.h"
#include "core/file_io.h"
#include "core/file_write.h"
#include "core/settings.h"
#include "export/export_driver.h"
#include "report/report_file.h"
#include "support/temp_dir.h"

namespace qv {
namespace {

// The system's steps, with every call recorded; the call numbered FailAt
// (counted from 1 over all steps) fails instead. A failing write first
// writes half its bytes, as a disk that fills up part way does. The advice
// to start writing back and the removal of what a failed write leaves are
// not counted: they fail always when asked to.
class FailingSteps : public WriteSteps {
public:
    explicit FailingSteps(int failAt = 0, bool adviceFails = false, bool removalFails = false)
        : failAt_(failAt), adviceFails_(adviceFails), removalFails_(removalFails) {}

    mutable std::vector<std::string> Calls;

    int MakeTemporary(std::string& pathTemplate) const override {
        return Fails("make temporary", EIO) ? -1 : WriteSteps::MakeTemporary(pathTemplate);
    }
    int Open(const std::string& path, int flags) const override {
        return Fails("open", EIO) ? -1 : WriteSteps::Open(path, flags);
    }
    ssize_t Write(int fd, const char* bytes, std::size_t size) const override {
        if (!Fails("write", ENOSPC)) return WriteSteps::Write(fd, bytes, size);
        [[maybe_unused]] const ssize_t half = ::write(fd, bytes, size / 2);
        errno = ENOSPC;
        return -1;
    }
    int Sync(int fd) const override { return Fails("sync", EIO) ? -1 : WriteSteps::Sync(fd); }
    int Truncate(int fd, off_t size) const override {
        return Fails("truncate", EIO) ? -1 : WriteSteps::Truncate(fd, size);
    }
    int Close(int fd) const override {
        const int closed = WriteSteps::Close(fd);  // the descriptor goes either way, as with close
        return Fails("close", EIO) ? -1 : closed;
    }
    int Rename(const std::string& from, const std::string& to) const override {
        return Fails("rename", EIO) ? -1 : WriteSteps::Rename(from, to);
    }
    int KeepMode(int fd, const std::string& replaced) const override {
        return Fails("keep mode", EPERM) ? -1 : WriteSteps::KeepMode(fd, replaced);
    }
    int StartWriteBack(int fd, off_t bytes) const override {
        if (!adviceFails_) return WriteSteps::StartWriteBack(fd, bytes);
        errno = EINVAL;
        return -1;
    }
    int Remove(const std::string& path) const override {
        if (!removalFails_) return WriteSteps::Remove(path);
        errno = EACCES;
        return -1;
    }

private:
    bool Fails(const char* step, int error) const {
        Calls.push_back(step);
        if (static_cast<int>(Calls.size()) != failAt_) return false;
        errno = error;
        return true;
    }

    int failAt_;
    bool adviceFails_;
    bool removalFails_;
};

std::set<std::string> NamesIn(const std::string& folder) {
    std::set<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(folder)) names.insert(entry.path().filename().string());
    return names;
}

const std::string OldBytes = "the old file\r\nkept byte for byte\r\n";

// A state with one transformed point, to be exported with the Geopak "/"
// format: a successful export makes "/" the Geopak delimiter.
AppState ExportState(const std::string& exportFile) {
    AppState state;
    state.outputs.ExportFileName = exportFile;
    state.outputs.ExportFormatCode = ExportCode::GeopakDelimitedSlash;
    state.session.GeopakDelimiter = ';';
    PointRecord& point = state.session.SourcePoints.Records.emplace_back();
    point.PointNumber = "12";
    point.X = {1000.25, 1000.25};
    point.Y = {2000.5, 2000.5};
    point.Elevation = {30.0, 30.0};
    point.ShotCount = point.HorizontalShotCount = point.VerticalShotCount = 1;
    state.session.SourcePoints[0].Next = 1;
    return state;
}

// One kind of write: the old file it finds (none when empty) and the write
// itself, which says whether it succeeded and checks that a failure left
// the program's state as it was.
struct WriteCase {
    const char* Name;
    const char* OldFile;  // the old file's name in the folder; "" for a new file
    bool SecondName;      // the old file also has a second name (a hard link)
    std::function<bool(const std::string& path, const WriteSteps& steps)> Write;
};

bool Export(const std::string& path, const WriteSteps& steps) {
    AppState state = ExportState(path);
    const std::string message = ExportPoints(state.options, state.session, state.outputs, steps);
    if (!message.empty()) {
        EXPECT_EQ(message, "Unable To Write Export File:\n" + path);
        EXPECT_EQ(state.session.GeopakDelimiter, ';');
    }
    return message.empty();
}

bool Report(const std::string& path, bool appendTo, const WriteSteps& steps) {
    const std::string message = WriteReportFile("REPORT TEXT", path, appendTo, {}, steps);
    if (!message.empty()) {
        EXPECT_EQ(message, "Unable To Write Report File:\n" + path);
    }
    return message.empty();
}

// A report written in pieces as it is built: two batches of pages.
bool ReportInPieces(const std::string& path, bool appendTo, const WriteSteps& steps) {
    ReportFileWrite file(path, appendTo, {}, steps);
    std::string pages = "PAGE 1";
    file.Take(pages);
    EXPECT_EQ(pages, "");
    file.Write("\f\r\nPAGE 2");
    const std::string message = file.Finish();
    if (!message.empty()) {
        EXPECT_EQ(message, "Unable To Write Report File:\n" + path);
    }
    return message.empty();
}

bool Settings(const std::string& path, const WriteSteps& steps) {
    return WriteSettings(Options{}, FitSetup{}, 0, HeaderValues{}, true, path, steps);
}

const WriteCase WriteCases[] = {
    {"export replacing a file", "export.txt", false, Export},
    {"export to a new file", "", false, Export},
    {"export over a file of two names", "export.txt", true, Export},
    {"report replacing a file", "report.txt", false,
     [](const std::string& path, const WriteSteps& steps) { return Report(path, false, steps); }},
    {"report appended to a file", "report.txt", false,
     [](const std::string& path, const WriteSteps& steps) { return Report(path, true, steps); }},
    {"report over a file of two names", "report.txt", true,
     [](const std::string& path, const WriteSteps& steps) { return Report(path, false, steps); }},
    {"report in pieces replacing a file", "report.txt", false,
     [](const std::string& path, const WriteSteps& steps) { return ReportInPieces(path, false, steps); }},
    {"report in pieces to a new file", "", false,
     [](const std::string& path, const WriteSteps& steps) { return ReportInPieces(path, false, steps); }},
    {"report in pieces appended to a file", "report.txt", false,
     [](const std::string& path, const WriteSteps& steps) { return ReportInPieces(path, true, steps); }},
    {"report in pieces over a file of two names", "report.txt", true,
     [](const std::string& path, const WriteSteps& steps) { return ReportInPieces(path, false, steps); }},
    {"settings replacing the file", "settings.ini", false, Settings},
};

// The old file as the case finds it, in the folder; returns the name written.
std::string Prepare(const WriteCase& write, const test::TempDir& dir) {
    if (!*write.OldFile) return dir.Path() + "/new.txt";
    const std::string path = dir.Write(write.OldFile, OldBytes);
    if (write.SecondName) {
        std::filesystem::create_hard_link(path, dir.Path() + "/second");
    }
    return path;
}

// Each step of each kind of write fails in turn: the write is told as
// failed, the old file keeps its bytes (or no file is made) and the folder
// holds no temporary file.
TEST(WriteFailures, AFailureAtAnyStepLeavesTheOldFileAndNoTemporaryFile) {
    for (const WriteCase& write : WriteCases) {
        SCOPED_TRACE(write.Name);
        // A clean run shows the steps the write takes.
        std::vector<std::string> steps;
        {
            test::TempDir dir;
            const std::string path = Prepare(write, dir);
            const FailingSteps recorder;
            ASSERT_TRUE(write.Write(path, recorder));
            steps = recorder.Calls;
        }
        ASSERT_GE(steps.size(), 3u);
        for (std::size_t failAt = 1; failAt <= steps.size(); ++failAt) {
            SCOPED_TRACE("failing step " + std::to_string(failAt) + ": " + steps[failAt - 1]);
            test::TempDir dir;
            const std::string path = Prepare(write, dir);
            const std::set<std::string> before = NamesIn(dir.Path());

            EXPECT_FALSE(write.Write(path, FailingSteps(static_cast<int>(failAt))));
            EXPECT_EQ(NamesIn(dir.Path()), before);
            if (*write.OldFile) {
                EXPECT_EQ(ReadFileBytes(path).value_or("(unreadable)"), OldBytes);
            }
        }
    }
}

// A write in pieces that ends unfinished (the job failed meanwhile) leaves
// the old file as it was, or no file, and nothing beside it.
TEST(WriteFailures, AnUnfinishedWriteLeavesTheOldFile) {
    struct Case {
        const char* Name;
        const char* OldFile;
        bool SecondName;
        FileWrite::Kind Kind;
    } const cases[] = {
        {"replacing", "report.txt", false, FileWrite::Kind::Replace},
        {"new", "", false, FileWrite::Kind::Replace},
        {"two names", "report.txt", true, FileWrite::Kind::Replace},
        {"appending", "report.txt", false, FileWrite::Kind::Append},
        {"appending to no file", "", false, FileWrite::Kind::Append},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        test::TempDir dir;
        const std::string path = Prepare({c.Name, c.OldFile, c.SecondName, {}}, dir);
        const std::set<std::string> before = NamesIn(dir.Path());
        {
            FileWrite file(path, c.Kind);
            file.Write("the first pages");
            EXPECT_FALSE(file.Failed());
        }
        EXPECT_EQ(NamesIn(dir.Path()), before);
        if (*c.OldFile) {
            EXPECT_EQ(ReadFileBytes(path).value_or("(unreadable)"), OldBytes);
        }
    }
}

// The advice to start writing back is only advice: every kind of write
// succeeds without it and leaves the new bytes.
TEST(WriteFailures, AFailedWriteBackAdviceChangesNothing) {
    for (const WriteCase& write : WriteCases) {
        SCOPED_TRACE(write.Name);
        test::TempDir dir;
        const std::string path = Prepare(write, dir);
        EXPECT_TRUE(write.Write(path, FailingSteps(0, true)));
        EXPECT_NE(ReadFileBytes(path).value_or(OldBytes), OldBytes);
    }
}

// When what a failed write left cannot be removed either, the write is told
// as failed for the first failure's reason, and the old file keeps its bytes.
TEST(WriteFailures, ALeftoverThatCannotBeRemovedKeepsTheFirstReason) {
    for (const WriteCase& write : WriteCases) {
        SCOPED_TRACE(write.Name);
        std::vector<std::string> steps;
        {
            test::TempDir dir;
            const FailingSteps recorder;
            ASSERT_TRUE(write.Write(Prepare(write, dir), recorder));
            steps = recorder.Calls;
        }
        for (std::size_t failAt = 1; failAt <= steps.size(); ++failAt) {
            if (steps[failAt - 1] != "sync") continue;
            test::TempDir dir;
            const std::string path = Prepare(write, dir);
            errno = 0;
            EXPECT_FALSE(write.Write(path, FailingSteps(static_cast<int>(failAt), false, true)));
            EXPECT_EQ(errno, EIO);
            if (*write.OldFile) {
                EXPECT_EQ(ReadFileBytes(path).value_or("(unreadable)"), OldBytes);
            }
        }
    }
}

}  // namespace
}  // namespace qv
