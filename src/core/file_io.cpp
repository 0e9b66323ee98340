// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: the Quorvel developers

#include "core/file_io.h"

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <fcntl.h>

namespace qv {

std::optional<std::string> ReadFileBytes(const std::string& path) {
    const OpenFile file = OpenForReading(path);
    if (!file) return std::nullopt;
    std::string bytes;
    char block[1 << 16];
    for (std::size_t n; (n = std::fread(block, 1, sizeof block, file.get())) > 0;) bytes.append(block, n);
    if (std::ferror(file.get()) != 0) return std::nullopt;
    return bytes;
}

// Writes every piece at the file's offset, in blocks of 16 MiB; the system
// is asked to start putting each block on disk at once, so that the fsync
// before the rename that replaces a large file has little left to wait for.
static bool WriteAll(const WriteSteps& steps, int fd, FilePieces bytes) {
    constexpr std::size_t block = std::size_t{16} << 20;
    for (const std::string_view piece : bytes) {
        std::size_t done = 0;
        while (done < piece.size()) {
            const std::size_t size = std::min(piece.size() - done, block);
            const ssize_t n = steps.Write(fd, piece.data() + done, size);
            if (n <= 0) return false;
            steps.StartWriteBack(fd, n);  // advice: its failure changes nothing
            done += static_cast<std::size_t>(n);
        }
    }
    return true;
}

static off_t TotalSize(FilePieces bytes) {
    std::size_t total = 0;
    for (const std::string_view piece : bytes) total += piece.size();
    return static_cast<off_t>(total);
}

// Writes into what is not a regular file (a device, a FIFO, a terminal).
static bool WriteIntoDevice(const std::string& path, FilePieces bytes, const WriteSteps& steps) {
    const int fd = steps.Open(path, O_WRONLY);
    if (fd < 0) return false;
    const bool written = WriteAll(steps, fd, bytes);
    return steps.Close(fd) == 0 && written;
}

// Writes the bytes over an existing file from its start and cuts it to their
// length; whether all of it, the sync and the close succeeded.
static bool WriteOver(const std::string& path, FilePieces bytes, const WriteSteps& steps) {
    const int fd = steps.Open(path, O_WRONLY);
    if (fd < 0) return false;
    const bool written = WriteAll(steps, fd, bytes) && steps.Truncate(fd, TotalSize(bytes)) == 0 && steps.Sync(fd) == 0;
    return steps.Close(fd) == 0 && written;
}

// Writes a regular file where it is. The old bytes are kept until the write
// has succeeded: a failed write puts them back, into blocks the file still
// holds, so that needs no new room on disk.
static bool WriteInPlace(const std::string& path, FilePieces bytes, const WriteSteps& steps) {
    const std::optional<std::string> old = ReadFileBytes(path);
    if (!old) return false;
    if (WriteOver(path, bytes, steps)) return true;
    const int reason = errno;
    WriteOver(path, {*old}, steps);
    errno = reason;
    return false;
}

// Writes a temporary file beside the file and renames it over the file.
// Nothing when the folder takes no new file (the user may not add one);
// else whether the file was replaced.
static std::optional<bool> ReplaceThroughTemporary(const std::string& path, FilePieces bytes,
                                                   const WriteSteps& steps) {
    std::string temp = path + ".XXXXXX";
    const int fd = steps.MakeTemporary(temp);
    if (fd < 0) {
        if (errno == EACCES || errno == EPERM) return std::nullopt;
        return false;
    }
    const bool written = steps.KeepMode(fd, path) == 0 && WriteAll(steps, fd, bytes) && steps.Sync(fd) == 0;
    const bool closed = steps.Close(fd) == 0;
    if (!written || !closed || steps.Rename(temp, path) != 0) {
        const int reason = errno;
        steps.Remove(temp);
        errno = reason;
        return false;
    }
    return true;
}

bool ReplaceFile(const std::string& name, FilePieces bytes, const WriteSteps& steps) {
    const std::string path = FileOfName(name);
    const std::optional<FileFacts> old = FactsOf(path);
    if (!old) return ReplaceThroughTemporary(path, bytes, steps).value_or(false);
    if (!old->Regular) return WriteIntoDevice(path, bytes, steps);
    if (!MayWrite(path)) return false;
    if (old->SeveralNames) return WriteInPlace(path, bytes, steps);
    if (const auto replaced = ReplaceThroughTemporary(path, bytes, steps)) return *replaced;
    return WriteInPlace(path, bytes, steps);
}

bool NamesOneFile(const std::string& first, const std::string& second) {
    if (first == second || IsOneOfFiles(first, {second})) return true;
    // Files not there yet: the same name in the same folder, after the links to them.
    const std::string fileA = FileOfName(first);
    const std::string fileB = FileOfName(second);
    if (FactsOf(fileA) || FactsOf(fileB)) return false;
    const auto folder = [](const std::string& path) {
        if (path.find_first_of(FolderSeparators) == std::string::npos) return std::string(".");
        const std::string parent = ParentFolder(path);
        return parent.empty() ? std::string("/") : parent;
    };
    return SameNameInFolder(FileNamePart(fileA), FileNamePart(fileB)) && IsOneOfFiles(folder(fileA), {folder(fileB)});
}

// Appends the bytes; whether all of them and the close succeeded.
static bool AppendOnce(const std::string& path, FilePieces bytes, const WriteSteps& steps) {
    const int fd = steps.Open(path, O_WRONLY | O_CREAT | O_APPEND);
    if (fd < 0) return false;
    const bool written = WriteAll(steps, fd, bytes);
    return steps.Close(fd) == 0 && written;
}

// Cuts the file back to the length it had.
static void CutBack(const std::string& path, off_t size, const WriteSteps& steps) {
    const int fd = steps.Open(path, O_WRONLY);
    if (fd < 0) return;
    steps.Truncate(fd, size);
    steps.Close(fd);
}

bool AppendToFile(const std::string& path, FilePieces bytes, const WriteSteps& steps) {
    const std::optional<FileFacts> before = FactsOf(path);
    if (AppendOnce(path, bytes, steps)) return true;
    const int reason = errno;
    if (before)
        CutBack(path, static_cast<off_t>(before->Size), steps);
    else
        steps.Remove(path);
    errno = reason;
    return false;
}

std::string ParentFolder(const std::string& path) {
    const auto slash = path.find_last_of(FolderSeparators);
    return slash == std::string::npos ? std::string() : path.substr(0, slash);
}

std::string WithSystemReason(std::string message, int reason) {
    if (!message.empty() && reason != 0) message += "\n" + std::string(std::strerror(reason));
    return message;
}

std::string FileNamePart(const std::string& path) {
    const auto slash = path.find_last_of(FolderSeparators);
    return slash == std::string::npos ? path : path.substr(slash + 1);
}

}  // namespace qv
