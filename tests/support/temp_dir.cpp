// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: the Quorvel developers

#include "support/temp_dir.h"

#include <filesystem>
#include <fstream>
#include <random>
#include <system_error>

#include <gtest/gtest.h>

namespace qv::test {

// A random name not taken yet: create_directory makes only a new folder.
TempDir::TempDir() {
    std::random_device random;
    for (int attempt = 0; attempt < 100 && path_.empty(); ++attempt) {
        const std::string name = ::testing::TempDir() + "quorvel-" + std::to_string(random());
        std::error_code error;
        if (std::filesystem::create_directory(name, error)) path_ = name;
    }
    if (path_.empty()) ADD_FAILURE() << "no new temporary folder";
}

TempDir::~TempDir() {
    std::error_code ignored;
    std::filesystem::remove_all(path_, ignored);
}

std::string TempDir::Write(const std::string& name, const std::string& bytes) const {
    const std::string full = path_ + "/" + name;
    std::ofstream(full, std::ios::binary) << bytes;
    return full;
}

}  // namespace qv::test
