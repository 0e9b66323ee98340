/*
 * Holds fuzz input in an anonymous memory file that is emptied and refilled for each run, and
 * makes one temporary folder for the process on first demand. If creating either or filling the
 * file fails, the process aborts.
 */
#include "memory_file.h"

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <sys/mman.h>
#include <unistd.h>

namespace qv::fuzz {
namespace {

[[noreturn]] void Fail(const char* what) {
    std::perror(what);
    std::abort();
}

class Folder {
public:
    Folder() {
        std::string pattern = (std::filesystem::temp_directory_path() / "quorvel-fuzz-XXXXXX").string();
        // mkdtemp writes the chosen name over the X's in place, so the pattern becomes the path
        // only after this call.
        if (::mkdtemp(pattern.data()) == nullptr) Fail("mkdtemp");
        path_ = pattern;
    }
    ~Folder() {
        std::error_code ignored;
        std::filesystem::remove_all(path_, ignored);
    }
    const std::string& Path() const { return path_; }

private:
    std::string path_;
};

}  // namespace

MemoryFile::MemoryFile() : fd_(::memfd_create("quorvel-fuzz", MFD_CLOEXEC)) {
    if (fd_ < 0) Fail("memfd_create");
    name_ = "/proc/self/fd/" + std::to_string(fd_);
}

MemoryFile::~MemoryFile() { ::close(fd_); }

void MemoryFile::Fill(std::string_view bytes) {
    if (::ftruncate(fd_, 0) != 0) Fail("ftruncate");
    std::size_t done = 0;
    // A write may take fewer bytes than asked: 6 of 10 leaves done at 6, and the next round writes
    // the last 4 from there.
    while (done < bytes.size()) {
        const ssize_t n = ::pwrite(fd_, bytes.data() + done, bytes.size() - done, static_cast<off_t>(done));
        if (n <= 0) Fail("pwrite");
        done += static_cast<std::size_t>(n);
    }
}

const std::string& ScratchFolder() {
    static const Folder folder;
    return folder.Path();
}

}  // namespace qv::fuzz
