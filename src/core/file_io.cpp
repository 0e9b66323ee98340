#include "core/file_io.h"

#include "core/huge_pages.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace qv {

bool ReadFileInto(const std::string& path, std::string& bytes) {
    std::FILE* file = std::fopen(path.c_str(), "rb");
    if (file == nullptr) {
        bytes.clear();
        return false;
    }
    // Read straight into the buffer, sized by the file and grown if it grows.
    struct stat info{};
    std::size_t size = ::fstat(::fileno(file), &info) == 0 && info.st_size > 0 ? static_cast<std::size_t>(info.st_size) : 0;
    if (size > bytes.capacity()) {
        bytes.reserve(size + (1 << 16));
        AdviseHugePages(bytes.data(), bytes.capacity());
    }
    // The buffer is only ever enlarged here, so memory it already holds is not filled again.
    std::size_t filled = 0;
    for (;;) {
        bytes.resize(std::max(bytes.size(), std::max(size, filled) + (1 << 16)));
        const std::size_t n = std::fread(bytes.data() + filled, 1, bytes.size() - filled, file);
        filled += n;
        if (n == 0) break;
    }
    bytes.resize(filled);
    const bool failed = std::ferror(file) != 0;
    std::fclose(file);
    return !failed;
}

std::optional<std::string> ReadFileBytes(const std::string& path) {
    std::string bytes;
    if (!ReadFileInto(path, bytes)) return std::nullopt;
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
