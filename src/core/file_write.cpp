// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: the Quorvel developers

#include "core/file_write.h"

#include <algorithm>
#include <cerrno>
#include <fcntl.h>

#include "core/file_io.h"

namespace qv {
namespace {

// Writes the bytes at the file's offset, in blocks of 16 MiB; the system is
// asked to start putting each block on disk at once, so that the sync before
// the rename that replaces a large file has little left to wait for. The
// bytes written are added to written; false when a write fails.
bool WriteBlocks(const WriteSteps& steps, int fd, std::string_view bytes, off_t& written) {
    constexpr std::size_t block = std::size_t{16} << 20;
    std::size_t done = 0;
    while (done < bytes.size()) {
        const std::size_t size = std::min(bytes.size() - done, block);
        const ssize_t n = steps.Write(fd, bytes.data() + done, size);
        if (n <= 0) return false;
        steps.StartWriteBack(fd, n);  // advice: its failure changes nothing
        done += static_cast<std::size_t>(n);
        written += n;
    }
    return true;
}

// Writes the bytes over an existing file from its start and cuts it to their
// length; whether all of it, the sync and the close succeeded.
bool WriteOver(const std::string& path, std::string_view bytes, const WriteSteps& steps) {
    const int fd = steps.Open(path, O_WRONLY);
    if (fd < 0) return false;
    off_t written = 0;
    const bool done = WriteBlocks(steps, fd, bytes, written) && steps.Truncate(fd, written) == 0 && steps.Sync(fd) == 0;
    return steps.Close(fd) == 0 && done;
}

// Cuts the file back to the length it had.
void CutBack(const std::string& path, off_t size, const WriteSteps& steps) {
    const int fd = steps.Open(path, O_WRONLY);
    if (fd < 0) return;
    steps.Truncate(fd, size);
    steps.Close(fd);
}

}  // namespace

FileWrite::FileWrite(const std::string& name, Kind kind, const WriteSteps& steps) : steps_(steps) {
    if (kind == Kind::Replace) {
        BeginReplace(name);
    } else {
        path_ = name;
        BeginAppend();
    }
}

// Chooses the way of ReplaceFile (file_io.h) for the file the name stands for
// and opens it.
void FileWrite::BeginReplace(const std::string& name) {
    path_ = FileOfName(name);
    const std::optional<FileFacts> old = FactsOf(path_);
    if (old && !old->Regular) {
        way_ = Way::Device;
        fd_ = steps_.Open(path_, O_WRONLY);
        if (fd_ < 0) Fail();
        return;
    }
    if (old && !MayWrite(path_)) return Fail();
    if (!old || !old->SeveralNames) {
        temporary_ = path_ + ".XXXXXX";
        fd_ = steps_.MakeTemporary(temporary_);
        if (fd_ >= 0) {
            if (steps_.KeepMode(fd_, path_) != 0) Fail();
            return;
        }
        temporary_.clear();
        if (!old || (errno != EACCES && errno != EPERM)) return Fail();
    }
    way_ = Way::InPlace;
    old_ = ReadFileBytes(path_);
    if (!old_) return Fail();
    fd_ = steps_.Open(path_, O_WRONLY);
    opened_ = fd_ >= 0;
    if (!opened_) Fail();
}

void FileWrite::BeginAppend() {
    way_ = Way::Append;
    if (const std::optional<FileFacts> before = FactsOf(path_)) sizeBefore_ = static_cast<off_t>(before->Size);
    fd_ = steps_.Open(path_, O_WRONLY | O_CREAT | O_APPEND);
    if (fd_ < 0) Fail();
}

void FileWrite::Fail() {
    if (!failure_) failure_ = errno;
}

void FileWrite::Write(std::string_view bytes) {
    if (!open_ || failure_) return;
    if (!WriteBlocks(steps_, fd_, bytes, written_)) Fail();
}

// The last steps of a write that has not failed: the file's length, the
// sync and the close, and the rename of a temporary file.
bool FileWrite::Completed() {
    if (way_ == Way::InPlace && steps_.Truncate(fd_, written_) != 0) Fail();
    if (!failure_ && (way_ == Way::Temporary || way_ == Way::InPlace) && steps_.Sync(fd_) != 0) Fail();
    if (steps_.Close(fd_) != 0) Fail();
    fd_ = -1;
    if (!failure_ && way_ == Way::Temporary && steps_.Rename(temporary_, path_) != 0) Fail();
    return !failure_;
}

// Closes what is open and puts the old file back as it was.
void FileWrite::Undo() {
    if (fd_ >= 0) steps_.Close(fd_);
    fd_ = -1;
    switch (way_) {
    case Way::Temporary:
        if (!temporary_.empty()) steps_.Remove(temporary_);
        break;
    case Way::InPlace:
        if (opened_) WriteOver(path_, *old_, steps_);
        break;
    case Way::Append:
        if (sizeBefore_)
            CutBack(path_, *sizeBefore_, steps_);
        else
            steps_.Remove(path_);
        break;
    case Way::Device:
        break;
    }
}

bool FileWrite::Finish() {
    if (!open_) return false;
    open_ = false;
    if (!failure_ && Completed()) return true;
    Undo();
    errno = *failure_;
    return false;
}

void FileWrite::Abandon() {
    if (!open_) return;
    open_ = false;
    const int reason = errno;
    Undo();
    errno = reason;
}

}  // namespace qv
