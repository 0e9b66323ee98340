// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: the Quorvel developers

#include <gtest/gtest.h>

#include <string>

#include "core/sha256.h"
#include "support/temp_dir.h"

namespace qv {
namespace {

// The examples of FIPS 180-4 and the NIST test vectors, whole and in pieces
// that cross the 64-byte blocks.
TEST(Sha256, GivesThePublishedDigests) {
    // The 56-byte message sits on a padding edge: with the 0x80 byte and the 8-byte length it
    // needs 65 bytes, so its padding spills into a second block.
    const struct {
        std::string message;
        const char* digest;
    } cases[] = {
        {"", "e3b0c44298fc1c149afbf4c8996fb92427ae41e4649b934ca495991b7852b855"},
        {"abc", "ba7816bf8f01cfea414140de5dae2223b00361a396177a9cb410ff61f20015ad"},
        {"abcdbcdecdefdefgefghfghighijhijkijkljklmklmnlmnomnopnopq",
         "248d6a61d20638b8e5c026930c3e6039a33ce45964ff2167f6ecedd419db06c1"},
        {std::string(1000000, 'a'), "cdc76e5c9914fb9281a1c7e284d73e67f1809a48a497200e046d39ccc7112cd0"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.message.substr(0, 20));
        Sha256 whole;
        whole.Add(c.message);
        EXPECT_EQ(whole.HexDigest(), c.digest);
        Sha256 pieces;
        // 37 does not divide 64, so the pieces start at shifting offsets within a block: the
        // 56-byte message goes in as 37 and 19 bytes, and the million letters end with a piece of
        // one byte. The empty message makes no Add call at all.
        for (std::size_t at = 0; at < c.message.size(); at += 37) pieces.Add(std::string_view(c.message).substr(at, 37));
        EXPECT_EQ(pieces.HexDigest(), c.digest);
    }
}

TEST(Sha256, DigestOfAFileGivesItsSizeAndDigest) {
    test::TempDir dir;
    const std::optional<FileDigest> digest = DigestOfFile(dir.Write("abc.txt", "abc"));
    // An empty optional ends the test here, before the lines below dereference it.
    ASSERT_TRUE(digest);
    EXPECT_EQ(digest->Size, 3u);
    EXPECT_EQ(digest->Sha256, "ba7816bf8f01cfea414140de5dae2223b00361a396177a9cb410ff61f20015ad");
    EXPECT_FALSE(DigestOfFile(dir.Path() + "/missing.txt"));
}

}  // namespace
}  // namespace qv
