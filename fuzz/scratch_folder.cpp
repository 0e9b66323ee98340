// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: the Quorvel developers

#include "scratch_folder.h"

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <random>
#include <system_error>

namespace qv::fuzz {
namespace {

[[noreturn]] void Fail(const char* what) {
    std::perror(what);
    std::abort();
}

class Folder {
public:
    // A random name not taken yet: create_directory makes only a new folder.
    Folder() {
        std::random_device random;
        // An empty path_ means that no folder has been made yet, so the loop ends at the first
        // success or after 100 names.
        for (int attempt = 0; attempt < 100 && path_.empty(); ++attempt) {
            const auto name = std::filesystem::temp_directory_path() / ("quorvel-fuzz-" + std::to_string(random()));
            std::error_code error;
            // A name already taken and a failed call both return false here, and either leads to
            // another random name.
            if (std::filesystem::create_directory(name, error)) path_ = name.string();
        }
        if (path_.empty()) Fail("no new temporary folder");
    }
    ~Folder() {
        std::error_code ignored;
        // With the error_code overload, a failed removal does not throw a filesystem error out of
        // the destructor.
        std::filesystem::remove_all(path_, ignored);
    }
    const std::string& Path() const { return path_; }

private:
    std::string path_;
};

}  // namespace

const std::string& ScratchFolder() {
    static const Folder folder;
    return folder.Path();
}

}  // namespace qv::fuzz
