// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: the Quorvel developers

#include "core/latin1_utf8.h"

namespace qv {

// Converts texts between Latin-1 and UTF-8. Encoding accepts every byte and writes one or two for
// it; decoding gives up at the first malformed sequence, dropping what it had converted.
std::string Utf8OfLatin1(std::string_view text) {
    std::string utf8;
    utf8.reserve(text.size());
    for (const char c : text) {
        const auto byte = static_cast<unsigned char>(c);
        if (byte < 0x80) {
            utf8 += c;
        } else {
            // The top two bits go into the first byte, the low six into the second: 0xE9 becomes
            // 0xC3 0xA9.
            utf8 += static_cast<char>(0xC0 | (byte >> 6));
            utf8 += static_cast<char>(0x80 | (byte & 0x3F));
        }
    }
    return utf8;
}

std::optional<std::string> Latin1OfUtf8(std::string_view text) {
    std::string latin1;
    latin1.reserve(text.size());
    for (std::size_t i = 0; i < text.size();) {
        const auto lead = static_cast<unsigned char>(text[i++]);
        if (lead < 0x80) {
            latin1 += static_cast<char>(lead);
            continue;
        }
        // The length of the sequence from its first byte, and the bits it gives.
        const int more = lead >= 0xF0 ? 3 : lead >= 0xE0 ? 2 : lead >= 0xC0 ? 1 : -1;
        // Checked before the shift and the reads below, which need a valid count and all following
        // bytes present.
        if (more < 0 || lead >= 0xF8 || i + static_cast<std::size_t>(more) > text.size()) return std::nullopt;
        // Keeps five, four or three bits for one, two or three following bytes.
        unsigned long code = lead & (0x3Fu >> more);
        for (int n = 0; n < more; ++n) {
            const auto next = static_cast<unsigned char>(text[i++]);
            if ((next & 0xC0) != 0x80) return std::nullopt;
            code = (code << 6) | (next & 0x3Fu);
        }
        latin1 += code <= 0xFF ? static_cast<char>(code) : '?';
    }
    return latin1;
}

}  // namespace qv
