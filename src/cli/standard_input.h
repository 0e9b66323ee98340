#pragma once

#include <string>

namespace qv::batch {

// Standard input (a pipe, a terminal or a file) read once, whole, into a
// file in memory that the loader can open by name as often as it reads it.
class StandardInputFile {
public:
    StandardInputFile();
    ~StandardInputFile();
    StandardInputFile(const StandardInputFile&) = delete;
    StandardInputFile& operator=(const StandardInputFile&) = delete;

    // The name the loader opens; empty when standard input could not be read.
    const std::string& Path() const { return path_; }

private:
    int fd_ = -1;
    std::string path_;
};

}  // namespace qv::batch
