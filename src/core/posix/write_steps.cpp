// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: the Quorvel developers

#include "core/write_steps.h"

#include <cstdio>
#include <cstdlib>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace qv {

// Puts the system calls for writing and replacing a file behind const methods, which hand back the
// result of the call. The only state is newFileMode_, worked out once from the process's umask and
// taken over by default-made objects.
int WriteSteps::MakeTemporary(std::string& pathTemplate) const {
    return ::mkostemp(pathTemplate.data(), O_CLOEXEC);
}

int WriteSteps::Open(const std::string& path, int flags) const {
    return ::open(path.c_str(), flags | O_CLOEXEC, 0666);
}

ssize_t WriteSteps::Write(int fd, const char* bytes, std::size_t size) const {
    return ::write(fd, bytes, size);
}

int WriteSteps::Sync(int fd) const {
    return ::fsync(fd);
}

int WriteSteps::Truncate(int fd, off_t size) const {
    return ::ftruncate(fd, size);
}

int WriteSteps::Close(int fd) const {
    return ::close(fd);
}

int WriteSteps::Rename(const std::string& from, const std::string& to) const {
    return std::rename(from.c_str(), to.c_str());
}

// The replaced file passes on its permission bits; when it cannot be examined, newFileMode_
// serves. Without this a file from mkostemp would keep mode 0600.
int WriteSteps::KeepMode(int fd, const std::string& replaced) const {
    struct stat old{};
    const mode_t mode = ::stat(replaced.c_str(), &old) == 0 ? old.st_mode & 07777 : static_cast<mode_t>(newFileMode_);
    return ::fchmod(fd, mode);
}

// Covers the bytes just before the file position: at 10 MB with 4 MB asked, 6 to 10 MB. It does
// not wait, so durability still needs Sync.
int WriteSteps::StartWriteBack(int fd, off_t bytes) const {
    const off_t end = ::lseek(fd, 0, SEEK_CUR);
    if (end < bytes) return -1;
    return ::sync_file_range(fd, end - bytes, bytes, SYNC_FILE_RANGE_WRITE);
}

int WriteSteps::Remove(const std::string& path) const {
    return std::remove(path.c_str());
}

WriteSteps::WriteSteps() : newFileMode_(SystemWriteSteps().NewFileMode()) {}

static unsigned NewFileModeUnderMask() {
    const mode_t mask = ::umask(0);
    ::umask(mask);
    // A mask of 022 gives 0644.
    return 0666 & ~mask;
}

const WriteSteps& SystemWriteSteps() {
    static const WriteSteps system(NewFileModeUnderMask());
    return system;
}

}  // namespace qv
