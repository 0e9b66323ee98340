// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: the Quorvel developers

// The floor the batch program is measured against: reads comma-delimited
// points (number,x,y,z), applies a fixed similarity and writes them back with
// three decimals, CR LF after each line. One read of the whole input, one
// output buffer reused, std::from_chars and std::to_chars, nothing else: no
// report, no merge, no temporary file, no sync.
//
//   quorvel-floor INPUT OUTPUT

#include <charconv>
#include <cmath>
#include <cstdio>
#include <fcntl.h>
#include <string>
#include <string_view>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// The similarity applied: a shift, a scale and a rotation.
constexpr double ShiftX = 2095000.0;
constexpr double ShiftY = 715000.0;
constexpr double Scale = 0.99998;
constexpr double Angle = -4500.0 / 3600.0 * 3.14159265358979323846 / 180.0;

bool ReadWhole(const char* path, std::string& bytes) {
    const int fd = ::open(path, O_RDONLY);
    if (fd < 0) return false;
    struct stat facts{};
    if (::fstat(fd, &facts) != 0) return ::close(fd), false;
    bytes.resize(static_cast<std::size_t>(facts.st_size));
    std::size_t done = 0;
    while (done < bytes.size()) {
        const ssize_t n = ::read(fd, bytes.data() + done, bytes.size() - done);
        if (n <= 0) break;
        done += static_cast<std::size_t>(n);
    }
    bytes.resize(done);
    return ::close(fd) == 0;
}

bool WriteAll(int fd, const char* data, std::size_t size) {
    while (size > 0) {
        const ssize_t n = ::write(fd, data, size);
        if (n <= 0) return false;
        data += n;
        size -= static_cast<std::size_t>(n);
    }
    return true;
}

// The next comma-separated field of line from position at, which moves past it.
std::string_view Field(std::string_view line, std::size_t& at) {
    const std::size_t comma = std::min(line.find(',', at), line.size());
    const std::string_view field = line.substr(at, comma - at);
    at = comma + 1;
    return field;
}

double Number(std::string_view field) {
    double value = 0;
    std::from_chars(field.data(), field.data() + field.size(), value);
    return value;
}

char* Put(char* out, double value) {
    return std::to_chars(out, out + 32, value, std::chars_format::fixed, 3).ptr;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 3) {
        std::fputs("usage: quorvel-floor INPUT OUTPUT\n", stderr);
        return 2;
    }
    std::string input;
    if (!ReadWhole(argv[1], input)) return std::perror(argv[1]), 1;
    const int out = ::open(argv[2], O_WRONLY | O_CREAT | O_TRUNC, 0666);
    if (out < 0) return std::perror(argv[2]), 1;
    const double c = Scale * std::cos(Angle);
    const double s = Scale * std::sin(Angle);
    constexpr std::size_t Flush = 1 << 20;
    std::string buffer(Flush + 256, '\0');
    char* end = buffer.data();
    const std::string_view text = input;
    for (std::size_t start = 0; start < text.size();) {
        const std::size_t newline = std::min(text.find('\n', start), text.size());
        std::string_view line = text.substr(start, newline - start);
        start = newline + 1;
        if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
        if (line.empty()) continue;
        std::size_t at = 0;
        const std::string_view number = Field(line, at);
        const double x = Number(Field(line, at));
        const double y = Number(Field(line, at));
        const double z = Number(Field(line, at));
        if (number.size() > 64) continue;
        end = std::copy(number.begin(), number.end(), end);
        *end++ = ',';
        end = Put(end, ShiftX + c * x + s * y);
        *end++ = ',';
        end = Put(end, ShiftY - s * x + c * y);
        *end++ = ',';
        end = Put(end, z);
        *end++ = '\r';
        *end++ = '\n';
        if (static_cast<std::size_t>(end - buffer.data()) >= Flush) {
            if (!WriteAll(out, buffer.data(), static_cast<std::size_t>(end - buffer.data()))) return std::perror(argv[2]), 1;
            end = buffer.data();
        }
    }
    if (!WriteAll(out, buffer.data(), static_cast<std::size_t>(end - buffer.data())) || ::close(out) != 0)
        return std::perror(argv[2]), 1;
    return 0;
}
