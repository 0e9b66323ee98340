#include "core/line_reader.h"

#include <cstring>

namespace qv {

bool LineReader::Next(std::string_view& line) {
    if (AtEnd()) return false;
    const std::string_view rest = std::string_view(bytes_).substr(pos_);
    const auto lf = rest.find('\n');
    line = lf == std::string_view::npos ? rest : rest.substr(0, lf);
    pos_ += lf == std::string_view::npos ? rest.size() : lf + 1;
    if (!line.empty() && line.back() == '\r' && lf != std::string_view::npos) line.remove_suffix(1);
    return true;
}

std::size_t CountLines(std::string_view bytes) {
    std::size_t lines = 0;
    const char* at = bytes.data();
    const char* const end = at + bytes.size();
    while (at < end) {
        ++lines;
        const void* lf = std::memchr(at, '\n', static_cast<std::size_t>(end - at));
        at = lf == nullptr ? end : static_cast<const char*>(lf) + 1;
    }
    return lines;
}

}  // namespace qv
