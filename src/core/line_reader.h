#pragma once

#include <string>
#include <string_view>

namespace qv {

// Reads the lines of a file held in memory. A line ends at LF; a CR before the
// LF is dropped. A final line without LF counts; a final LF opens no empty line.
class LineReader {
public:
    explicit LineReader(std::string bytes) : bytes_(std::move(bytes)) {}

    // The next line; valid until the reader is destroyed. False at the end.
    bool Next(std::string_view& line);

    // True once the last line has been read (the end of the file is reached).
    bool AtEnd() const { return pos_ >= bytes_.size(); }

    // Hands the bytes back, so that their memory can serve the next file.
    std::string TakeBytes() { return std::move(bytes_); }

private:
    std::string bytes_;
    std::size_t pos_ = 0;
};

// How many lines a LineReader gives for these bytes.
std::size_t CountLines(std::string_view bytes);

}  // namespace qv
