// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: the Quorvel developers

#include "core/file_system.h"

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <exception>
#include <fcntl.h>
#include <filesystem>
#include <sys/stat.h>
#include <system_error>
#include <unistd.h>

#include "core/file_io.h"

namespace qv {

OpenFile OpenForReading(const std::string& path) {
    return OpenFile(std::fopen(path.c_str(), "rb"));
}

// Asks the open stream, not a name; pipes and terminals have no size to give.
std::optional<std::uint64_t> RegularFileSize(std::FILE* file) {
    struct stat status{};
    if (::fstat(::fileno(file), &status) != 0 || !S_ISREG(status.st_mode)) return std::nullopt;
    return static_cast<std::uint64_t>(status.st_size);
}

// Follows symbolic links, so the facts are those of the file linked to; a dangling link gives
// nothing.
std::optional<FileFacts> FactsOf(const std::string& path) {
    struct stat status{};
    if (::stat(path.c_str(), &status) != 0) return std::nullopt;
    return FileFacts{S_ISREG(status.st_mode), status.st_nlink > 1, static_cast<std::uint64_t>(status.st_size)};
}

bool MayWrite(const std::string& path) {
    return ::access(path.c_str(), W_OK) == 0;
}

std::string FileOfName(const std::string& path) {
    struct stat link{};
    if (::lstat(path.c_str(), &link) != 0 || !S_ISLNK(link.st_mode)) return path;
    // Fails when the link's target does not exist; on success the text is malloc's and must be
    // freed.
    if (char* target = ::realpath(path.c_str(), nullptr)) {
        std::string file(target);
        std::free(target);
        return file;
    }
    // A link to a file not there yet: the file it names, which the write makes.
    std::string target(static_cast<std::size_t>(link.st_size) + 1, '\0');
    // readlink adds no terminator. The spare byte reveals a target that grew since lstat: it fills
    // the whole buffer, and the path is returned unchanged.
    const ssize_t length = ::readlink(path.c_str(), target.data(), target.size());
    if (length <= 0 || static_cast<std::size_t>(length) >= target.size()) return path;
    target.resize(static_cast<std::size_t>(length));
    const std::string folder = ParentFolder(path);
    // A relative target counts from the link's folder: out/link naming new.csv gives out/new.csv.
    return target.front() == '/' || path.find('/') == std::string::npos ? target : folder + "/" + target;
}

bool SameNameInFolder(std::string_view first, std::string_view second) {
    return first == second;
}

// Device and inode identify a file, so hard links, symbolic links and other spellings of a path
// match as well.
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

std::string ReadFailureReason(const std::string& path) {
    const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) return std::strerror(errno);
    // A folder opens for reading but fails at the first read, so opening alone proves too little.
    // An empty file reads 0 bytes, which counts as success.
    char byte;
    const bool read = ::read(fd, &byte, 1) >= 0;
    // Kept before close, which may change errno.
    const int reason = errno;
    ::close(fd);
    return read ? std::string() : std::strerror(reason);
}

bool MakeFolders(const std::string& folder) {
    try {
        std::error_code error;
        std::filesystem::create_directories(folder, error);
        // Judged by the folder being there, since create_directories also returns false when it
        // already existed.
        return std::filesystem::is_directory(folder, error);
    } catch (const std::exception&) {
        // Building the path can still throw, for instance when memory runs out, despite the error
        // code.
        return false;
    }
}

}  // namespace qv
