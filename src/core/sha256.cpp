// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: the Quorvel developers

#include "core/sha256.h"

#include <cstdio>
#include <vector>

#include "core/file_system.h"

namespace qv {
namespace {

// Computes SHA-256 over a stream of bytes without holding it whole, and gives the digest as
// lower-case hex. Add cuts its input into 64-byte blocks, keeping an incomplete one in buffer_
// between calls, and Block mixes each full one into the running state h_. HexDigest sends the
// padding through Add and so alters that state: call it once, after the last Add. DigestOfFile
// takes a file along the same path and counts its bytes.
constexpr std::array<std::uint32_t, 64> RoundConstants = {
    0x428a2f98, 0x71374491, 0xb5c0fbcf, 0xe9b5dba5, 0x3956c25b, 0x59f111f1, 0x923f82a4, 0xab1c5ed5,
    0xd807aa98, 0x12835b01, 0x243185be, 0x550c7dc3, 0x72be5d74, 0x80deb1fe, 0x9bdc06a7, 0xc19bf174,
    0xe49b69c1, 0xefbe4786, 0x0fc19dc6, 0x240ca1cc, 0x2de92c6f, 0x4a7484aa, 0x5cb0a9dc, 0x76f988da,
    0x983e5152, 0xa831c66d, 0xb00327c8, 0xbf597fc7, 0xc6e00bf3, 0xd5a79147, 0x06ca6351, 0x14292967,
    0x27b70a85, 0x2e1b2138, 0x4d2c6dfc, 0x53380d13, 0x650a7354, 0x766a0abb, 0x81c2c92e, 0x92722c85,
    0xa2bfe8a1, 0xa81a664b, 0xc24b8b70, 0xc76c51a3, 0xd192e819, 0xd6990624, 0xf40e3585, 0x106aa070,
    0x19a4c116, 0x1e376c08, 0x2748774c, 0x34b0bcb5, 0x391c0cb3, 0x4ed8aa4a, 0x5b9cca4f, 0x682e6ff3,
    0x748f82ee, 0x78a5636f, 0x84c87814, 0x8cc70208, 0x90befffa, 0xa4506ceb, 0xbef9a3f7, 0xc67178f2};

// n must lie in 1..31, since a shift by 32 bits is undefined.
constexpr std::uint32_t Rotate(std::uint32_t x, int n) { return (x >> n) | (x << (32 - n)); }

}  // namespace

Sha256::Sha256()
    : h_{0x6a09e667, 0xbb67ae85, 0x3c6ef372, 0xa54ff53a, 0x510e527f, 0x9b05688c, 0x1f83d9ab, 0x5be0cd19} {}

void Sha256::Block(const unsigned char* block) {
    std::array<std::uint32_t, 64> w{};
    // Shifts put the first byte highest whatever the host's byte order: 61 62 63 80 becomes
    // 0x61626380.
    for (int i = 0; i < 16; ++i)
        w[i] = std::uint32_t{block[4 * i]} << 24 | std::uint32_t{block[4 * i + 1]} << 16 |
               std::uint32_t{block[4 * i + 2]} << 8 | std::uint32_t{block[4 * i + 3]};
    for (int i = 16; i < 64; ++i) {
        const std::uint32_t s0 = Rotate(w[i - 15], 7) ^ Rotate(w[i - 15], 18) ^ (w[i - 15] >> 3);
        const std::uint32_t s1 = Rotate(w[i - 2], 17) ^ Rotate(w[i - 2], 19) ^ (w[i - 2] >> 10);
        w[i] = w[i - 16] + s0 + w[i - 7] + s1;
    }
    std::array<std::uint32_t, 8> v = h_;
    for (int i = 0; i < 64; ++i) {
        const std::uint32_t s1 = Rotate(v[4], 6) ^ Rotate(v[4], 11) ^ Rotate(v[4], 25);
        const std::uint32_t choice = (v[4] & v[5]) ^ (~v[4] & v[6]);
        const std::uint32_t t1 = v[7] + s1 + choice + RoundConstants[i] + w[i];
        const std::uint32_t s0 = Rotate(v[0], 2) ^ Rotate(v[0], 13) ^ Rotate(v[0], 22);
        const std::uint32_t majority = (v[0] & v[1]) ^ (v[0] & v[2]) ^ (v[1] & v[2]);
        const std::uint32_t t2 = s0 + majority;
        // The right side is built from the old v before the assignment, so no word is overwritten
        // too early.
        v = {t1 + t2, v[0], v[1], v[2], v[3] + t1, v[4], v[5], v[6]};
    }
    for (int i = 0; i < 8; ++i) h_[i] += v[i];
}

void Sha256::Add(std::string_view bytes) {
    length_ += bytes.size();
    const auto* data = reinterpret_cast<const unsigned char*>(bytes.data());
    std::size_t size = bytes.size();
    while (size > 0) {
        // Input may bypass the buffer only while it is empty, because buffered bytes come earlier
        // in the stream. From 100 bytes, 64 are hashed in place and 36 buffered; 30 more then
        // complete that block with 28 and leave 2.
        if (buffered_ == 0 && size >= 64) {
            Block(data);
            data += 64;
            size -= 64;
            continue;
        }
        const std::size_t take = std::min(size, 64 - buffered_);
        std::copy(data, data + take, buffer_.begin() + static_cast<std::ptrdiff_t>(buffered_));
        buffered_ += take;
        data += take;
        size -= take;
        if (buffered_ == 64) {
            Block(buffer_.data());
            buffered_ = 0;
        }
    }
}

std::string Sha256::HexDigest() {
    // Taken before the padding, which Add counts into length_ too.
    const std::uint64_t bits = length_ * 8;
    std::string padding(1, '\x80');
    // The 0x80 byte, these zeros and the 8 length bytes must end on a block boundary. With 3 bytes
    // buffered, 52 zeros fill one block; with 60, the length no longer fits, and 59 zeros run into
    // a second.
    padding.append((buffered_ < 56 ? 55 - buffered_ : 119 - buffered_), '\0');
    for (int i = 7; i >= 0; --i) padding.push_back(static_cast<char>((bits >> (8 * i)) & 0xFF));
    Add(padding);
    static constexpr char Digits[] = "0123456789abcdef";
    std::string hex;
    for (const std::uint32_t word : h_)
        for (int shift = 28; shift >= 0; shift -= 4) hex.push_back(Digits[(word >> shift) & 0xF]);
    return hex;
}

std::optional<FileDigest> DigestOfFile(const std::string& path) {
    const OpenFile file = OpenForReading(path);
    if (!file) return std::nullopt;
    Sha256 digest;
    std::vector<char> chunk(1 << 20);
    FileDigest result;
    for (;;) {
        const std::size_t read = std::fread(chunk.data(), 1, chunk.size(), file.get());
        digest.Add({chunk.data(), read});
        result.Size += read;
        // A short read means end of file or an error; ferror below tells them apart, so a partly
        // read file gives no digest.
        if (read < chunk.size()) break;
    }
    if (std::ferror(file.get())) return std::nullopt;
    result.Sha256 = digest.HexDigest();
    return result;
}

}  // namespace qv
