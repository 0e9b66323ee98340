// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: the Quorvel developers

#pragma once

#include <cstdint>
#include <cstdio>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <sys/types.h>
#include <vector>

namespace qv {

// What the file layer asks of the system, one implementation per system
// (core/posix/file_system.cpp, core/windows/file_system.cpp). File names are
// UTF-8 text inside the program (on POSIX systems the bytes as given); the
// Windows implementation hands them to the system as wide characters. Where
// a call fails, errno holds the system's reason.

// The characters that end a folder's name in a path.
#ifdef _WIN32
inline constexpr std::string_view FolderSeparators = "/\\";
#else
inline constexpr std::string_view FolderSeparators = "/";
#endif

// A file open for reading, closed when the object goes.
struct FileCloser {
    void operator()(std::FILE* file) const { std::fclose(file); }
};
using OpenFile = std::unique_ptr<std::FILE, FileCloser>;

// The file opened for reading bytes; empty when it cannot be opened.
OpenFile OpenForReading(const std::string& path);

// The size of an open regular file; nothing for anything else (a pipe, a
// device, a terminal).
std::optional<std::uint64_t> RegularFileSize(std::FILE* file);

// What the system tells of an existing file, through links.
struct FileFacts {
    bool Regular = false;       // a regular file: not a folder, device, FIFO or terminal
    bool SeveralNames = false;  // the file has more than one name (hard links)
    std::uint64_t Size = 0;
};

// The facts of the file the name stands for; nothing when there is none.
std::optional<FileFacts> FactsOf(const std::string& path);

// The user may write the existing file (false with errno set when not).
bool MayWrite(const std::string& path);

// The file a name stands for: the target of a symbolic link, else the name.
std::string FileOfName(const std::string& path);

// Whether two names within one folder name the same entry: byte for byte on
// POSIX systems, regardless of letter case on Windows, whose file systems
// fold it.
bool SameNameInFolder(std::string_view first, std::string_view second);

// The name stands for the same file as one of the files (also through a
// link or another path).
bool IsOneOfFiles(const std::string& path, const std::vector<std::string>& files);

// Why the file cannot be read, in the system's words ("No such file or
// directory", "Is a directory"); empty when its first byte can be read.
std::string ReadFailureReason(const std::string& path);

// Makes the folder with its parents when it is missing; whether it is a
// folder then. Never throws.
bool MakeFolders(const std::string& folder);

}  // namespace qv
