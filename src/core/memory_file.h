// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: the Quorvel developers

#pragma once

#include <string>
#include <string_view>

namespace qv {

// A file held in memory that opens by its name like any other file: bytes
// that can be read only once (standard input) or that should cost no disk
// write, for a loader that reads a file twice. On Linux a memfd named
// /proc/self/fd/N (core/posix/memory_file.cpp); on Windows a temporary file
// deleted when it closes (core/windows/memory_file.cpp).
class MemoryFile {
public:
    // Name() is empty when the system gives no memory file.
    MemoryFile();
    ~MemoryFile();
    MemoryFile(const MemoryFile&) = delete;
    MemoryFile& operator=(const MemoryFile&) = delete;

    // Replaces the file's bytes; false (errno set) when they cannot be written.
    bool Fill(std::string_view bytes);

    // Replaces the file's bytes by everything the descriptor gives until its
    // end; false (errno set) when reading or writing fails.
    bool FillFrom(int fd);

    const std::string& Name() const { return name_; }

private:
    int fd_ = -1;
    std::string name_;
};

}  // namespace qv
