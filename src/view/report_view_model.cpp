// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: the Quorvel developers

#include "view/report_view_model.h"

#include <algorithm>
#include <cmath>

#include "view/report_search.h"

namespace qv {

// Converts between pixels of the view and places in a fixed-pitch text, and moves the cursor and
// selection over it. The geometry rests on first_ (a line) and left_ (pixels), which are cut to
// their limits again when the cell or the view changes size. Mouse, key and find input becomes a
// Position first and then goes through MoveCursor, which sets cursor, anchor and goal column;
// drags, keys and finds end in EnsureVisible, which scrolls. The cursor arithmetic takes Count() -
// 1 as the last line, so it needs at least one line.
void ReportViewModel::SetText(std::string_view text) {
    lines_ = ReportLines(text);
    anchor_ = cursor_ = Position();
    goalColumn_ = 0;
    first_ = 0;
    left_ = 0;
}

void ReportViewModel::SetCharCell(double charWidth, int lineHeight) {
    charWidth_ = charWidth;
    lineHeight_ = std::max(1, lineHeight);
    // Both scroll limits depend on the cell size, so the old positions are put through them again.
    ScrollTo(first_);
    ScrollLeftTo(left_);
}

void ReportViewModel::SetViewSize(int width, int height) {
    width_ = width;
    height_ = height;
    ScrollTo(first_);
    ScrollLeftTo(left_);
}

std::size_t ReportViewModel::Rows() const {
    // A height of 100 with lines of 16 gives 6 rows. The lower limit of 1 keeps the page keys
    // moving in a view lower than one line.
    return static_cast<std::size_t>(std::max(1, height_ / lineHeight_));
}

std::size_t ReportViewModel::LastFirstLine() const {
    const std::size_t count = lines_.Count(), rows = Rows();
    return count > rows ? count - rows : 0;
}

void ReportViewModel::ScrollTo(std::size_t line) {
    first_ = std::min(line, LastFirstLine());
}

int ReportViewModel::MaxLeft() const {
    // With 80 characters of 8 pixels the text is 2 * 3 + 640 = 646 wide, so a view of 400 scrolls
    // to 246 at most.
    const int width = static_cast<int>(std::ceil(2 * TextMargin + lines_.LongestLine() * charWidth_));
    return std::max(0, width - width_);
}

int ReportViewModel::ColumnStep() const {
    return static_cast<int>(std::ceil(charWidth_));
}

void ReportViewModel::ScrollLeftTo(int left) {
    left_ = std::clamp(left, 0, MaxLeft());
}

ReportViewModel::LineRange ReportViewModel::LinesInSight() const {
    // Every row that shows at least a part of a line.
    const auto rows = static_cast<std::size_t>(std::max(0, (height_ + lineHeight_ - 1) / lineHeight_));
    // The division above rounds up where Rows() rounds down: a height of 100 with lines of 16
    // draws 7 rows, the last one cut off.
    return {first_, std::min(lines_.Count(), first_ + rows)};
}

int ReportViewModel::LineTop(std::size_t line) const {
    return static_cast<int>(line - first_) * lineHeight_;
}

double ReportViewModel::ColumnX(std::size_t column) const {
    return TextMargin + static_cast<double>(column) * charWidth_ - left_;
}

std::optional<ReportViewModel::Span> ReportViewModel::SelectionOn(std::size_t line) const {
    const Position from = std::min(anchor_, cursor_), to = std::max(anchor_, cursor_);
    // An empty selection has no span on any line, not even on the cursor's.
    if (!(from < to) || line < from.line || line > to.line) return std::nullopt;
    const double left = ColumnX(line == from.line ? from.column : 0);
    const double right = line == to.line ? ColumnX(to.column) : ColumnX(LineLength(line)) + charWidth_ / 2;
    return Span{left, right};
}

std::string ReportViewModel::SelectedText() const {
    const std::size_t from = Offset(std::min(anchor_, cursor_)), to = Offset(std::max(anchor_, cursor_));
    std::string selected;
    // An upper bound, since each "\r\n" shrinks to one character.
    selected.reserve(to - from);
    for (std::string_view rest = lines_.Text().substr(from, to - from); !rest.empty();) {
        const std::size_t lineEnd = rest.find("\r\n");
        selected += rest.substr(0, lineEnd);
        if (lineEnd == std::string_view::npos) break;
        selected += '\n';
        rest.remove_prefix(lineEnd + 2);
    }
    return selected;
}

ReportViewModel::Position ReportViewModel::PositionOf(std::size_t offset) const {
    const std::size_t line = lines_.LineOf(offset);
    // An offset between the "\r" and the "\n" of a line end is held to the end of the line.
    return {line, std::min(offset - lines_.Start(line), LineLength(line))};
}

ReportViewModel::Position ReportViewModel::PositionAt(double x, double y) const {
    // Rounding down, not towards zero, gives a point just above the view row -1, so that a drag
    // there reaches the line before the first one shown.
    const auto row = static_cast<long long>(std::floor(y / lineHeight_));
    const long long last = static_cast<long long>(lines_.Count()) - 1;
    const auto line = static_cast<std::size_t>(std::clamp(static_cast<long long>(first_) + row, 0LL, last));
    // Rounds to the nearest gap between characters: with cells of 8 and no scrolling, x = 22 gives
    // 2.375 and so column 2, x = 24 gives 2.625 and so column 3.
    const double column = std::round((x + left_ - TextMargin) / charWidth_);
    const auto length = static_cast<double>(LineLength(line));
    return {line, static_cast<std::size_t>(std::clamp(column, 0.0, length))};
}

void ReportViewModel::ClickAt(double x, double y, bool extend) {
    MoveCursor(PositionAt(x, y), extend);
}

void ReportViewModel::DragTo(double x, double y) {
    MoveCursor(PositionAt(x, y), true);
    EnsureVisible(cursor_, false);
}

void ReportViewModel::SelectWordAt(double x, double y) {
    const Position clicked = PositionAt(x, y);
    const std::string_view text = lines_.Line(clicked.line);
    // Compared unsigned, because accented Latin-1 letters would be negative in a signed char and
    // count as blanks.
    const auto isBlank = [](char c) { return static_cast<unsigned char>(c) <= ' '; };
    // Grows both ways from the gap clicked, so a click at the end of a word still selects it;
    // between two blanks the selection is empty.
    std::size_t from = clicked.column, to = from;
    while (from > 0 && !isBlank(text[from - 1])) --from;
    while (to < text.size() && !isBlank(text[to])) ++to;
    MoveCursor({clicked.line, from}, false);
    MoveCursor({clicked.line, to}, true);
}

ReportViewModel::Position ReportViewModel::Target(Motion motion) const {
    const auto [line, column] = cursor_;
    const std::size_t last = lines_.Count() - 1;
    // Another line at the goal column, or at its end when it is shorter.
    const auto inLine = [this](std::size_t other) { return Position{other, std::min(goalColumn_, LineLength(other))}; };
    const std::size_t page = Rows();
    switch (motion) {
    case Motion::Left:
        if (column > 0) return {line, column - 1};
        return line > 0 ? Position{line - 1, LineLength(line - 1)} : cursor_;
    case Motion::Right:
        if (column < LineLength(line)) return {line, column + 1};
        return line < last ? Position{line + 1, 0} : cursor_;
    case Motion::Up: return line > 0 ? inLine(line - 1) : cursor_;
    case Motion::Down: return line < last ? inLine(line + 1) : cursor_;
    // Compared before subtracting, as the unsigned line number would wrap below 0.
    case Motion::PageUp: return inLine(line > page ? line - page : 0);
    case Motion::PageDown: return inLine(std::min(last, line + page));
    case Motion::LineStart: return {line, 0};
    case Motion::LineEnd: return {line, LineLength(line)};
    case Motion::DocumentStart: return {};
    case Motion::DocumentEnd: return {last, LineLength(last)};
    }
    return cursor_;
}

void ReportViewModel::Move(Motion motion, bool select) {
    const bool vertical =
        motion == Motion::Up || motion == Motion::Down || motion == Motion::PageUp || motion == Motion::PageDown;
    const std::size_t line = cursor_.line;
    MoveCursor(Target(motion), select, vertical);
    if (motion == Motion::PageUp || motion == Motion::PageDown) {
        // The view follows the lines the cursor really moved, which are fewer than a page near
        // either end of the text. Signed, because PageUp moves it back.
        const auto moved = static_cast<long long>(cursor_.line) - static_cast<long long>(line);
        ScrollTo(static_cast<std::size_t>(std::max(0LL, static_cast<long long>(first_) + moved)));
    }
    EnsureVisible(cursor_, false);
}

void ReportViewModel::SelectAll() {
    anchor_ = Position();
    const std::size_t last = lines_.Count() - 1;
    cursor_ = {last, LineLength(last)};
}

void ReportViewModel::Select(Position anchor, Position cursor) {
    // The first call drops the old selection and sets the anchor, the second moves only the
    // cursor.
    MoveCursor(anchor, false);
    MoveCursor(cursor, true);
    EnsureVisible(cursor_, false);
}

std::size_t ReportViewModel::CharacterOffset(Position position) const {
    // Differs from Offset, which counts bytes of the text: after a first line "ab" ended by
    // "\r\n", the second line starts at character 3 but at byte 4.
    return lines_.CharacterStart(position.line) + position.column;
}

ReportViewModel::Position ReportViewModel::PositionOfCharacter(std::size_t offset) const {
    const std::size_t line = lines_.LineOfCharacter(std::min(offset, CharacterCount()));
    return {line, std::min(offset - lines_.CharacterStart(line), LineLength(line))};
}

std::string ReportViewModel::Characters(std::size_t from, std::size_t to) const {
    const std::size_t count = CharacterCount();
    from = std::min(from, count);
    // from is cut to the count first, as std::clamp needs its lower limit not above the upper one.
    to = std::clamp(to, from, count);
    std::string characters;
    characters.reserve(to - from);
    for (std::size_t line = lines_.LineOfCharacter(from); line < lines_.Count() && lines_.CharacterStart(line) < to;
         ++line) {
        const std::size_t start = lines_.CharacterStart(line);
        const std::string_view text = lines_.Line(line);
        const std::size_t begin = std::max(from, start) - start, end = std::min(to - start, text.size());
        characters += text.substr(begin, end - begin);
        // The range reaches past the line's text, so it takes in the line end. For lines "ab" and
        // "c", characters 1 to 4 give "b", "\n" and "c".
        if (to - start > text.size()) characters += '\n';
    }
    return characters;
}

bool ReportViewModel::FindNext(std::string_view needle) {
    std::size_t found = FindIgnoringCase(lines_.Text(), needle, Offset(std::max(anchor_, cursor_)));
    // The second search covers the whole text again, so a sole match that is already selected is
    // found once more.
    if (found == std::string_view::npos) found = FindIgnoringCase(lines_.Text(), needle, 0);
    if (found == std::string_view::npos) return false;
    // The match lies within one line: the needle holds no line end.
    const Position start = PositionOf(found);
    MoveCursor(start, false);
    MoveCursor({start.line, std::min(start.column + needle.size(), LineLength(start.line))}, true);
    EnsureVisible(cursor_, true);
    return true;
}

void ReportViewModel::MoveCursor(Position position, bool select, bool keepGoalColumn) {
    cursor_ = position;
    if (!select) anchor_ = position;
    if (!keepGoalColumn) goalColumn_ = position.column;
}

void ReportViewModel::EnsureVisible(Position position, bool center) {
    const std::size_t line = position.line;
    const std::size_t rows = Rows();
    if (line < first_ || line >= first_ + rows) {
        const std::size_t top = center ? line - std::min(line, rows / 2) : (line < first_ ? line : line - rows + 1);
        first_ = std::min(top, LastFirstLine());
    }
    // Adding left_ undoes the scrolling in ColumnX, which leaves a distance from the start of the
    // text. The tests below keep the margin before the place and the whole cell after it in sight.
    const double x = ColumnX(position.column) + left_;
    if (x - TextMargin < left_) ScrollLeftTo(static_cast<int>(x) - TextMargin);
    else if (x + charWidth_ > left_ + width_) ScrollLeftTo(static_cast<int>(std::ceil(x + charWidth_)) - width_);
}

}  // namespace qv
