// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: the Quorvel developers

#pragma once

#include <cstddef>
#include <string_view>
#include <vector>

namespace qv {

// The lines of a report text as its viewer shows them, found without copying
// the text: a line ends at LF (a CR before the LF is not part of the line), and
// a form feed starts a line of its own, the page break, which runs to the next
// line end. The text must outlive the index.
class ReportLines {
public:
    ReportLines() : ReportLines(std::string_view()) {}
    explicit ReportLines(std::string_view text);

    std::string_view Text() const { return text_; }

    // At least 1: an empty text is one empty line, and so is what follows a final line end.
    std::size_t Count() const { return starts_.size(); }

    // The offset in the text where the line starts.
    std::size_t Start(std::size_t line) const { return starts_[line]; }

    // The line without its line end.
    std::string_view Line(std::size_t line) const;

    bool IsPageBreak(std::size_t line) const { return Line(line).starts_with('\f'); }

    // The length of the longest line.
    std::size_t LongestLine() const { return longest_; }

    // The line that holds the offset (the last line for the end of the text).
    std::size_t LineOf(std::size_t offset) const;

    // The lines as a text box holds them, for a screen reader: every line
    // followed by one line end character but the last. Its characters are
    // counted from 0; a line starts at CharacterStart.
    std::size_t CharacterStart(std::size_t line) const { return characterStarts_[line]; }
    std::size_t CharacterCount() const { return characterStarts_.back() + Line(Count() - 1).size(); }

    // The line that holds a character offset (the last line for the end).
    std::size_t LineOfCharacter(std::size_t offset) const;

private:
    std::string_view text_;
    std::vector<std::size_t> starts_;
    std::vector<std::size_t> characterStarts_;
    std::size_t longest_ = 0;
};

}  // namespace qv
