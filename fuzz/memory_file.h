#pragma once

#include <string>
#include <string_view>

namespace qv::fuzz {

// A file held in memory that the program opens by its name like any other
// file (/proc/self/fd/N), so that each input costs no disk write.
class MemoryFile {
public:
    MemoryFile();
    ~MemoryFile();
    MemoryFile(const MemoryFile&) = delete;
    MemoryFile& operator=(const MemoryFile&) = delete;

    // Replaces the file's bytes.
    void Fill(std::string_view bytes);

    const std::string& Name() const { return name_; }

private:
    int fd_;
    std::string name_;
};

// A folder of its own for files that must be written by name, removed with
// its files when the process ends.
const std::string& ScratchFolder();

}  // namespace qv::fuzz
