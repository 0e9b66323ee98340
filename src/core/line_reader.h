// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: the Quorvel developers

#pragma once

#include <cstdint>
#include <cstdio>
#include <functional>
#include <string>
#include <string_view>

namespace qv {

// Reads the lines of bytes held in memory, or of an open file a block at a
// time, so that a large file is never held whole. A line ends at LF; a CR
// before the LF is dropped. A file without any LF whose lines end with CR
// (as older programs write them) is read by its CRs instead. A final line
// without its line end counts; a final line end opens no empty line.
class LineReader {
public:
    explicit LineReader(std::string bytes) : buffer_(std::move(bytes)), end_(buffer_.size()) {}
    // Told after each block read from a file, with how far into the file the
    // bytes read reach; false stops the reading there, as if the file ended.
    using BlockObserver = std::function<bool(std::uint64_t bytesRead)>;

    // Reads from the file's current position; the file stays open for its owner.
    explicit LineReader(std::FILE* file, BlockObserver observer = {});

    // The next line; valid until the next call of Next or AtEnd. False at the
    // end of the bytes, and when reading the file fails.
    bool Next(std::string_view& line);

    // True once the last line has been read (the end of the file is reached).
    bool AtEnd();

    // Gives the lines again from the first: from the bytes held while none
    // has been dropped (a file's first block), else by reading the file again
    // from its start. False once reading failed or was stopped, and when the
    // file cannot be read again (Failed).
    bool Restart();

    // Reading the file failed: the lines given are not the whole file.
    bool Failed() const { return failed_; }

    // The observer stopped the reading: the lines given are not the whole file.
    bool Stopped() const { return stopped_; }

private:
    // Moves the unread bytes to the front of the buffer and reads more of the
    // file after them; false when the file has no more.
    bool ReadMore();

    std::string buffer_;
    std::size_t block_ = 0;     // the room made for each read from the file
    std::size_t pos_ = 0;       // the first unread byte
    std::size_t end_ = 0;       // the end of the bytes read into the buffer
    std::size_t searched_ = 0;  // unread bytes known to hold no LF
    std::FILE* file_ = nullptr;  // null once the file has given all it will
    std::FILE* source_ = nullptr;  // the file, for reading it again
    BlockObserver observer_;
    std::uint64_t bytesRead_ = 0;  // how far into the file the bytes read reach
    bool dropped_ = false;         // bytes read have been dropped from the buffer
    bool failed_ = false;
    bool stopped_ = false;
    bool lineGiven_ = false;  // a line has been given: the file holds a line end
    char lineEnd_ = '\n';
};

}  // namespace qv
