#include "core/file_io.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace qv {

OpenFile OpenForReading(const std::string& path) {
    return OpenFile(std::fopen(path.c_str(), "rb"));
}

std::optional<std::string> ReadFileBytes(const std::string& path) {
    const OpenFile file = OpenForReading(path);
    if (!file) return std::nullopt;
    std::string bytes;
    char block[1 << 16];
    for (std::size_t n; (n = std::fread(block, 1, sizeof block, file.get())) > 0;) bytes.append(block, n);
    if (std::ferror(file.get()) != 0) return std::nullopt;
    return bytes;
}

// Writes every piece, in blocks of 16 MiB; the system is asked to start
// putting each block on disk at once, so that the fsync before the rename
// that replaces a large file has little left to wait for.
static bool WriteAll(int fd, FilePieces bytes) {
    constexpr std::size_t block = std::size_t{16} << 20;
    for (const std::string_view piece : bytes) {
        std::size_t done = 0;
        while (done < piece.size()) {
            const ssize_t n = ::write(fd, piece.data() + done, std::min(piece.size() - done, block));
            if (n <= 0) return false;
            const off_t end = ::lseek(fd, 0, SEEK_CUR);
            if (end >= n) ::sync_file_range(fd, end - n, n, SYNC_FILE_RANGE_WRITE);  // only a start: fsync makes sure
            done += static_cast<std::size_t>(n);
        }
    }
    return true;
}

// The mode the replaced file keeps: the old file's, or what a new file gets.
static mode_t ModeForReplacement(const std::string& path) {
    struct stat old{};
    if (::stat(path.c_str(), &old) == 0) return old.st_mode & 07777;
    const mode_t mask = ::umask(0);
    ::umask(mask);
    return 0666 & ~mask;
}

bool ReplaceFile(const std::string& path, FilePieces bytes) {
    std::string temp = path + ".XXXXXX";
    const int fd = ::mkstemp(temp.data());
    if (fd < 0) return false;
    const bool written = ::fchmod(fd, ModeForReplacement(path)) == 0 && WriteAll(fd, bytes) && ::fsync(fd) == 0;
    const bool closed = ::close(fd) == 0;
    if (!written || !closed || std::rename(temp.c_str(), path.c_str()) != 0) {
        std::remove(temp.c_str());
        return false;
    }
    return true;
}

bool AppendToFile(const std::string& path, FilePieces bytes) {
    const int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_APPEND | O_CLOEXEC, 0666);
    if (fd < 0) return false;
    const bool written = WriteAll(fd, bytes);
    return ::close(fd) == 0 && written;
}

std::string ParentFolder(const std::string& path) {
    const auto slash = path.find_last_of('/');
    return slash == std::string::npos ? std::string() : path.substr(0, slash);
}

std::string FileNamePart(const std::string& path) {
    const auto slash = path.find_last_of('/');
    return slash == std::string::npos ? path : path.substr(slash + 1);
}

}  // namespace qv
