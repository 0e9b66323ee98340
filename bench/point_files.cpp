#include "point_files.h"

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <map>
#include <numeric>
#include <random>
#include <vector>

#include "core/file_io.h"

namespace qv::bench {

const std::string& CommaFileOf(int count) {
    static std::map<int, std::string> files;
    auto& path = files[count];
    if (!path.empty()) return path;

    std::vector<int> numbers(static_cast<std::size_t>(count));
    std::iota(numbers.begin(), numbers.end(), 1);
    std::shuffle(numbers.begin(), numbers.end(), std::mt19937(7));
    std::string bytes;
    bytes.reserve(static_cast<std::size_t>(count) * 64);
    char line[128];
    for (int n : numbers) {
        const int len = std::snprintf(line, sizeof line, "%d,%.3f,%.3f,%.3f,SHOT %d,TP\r\n", n, 500000.0 + n * 0.731,
                                      2100000.0 + n * 0.417, 800.0 + (n % 997) * 0.01, n % 50);
        bytes.append(line, static_cast<std::size_t>(len));
    }
    path = (std::filesystem::temp_directory_path() / ("quorvel-bench-" + std::to_string(count) + ".txt")).string();
    ReplaceFile(path, {bytes});
    return path;
}

}  // namespace qv::bench
