#include "core/line_reader.h"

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

}  // namespace qv
