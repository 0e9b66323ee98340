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

// Writes the file where it is: truncated (a regular file) and written anew.
static bool WriteInPlace(const std::string& path, FilePieces bytes, bool regular) {
    const int fd = ::open(path.c_str(), O_WRONLY | O_CLOEXEC | (regular ? O_TRUNC : 0));
    if (fd < 0) return false;
    const bool written = WriteAll(fd, bytes) && (!regular || ::fsync(fd) == 0);
    return ::close(fd) == 0 && written;
}

// Writes a temporary file beside the file and renames it over the file.
// Nothing when no temporary file can be made in the folder; else whether the
// file was replaced.
static std::optional<bool> ReplaceThroughTemporary(const std::string& path, FilePieces bytes) {
    std::string temp = path + ".XXXXXX";
    const int fd = ::mkstemp(temp.data());
    if (fd < 0) return std::nullopt;
    const bool written = ::fchmod(fd, ModeForReplacement(path)) == 0 && WriteAll(fd, bytes) && ::fsync(fd) == 0;
    const bool closed = ::close(fd) == 0;
    if (!written || !closed || std::rename(temp.c_str(), path.c_str()) != 0) {
        std::remove(temp.c_str());
        return false;
    }
    return true;
}

// The file a name stands for: the target of a symbolic link, else the name.
static std::string FileOfName(const std::string& path) {
    struct stat link{};
    if (::lstat(path.c_str(), &link) != 0 || !S_ISLNK(link.st_mode)) return path;
    if (char* target = ::realpath(path.c_str(), nullptr)) {
        std::string file(target);
        std::free(target);
        return file;
    }
    // A link to a file not there yet: the file it names, which the write makes.
    std::string target(static_cast<std::size_t>(link.st_size) + 1, '\0');
    const ssize_t length = ::readlink(path.c_str(), target.data(), target.size());
    if (length <= 0 || static_cast<std::size_t>(length) >= target.size()) return path;
    target.resize(static_cast<std::size_t>(length));
    const std::string folder = ParentFolder(path);
    return target.front() == '/' || path.find('/') == std::string::npos ? target : folder + "/" + target;
}

bool ReplaceFile(const std::string& name, FilePieces bytes) {
    const std::string path = FileOfName(name);
    struct stat old{};
    if (::stat(path.c_str(), &old) != 0) return ReplaceThroughTemporary(path, bytes).value_or(false);
    if (!S_ISREG(old.st_mode)) return WriteInPlace(path, bytes, false);
    if (::access(path.c_str(), W_OK) != 0) return false;
    if (old.st_nlink > 1) return WriteInPlace(path, bytes, true);
    if (const auto replaced = ReplaceThroughTemporary(path, bytes)) return *replaced;
    return WriteInPlace(path, bytes, true);
}

bool IsOneOfFiles(const std::string& path, const std::vector<std::string>& files) {
    struct stat target{};
    if (::stat(path.c_str(), &target) != 0) return false;
    for (const std::string& file : files) {
        struct stat other{};
        if (::stat(file.c_str(), &other) == 0 && other.st_dev == target.st_dev && other.st_ino == target.st_ino)
            return true;
    }
    return false;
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
