// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: the Quorvel developers

#include "core/line_reader.h"

#include <algorithm>
#include <cstring>

#include "core/file_system.h"

namespace qv {

// Large enough that reading costs few calls, small enough to stay in the cache.
static constexpr std::size_t Block = std::size_t{1} << 18;

// A file smaller than a block is read in a block of its own size (at least
// a page): a small file, which the loader reads several times, then takes no
// large buffer each time. A file that grows meanwhile is still read whole.
static std::size_t BlockFor(std::FILE* file) {
    const std::optional<std::uint64_t> size = RegularFileSize(file);
    if (!size) return Block;
    constexpr std::size_t page = 4096;
    return std::clamp(static_cast<std::size_t>(*size) + 1, page, Block);
}

LineReader::LineReader(std::FILE* file, BlockObserver observer)
    : block_(BlockFor(file)), file_(file), source_(file), observer_(std::move(observer)) {}

bool LineReader::Next(std::string_view& line) {
    for (;;) {
        const char* const unread = buffer_.data() + pos_;
        const std::size_t size = end_ - pos_;
        if (const void* found = std::memchr(unread + searched_, lineEnd_, size - searched_)) {
            const std::size_t length = static_cast<std::size_t>(static_cast<const char*>(found) - unread);
            line = std::string_view(unread, length);
            if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
            pos_ += length + 1;
            searched_ = 0;
            lineGiven_ = true;
            return true;
        }
        searched_ = size;
        if (ReadMore()) continue;
        // No LF in the whole file, which the buffer now holds: its lines end with CR.
        if (lineGiven_ || lineEnd_ == '\r' || failed_ || stopped_ ||
            std::memchr(buffer_.data() + pos_, '\r', end_ - pos_) == nullptr)
            break;
        lineEnd_ = '\r';
        searched_ = 0;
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

bool LineReader::Restart() {
    if (failed_ || stopped_) return false;
    searched_ = 0;
    if (!dropped_) {
        pos_ = 0;
        return true;
    }
    if (std::fseek(source_, 0, SEEK_SET) != 0) {
        failed_ = true;
        return false;
    }
    file_ = source_;
    pos_ = end_ = 0;
    bytesRead_ = 0;
    dropped_ = false;
    return true;
}

bool LineReader::ReadMore() {
    if (file_ == nullptr) return false;
    dropped_ = dropped_ || pos_ > 0;
    std::memmove(buffer_.data(), buffer_.data() + pos_, end_ - pos_);
    end_ -= pos_;
    pos_ = 0;
    // A line longer than the buffer doubles it.
    if (buffer_.size() < end_ + block_) buffer_.resize(std::max(end_ + block_, 2 * buffer_.size()));
    const std::size_t n = std::fread(buffer_.data() + end_, 1, buffer_.size() - end_, file_);
    if (n == 0) {
        failed_ = std::ferror(file_) != 0;
        file_ = nullptr;
        return false;
    }
    bytesRead_ += n;
    if (observer_ && !observer_(bytesRead_)) {
        stopped_ = true;
        file_ = nullptr;
        pos_ = end_ = searched_ = 0;  // the lines end before the unread bytes
        return false;
    }
    end_ += n;
    return true;
}

}  // namespace qv
