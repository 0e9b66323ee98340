#pragma once

#include <cstddef>
#include <string>

#include <QAbstractScrollArea>
#include <QBasicTimer>

#include "report/report_lines.h"

namespace qv::ui {

class ReportFindBar;

// A read-only view of a report that draws only the lines in sight, straight
// from the report text: a report of millions of lines opens at once and is
// never copied. A page break shows as a thin rule. The user scrolls with the
// bars, the wheel and the keys, selects with the mouse or Shift and the keys,
// copies (Ctrl+C), selects all (Ctrl+A) and finds text (Ctrl+F, F3).
class ReportView : public QAbstractScrollArea {
    Q_OBJECT

public:
    explicit ReportView(QWidget* parent = nullptr);

    // Shows the text from its first line, nothing selected; nullptr shows
    // nothing. The view keeps the pointer: the text must stay unchanged while
    // the view shows it.
    void SetReport(const std::string* text);

    std::size_t LineCount() const { return lines_.Count(); }
    std::size_t FirstVisibleLine() const;

    // The selection with line ends as "\n".
    QString SelectedText() const;
    void SelectAll();
    void CopySelection() const;

    // Opens the find bar over the top right corner of the text.
    void OpenFindBar();

    // Selects the next occurrence of text after the cursor, letter case
    // ignored, going round to the start after the end, and scrolls to it;
    // false when the report does not hold the text.
    bool FindNext(const QString& text);

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void changeEvent(QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void contextMenuEvent(QContextMenuEvent* event) override;
    void timerEvent(QTimerEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;
    void scrollContentsBy(int dx, int dy) override;

private:
    enum class Motion { Left, Right, Up, Down, PageUp, PageDown, LineStart, LineEnd, DocumentStart, DocumentEnd };

    // A place between two characters of a line (column 0 is before the first).
    struct Position {
        std::size_t line = 0;
        std::size_t column = 0;
        friend bool operator==(Position a, Position b) = default;
        friend bool operator<(Position a, Position b) {
            return a.line != b.line ? a.line < b.line : a.column < b.column;
        }
    };

    void UpdateMetrics();
    void UpdateScrollBars();
    void PlaceFindBar();
    int FullRows() const;
    qreal ColumnX(std::size_t column) const;
    std::size_t LineLength(std::size_t line) const { return lines_.Line(line).size(); }
    std::size_t Offset(Position position) const { return lines_.Start(position.line) + position.column; }
    Position PositionOf(std::size_t offset) const;
    Position PositionAt(QPoint point) const;
    Position Target(Motion motion) const;
    void MoveCursor(Position position, bool select, bool keepGoalColumn = false);
    void EnsureVisible(Position position, bool center);
    void DrawLine(QPainter& painter, std::size_t line, int top) const;

    ReportLines lines_;
    Position anchor_;  // the selection runs from the anchor to the cursor
    Position cursor_;
    std::size_t goalColumn_ = 0;  // the column that Up and Down keep to
    qreal charWidth_ = 1;
    int lineHeight_ = 1;
    int ascent_ = 0;
    bool dragging_ = false;
    QPoint dragPoint_;
    QBasicTimer autoScroll_;
    ReportFindBar* findBar_;
};

}  // namespace qv::ui
