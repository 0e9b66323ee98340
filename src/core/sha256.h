// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: the Quorvel developers

#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace qv {

// SHA-256 (FIPS 180-4) of bytes given in pieces.
class Sha256 {
public:
    Sha256();
    void Add(std::string_view bytes);
    // The digest in lower-case hex; the object is spent afterwards.
    std::string HexDigest();

private:
    void Block(const unsigned char* block);
    std::array<std::uint32_t, 8> h_;
    std::array<unsigned char, 64> buffer_{};
    std::size_t buffered_ = 0;
    std::uint64_t length_ = 0;
};

// The digest of a whole file in lower-case hex, and its size; nothing when
// it cannot be read.
struct FileDigest {
    std::uint64_t Size = 0;
    std::string Sha256;
};
std::optional<FileDigest> DigestOfFile(const std::string& path);

}  // namespace qv
