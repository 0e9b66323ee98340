#include "core/line_reader.h"

#include <algorithm>
#include <cstring>

namespace qv {

// Large enough that reading costs few calls, small enough to stay in the cache.
static constexpr std::size_t Block = std::size_t{1} << 18;

bool LineReader::Next(std::string_view& line) {
    for (;;) {
        const char* const unread = buffer_.data() + pos_;
        const std::size_t size = end_ - pos_;
        if (const void* lf = std::memchr(unread + searched_, '\n', size - searched_)) {
            const std::size_t length = static_cast<std::size_t>(static_cast<const char*>(lf) - unread);
            line = std::string_view(unread, length);
            if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
            pos_ += length + 1;
            searched_ = 0;
            return true;
        }
        searched_ = size;
        if (!ReadMore()) break;
    }
    if (pos_ == end_) return false;
    line = std::string_view(buffer_.data() + pos_, end_ - pos_);
    pos_ = end_;
    searched_ = 0;
    return true;
}

bool LineReader::AtEnd() {
    return pos_ == end_ && !ReadMore();
}

bool LineReader::ReadMore() {
    if (file_ == nullptr) return false;
    std::memmove(buffer_.data(), buffer_.data() + pos_, end_ - pos_);
    end_ -= pos_;
    pos_ = 0;
    // A line longer than the buffer doubles it.
    if (buffer_.size() < end_ + Block) buffer_.resize(std::max(end_ + Block, 2 * buffer_.size()));
    const std::size_t n = std::fread(buffer_.data() + end_, 1, buffer_.size() - end_, file_);
    end_ += n;
    if (n > 0) return true;
    failed_ = std::ferror(file_) != 0;
    file_ = nullptr;
    return false;
}

std::size_t CountLines(std::FILE* file) {
    std::string block(Block, '\0');
    std::size_t lines = 0;
    bool lineOpen = false;  // the last block read ended inside a line
    for (std::size_t n; (n = std::fread(block.data(), 1, block.size(), file)) > 0;) {
        lines += static_cast<std::size_t>(std::count(block.data(), block.data() + n, '\n'));
        lineOpen = block[n - 1] != '\n';
    }
    return lines + (lineOpen ? 1 : 0);
}

}  // namespace qv
