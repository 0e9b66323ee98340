// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: the Quorvel developers

#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

#include "view/report_lines.h"

namespace qv {

// What the report view shows of a report text and where, in pixels of the
// view: the lines in sight, the cursor, the selection from its anchor to the
// cursor (across lines and pages), and find. The text is drawn in a fixed-pitch
// font, every byte one character cell, from a small margin at the left.
class ReportViewModel {
public:
    static constexpr int TextMargin = 3;  // pixels left of the first column

    // A place between two characters of a line (column 0 is before the first).
    struct Position {
        std::size_t line = 0;
        std::size_t column = 0;
        friend bool operator==(Position a, Position b) = default;
        friend bool operator<(Position a, Position b) {
            return a.line != b.line ? a.line < b.line : a.column < b.column;
        }
    };

    enum class Motion { Left, Right, Up, Down, PageUp, PageDown, LineStart, LineEnd, DocumentStart, DocumentEnd };

    // The selected part of a line, from left to right in pixels.
    struct Span {
        double left = 0.0;
        double right = 0.0;
    };

    // The lines drawn, first to end (not included), the last one perhaps in part.
    struct LineRange {
        std::size_t first = 0;
        std::size_t end = 0;
    };

    // Shows the text from its first line, nothing selected. The text must
    // stay unchanged while the model shows it.
    void SetText(std::string_view text);
    const ReportLines& Lines() const { return lines_; }

    // The character cell of the font (lineHeight at least 1) and the size of
    // the text area. Both keep the scroll positions within their new ranges.
    void SetCharCell(double charWidth, int lineHeight);
    void SetViewSize(int width, int height);

    // The rows wholly in sight, at least 1: a page for the page keys.
    std::size_t Rows() const;

    // Vertical scrolling by whole lines: the first line in sight, from 0 to
    // LastFirstLine, where the last line stands in the bottom row.
    std::size_t FirstVisibleLine() const { return first_; }
    std::size_t LastFirstLine() const;
    void ScrollTo(std::size_t line);

    // Horizontal scrolling in pixels, from 0 to MaxLeft, by ColumnStep.
    int Left() const { return left_; }
    int MaxLeft() const;
    int ColumnStep() const;
    void ScrollLeftTo(int left);

    LineRange LinesInSight() const;
    int LineTop(std::size_t line) const;  // the top of a line in sight
    double ColumnX(std::size_t column) const;
    double CharWidth() const { return charWidth_; }
    int LineHeight() const { return lineHeight_; }

    Position Cursor() const { return cursor_; }
    Position Anchor() const { return anchor_; }
    bool HasSelection() const { return anchor_ != cursor_; }

    // The selection on a line, with half a cell more where it runs on past
    // the line's end; nothing when the line holds none of it.
    std::optional<Span> SelectionOn(std::size_t line) const;

    // The selected text with its line ends as "\n".
    std::string SelectedText() const;

    // The place nearest to a point of the view, held to the text.
    Position PositionAt(double x, double y) const;

    // The character whose cell holds a point of the view (past the end of a
    // line, its line end), held to the text.
    Position CharacterAt(double x, double y) const { return PositionAt(x - charWidth_ / 2, y); }

    // A click: the cursor to the point, the selection extended to it or dropped.
    void ClickAt(double x, double y, bool extend);

    // A drag of the selection to the point, scrolling it into sight.
    void DragTo(double x, double y);

    // A double click selects the word at the point, the run of characters between blanks.
    void SelectWordAt(double x, double y);

    // A cursor key, extending the selection with select. Up and Down keep to
    // the column the cursor came from; a page key moves by the rows in sight
    // and scrolls the view by as many lines. The cursor is brought into sight.
    void Move(Motion motion, bool select);

    void SelectAll();

    // Selects from the anchor to the cursor (nothing when they are one place)
    // and brings the cursor into sight.
    void Select(Position anchor, Position cursor);

    // The text as a screen reader reads it, in characters: the lines with one
    // line end character between them (ReportLines::CharacterStart). An offset
    // past the end stands for the end.
    std::size_t CharacterCount() const { return lines_.CharacterCount(); }
    std::size_t CharacterOffset(Position position) const;
    Position PositionOfCharacter(std::size_t offset) const;

    // The characters from one offset to another, the line ends as "\n".
    std::string Characters(std::size_t from, std::size_t to) const;

    // Selects the next occurrence of needle after the selection, letter case
    // ignored, going round to the start after the end, and shows it in the
    // middle of the view when it was out of sight; false when the text does
    // not hold it (the selection then stays).
    bool FindNext(std::string_view needle);

    // Scrolls the least to bring the position into sight, or with center its
    // line to the middle of the view when it is out of sight.
    void EnsureVisible(Position position, bool center);

private:
    std::size_t LineLength(std::size_t line) const { return lines_.Line(line).size(); }
    std::size_t Offset(Position position) const { return lines_.Start(position.line) + position.column; }
    Position PositionOf(std::size_t offset) const;
    Position Target(Motion motion) const;
    void MoveCursor(Position position, bool select, bool keepGoalColumn = false);

    ReportLines lines_;
    Position anchor_;  // the selection runs from the anchor to the cursor
    Position cursor_;
    std::size_t goalColumn_ = 0;  // the column that Up and Down keep to
    double charWidth_ = 1;
    int lineHeight_ = 1;
    int width_ = 0;
    int height_ = 0;
    std::size_t first_ = 0;
    int left_ = 0;
};

}  // namespace qv
