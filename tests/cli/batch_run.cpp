// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: the Quorvel developers

#include "cli/batch_run.h"

#include <fstream>
#include <iterator>

namespace qv::test {

// Builds paths below the compiled-in QUORVEL_CLI_DATA directory and reads whole files in binary,
// so that line endings reach the comparisons unchanged.
std::string CliData(const std::string& name) {
    return std::string(QUORVEL_CLI_DATA) + "/" + name;
}

std::string FileBytes(const std::string& name) {
    std::ifstream file(name, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>());
}

}  // namespace qv::test
