// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: the Quorvel developers

#pragma once

#include <array>
#include <streambuf>

namespace qv::batch {

// A buffered output stream buffer that writes to a file descriptor and keeps
// the system's reason for the first write that failed.
class DescriptorOutput : public std::streambuf {
public:
    explicit DescriptorOutput(int fd);
    ~DescriptorOutput() override;

    // The errno of the first failed write; 0 while every write succeeded.
    int FailureReason() const { return reason_; }

protected:
    int_type overflow(int_type ch) override;
    std::streamsize xsputn(const char* bytes, std::streamsize count) override;
    int sync() override;

private:
    // Writes the bytes in full; false (the reason kept) when it cannot.
    bool WriteOut(const char* bytes, std::size_t count);

    int fd_;
    int reason_ = 0;
    std::array<char, 1 << 16> buffer_;
};

}  // namespace qv::batch
