// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: the Quorvel developers

#include "core/memory_file.h"

#include <cerrno>
#include <sys/mman.h>
#include <unistd.h>

namespace qv {

// Keeps bytes in an anonymous in-memory file that can be opened through its path under
// /proc/self/fd while this process holds the descriptor. Both fills empty the file first and then
// write from offset 0. When creation fails, fd_ stays negative, no name is set and both fills
// return false.
MemoryFile::MemoryFile() : fd_(::memfd_create("quorvel", MFD_CLOEXEC)) {
    if (fd_ >= 0) name_ = "/proc/self/fd/" + std::to_string(fd_);
}

MemoryFile::~MemoryFile() {
    if (fd_ >= 0) ::close(fd_);
}

// Writes the bytes at the offset, whole.
static bool WriteAt(int fd, std::string_view bytes, off_t offset) {
    while (!bytes.empty()) {
        const ssize_t n = ::pwrite(fd, bytes.data(), bytes.size(), offset);
        if (n <= 0) return false;
        bytes.remove_prefix(static_cast<std::size_t>(n));
        offset += n;
    }
    return true;
}

bool MemoryFile::Fill(std::string_view bytes) {
    return fd_ >= 0 && ::ftruncate(fd_, 0) == 0 && WriteAt(fd_, bytes, 0);
}

bool MemoryFile::FillFrom(int fd) {
    if (fd_ < 0 || ::ftruncate(fd_, 0) != 0) return false;
    char block[1 << 16];
    for (off_t size = 0;;) {
        const ssize_t n = ::read(fd, block, sizeof block);
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) return false;
        if (n == 0) return true;
        if (!WriteAt(fd_, std::string_view(block, static_cast<std::size_t>(n)), size)) return false;
        // WriteAt leaves the file position alone, so size carries the offset of the next block.
        size += n;
    }
}

}  // namespace qv
