// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: the Quorvel developers

#include "cli/descriptor_output.h"

#include <cerrno>
#include <unistd.h>

namespace qv::batch {

DescriptorOutput::DescriptorOutput(int fd) : fd_(fd) {
    setp(buffer_.data(), buffer_.data() + buffer_.size());
}

// The result of this last flush is lost, so a caller that must know of a failure has to flush and
// read FailureReason() beforehand.
DescriptorOutput::~DescriptorOutput() {
    sync();
}

bool DescriptorOutput::WriteOut(const char* bytes, std::size_t count) {
    // Once a reason is kept, later calls write nothing and return false, so the first errno
    // survives.
    while (count > 0 && reason_ == 0) {
        const ssize_t n = ::write(fd_, bytes, count);
        // An interrupted call wrote nothing, so the same bytes are tried again.
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) {
            reason_ = n < 0 ? errno : EIO;
            break;
        }
        // A write may take only part: if 10 of 30 bytes went out, the loop goes on with the other
        // 20.
        bytes += n;
        count -= static_cast<std::size_t>(n);
    }
    return reason_ == 0;
}

int DescriptorOutput::sync() {
    const bool written = WriteOut(pbase(), static_cast<std::size_t>(pptr() - pbase()));
    // The buffer is emptied even after a failure, which drops the pending bytes.
    setp(buffer_.data(), buffer_.data() + buffer_.size());
    return written ? 0 : -1;
}

DescriptorOutput::int_type DescriptorOutput::overflow(int_type ch) {
    if (sync() != 0) return traits_type::eof();
    // Returning eof would signal failure, so a flush without a character returns another value.
    if (traits_type::eq_int_type(ch, traits_type::eof())) return traits_type::not_eof(ch);
    *pptr() = traits_type::to_char_type(ch);
    pbump(1);
    return ch;
}

std::streamsize DescriptorOutput::xsputn(const char* bytes, std::streamsize count) {
    const auto size = static_cast<std::size_t>(count);
    // With 65,000 of the 65,536 bytes pending, 536 fit here; a longer text first flushes the
    // buffer, which keeps the output in order.
    if (size <= static_cast<std::size_t>(epptr() - pptr())) {
        std::copy(bytes, bytes + size, pptr());
        pbump(static_cast<int>(size));
        return count;
    }
    // Large writes (a whole report or export) go straight to the descriptor.
    if (sync() != 0 || !WriteOut(bytes, size)) return 0;
    return count;
}

}  // namespace qv::batch
