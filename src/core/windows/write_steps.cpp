// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: the Quorvel developers

#include "core/write_steps.h"

#include <atomic>
#include <cerrno>
#include <fcntl.h>
#include <io.h>
#include <sys/stat.h>
#include <windows.h>

#include "core/windows/wide_text.h"

namespace qv {

using windows::Wide;

// Files are opened as bytes (no CR LF translation) and are not inherited by
// programs started meanwhile.
static int OpenBytes(const std::string& path, int flags) {
    return _wopen(Wide(path).c_str(), flags | _O_BINARY | _O_NOINHERIT, _S_IREAD | _S_IWRITE);
}

// As mkstemp: the six X that end the template become a name not taken yet,
// made from the process and a count of the names it tried.
int WriteSteps::MakeTemporary(std::string& pathTemplate) const {
    static std::atomic<unsigned long long> tried{0};
    constexpr std::string_view digits = "0123456789abcdefghijklmnopqrstuvwxyz";
    const std::size_t start = pathTemplate.size() - 6;
    for (int attempt = 0; attempt < 100; ++attempt) {
        unsigned long long value = GetCurrentProcessId() * 1000003ull + tried++;
        for (std::size_t i = start; i < pathTemplate.size(); ++i, value /= digits.size())
            pathTemplate[i] = digits[value % digits.size()];
        const int fd = OpenBytes(pathTemplate, _O_RDWR | _O_CREAT | _O_EXCL);
        if (fd >= 0 || errno != EEXIST) return fd;
    }
    return -1;
}

int WriteSteps::Open(const std::string& path, int flags) const {
    return OpenBytes(path, flags);
}

ssize_t WriteSteps::Write(int fd, const char* bytes, std::size_t size) const {
    return _write(fd, bytes, static_cast<unsigned>(size));
}

int WriteSteps::Sync(int fd) const {
    return _commit(fd);
}

int WriteSteps::Truncate(int fd, off_t size) const {
    if (const errno_t error = _chsize_s(fd, size); error != 0) {
        errno = error;
        return -1;
    }
    return 0;
}

int WriteSteps::Close(int fd) const {
    return _close(fd);
}

// The replacement is put on disk before the call returns; a failed one
// leaves the old file.
int WriteSteps::Rename(const std::string& from, const std::string& to) const {
    if (MoveFileExW(Wide(from).c_str(), Wide(to).c_str(), MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH))
        return 0;
    return windows::FailWithLastError();
}

// A new file takes the access rules of its folder, as every new file there
// does; a read-only old file is refused before it is replaced.
int WriteSteps::KeepMode(int, const std::string&) const {
    return 0;
}

// The sync before the rename puts the bytes on disk; there is no earlier start.
int WriteSteps::StartWriteBack(int, off_t) const {
    return 0;
}

int WriteSteps::Remove(const std::string& path) const {
    return DeleteFileW(Wide(path).c_str()) ? 0 : windows::FailWithLastError();
}

WriteSteps::WriteSteps() : newFileMode_(0666) {}

const WriteSteps& SystemWriteSteps() {
    static const WriteSteps system(0666);
    return system;
}

}  // namespace qv
