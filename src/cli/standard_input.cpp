/*
 * Copies standard input into an anonymous in-memory file on construction and names it by its
 * /proc/self/fd path, which works only while the object keeps the descriptor open.
 */
#include "cli/standard_input.h"

#include <sys/mman.h>
#include <unistd.h>

namespace qv::batch {

// Copies everything the descriptor from gives into to; false on a failure.
static bool CopyAll(int from, int to) {
    char block[1 << 16];
    for (;;) {
        const ssize_t n = ::read(from, block, sizeof block);
        if (n == 0) return true;
        if (n < 0) return false;
        // write may take fewer bytes than offered, so the rest of the block is offered again from
        // done.
        for (ssize_t done = 0; done < n;) {
            const ssize_t written = ::write(to, block + done, static_cast<std::size_t>(n - done));
            if (written <= 0) return false;
            done += written;
        }
    }
}

StandardInputFile::StandardInputFile() {
    fd_ = ::memfd_create("standard input", MFD_CLOEXEC);
    if (fd_ < 0) return;
    if (CopyAll(STDIN_FILENO, fd_)) path_ = "/proc/self/fd/" + std::to_string(fd_);
}

StandardInputFile::~StandardInputFile() {
    if (fd_ >= 0) ::close(fd_);
}

}  // namespace qv::batch
