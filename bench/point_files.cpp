// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: the Quorvel developers

#include "point_files.h"

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <map>
#include <numeric>
#include <random>
#include <utility>
#include <vector>

#include "core/file_io.h"

namespace qv::bench {

const std::string& CommaFileOf(int count) {
    static std::map<int, std::string> files;
    // A new count inserts an empty string, which means not written yet. Map nodes do not move, so
    // the returned reference stays valid as other counts are added.
    auto& path = files[count];
    if (!path.empty()) return path;

    std::vector<int> numbers(static_cast<std::size_t>(count));
    std::iota(numbers.begin(), numbers.end(), 1);
    // The fixed seed gives the same shuffle on each run, so timings compare like with like.
    std::shuffle(numbers.begin(), numbers.end(), std::mt19937(7));
    std::string bytes;
    bytes.reserve(static_cast<std::size_t>(count) * 64);
    char line[128];
    for (int n : numbers) {
        // Point 1 becomes 1,500000.731,2100000.417,800.010,SHOT 1,TP and the remainder by 997
        // keeps elevations below 810.
        const int len = std::snprintf(line, sizeof line, "%d,%.3f,%.3f,%.3f,SHOT %d,TP\r\n", n, 500000.0 + n * 0.731,
                                      2100000.0 + n * 0.417, 800.0 + (n % 997) * 0.01, n % 50);
        bytes.append(line, static_cast<std::size_t>(len));
    }
    path = (std::filesystem::temp_directory_path() / ("quorvel-bench-" + std::to_string(count) + ".txt")).string();
    ReplaceFile(path, {bytes});
    return path;
}

const std::string& RepeatedPointFileOf(int count, bool letterCases) {
    static std::map<std::pair<int, bool>, std::string> files;
    auto& path = files[{count, letterCases}];
    if (!path.empty()) return path;

    std::string bytes;
    char line[128];
    for (int i = 0; i < count; ++i) {
        std::string number = "abcdefghijklmnopqrstuvwxyz";
        // The bits of i choose the capitals: i = 5 sets bits 0 and 2 and gives AbCdef and so on,
        // so no two readings below 2^26 are spelled alike.
        if (letterCases)
            for (std::size_t bit = 0; bit < number.size(); ++bit)
                if ((i >> bit) & 1) number[bit] = static_cast<char>(number[bit] - 'a' + 'A');
        // The remainders keep the readings within about 70 units of each other. As 97, 89 and 13
        // share no factor, a combination comes back only after 112229 readings.
        const int len = std::snprintf(line, sizeof line, "%s,%.3f,%.3f,%.3f\r\n", number.c_str(), 500000.0 + i % 97 * 0.731,
                                      2100000.0 + i % 89 * 0.417, 800.0 + i % 13 * 0.01);
        bytes.append(line, static_cast<std::size_t>(len));
    }
    path = (std::filesystem::temp_directory_path() /
            ("quorvel-bench-repeated-" + std::to_string(count) + (letterCases ? "-cases" : "") + ".txt"))
               .string();
    ReplaceFile(path, {bytes});
    return path;
}

}  // namespace qv::bench
