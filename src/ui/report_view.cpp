#include "ui/report_view.h"

#include <algorithm>
#include <cmath>

#include <QAction>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QGuiApplication>
#include <QMenu>
#include <QPainter>
#include <QScrollBar>

#include "report/report_search.h"
#include "ui/report_find_bar.h"
#include "ui/report_text.h"

namespace qv::ui {

static constexpr int TextMargin = 3;  // pixels left of the first column
static constexpr qreal ViewPointSize = 8.25;

// An action of the view and its context menu with a shortcut.
template <typename Handler>
static void AddAction(QWidget* view, const char* name, const QString& text, QKeySequence::StandardKey key,
                      Qt::ShortcutContext context, Handler handler) {
    auto* action = new QAction(text, view);
    action->setObjectName(name);
    action->setShortcut(key);
    action->setShortcutContext(context);
    QObject::connect(action, &QAction::triggered, view, handler);
    view->addAction(action);
}

ReportView::ReportView(QWidget* parent) : QAbstractScrollArea(parent) {
    setFont(ReportFont(ViewPointSize));
    setFocusPolicy(Qt::StrongFocus);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    viewport()->setCursor(Qt::IBeamCursor);

    findBar_ = new ReportFindBar(this);
    connect(findBar_, &ReportFindBar::FindNextRequested, this, [this](const QString& text) { FindNext(text); });
    connect(findBar_, &ReportFindBar::Closed, this, [this] { setFocus(); });

    AddAction(this, "actCopy", "&Copy", QKeySequence::Copy, Qt::WidgetShortcut, [this] { CopySelection(); });
    AddAction(this, "actSelectAll", "Select &All", QKeySequence::SelectAll, Qt::WidgetShortcut, [this] { SelectAll(); });
    AddAction(this, "actFind", "&Find...", QKeySequence::Find, Qt::WindowShortcut, [this] { OpenFindBar(); });
    AddAction(this, "actFindNext", "Find &Next", QKeySequence::FindNext, Qt::WindowShortcut, [this] {
        if (findBar_->Text().isEmpty()) OpenFindBar();
        else FindNext(findBar_->Text());
    });
    UpdateMetrics();
}

void ReportView::SetReport(const std::string* text) {
    lines_ = text ? ReportLines(*text) : ReportLines();
    anchor_ = cursor_ = Position();
    goalColumn_ = 0;
    UpdateScrollBars();
    verticalScrollBar()->setValue(0);
    horizontalScrollBar()->setValue(0);
    findBar_->ShowNotFound(false);
    viewport()->update();
}

std::size_t ReportView::FirstVisibleLine() const {
    return static_cast<std::size_t>(verticalScrollBar()->value());
}

QString ReportView::SelectedText() const {
    const std::string_view text = lines_.Text();
    const std::size_t from = Offset(std::min(anchor_, cursor_)), to = Offset(std::max(anchor_, cursor_));
    QString selected;
    selected.reserve(static_cast<qsizetype>(to - from));
    for (std::string_view rest = text.substr(from, to - from); !rest.empty();) {
        const std::size_t lineEnd = rest.find("\r\n");
        const std::string_view piece = rest.substr(0, lineEnd);
        selected += QLatin1String(piece.data(), static_cast<qsizetype>(piece.size()));
        if (lineEnd == std::string_view::npos) break;
        selected += u'\n';
        rest.remove_prefix(lineEnd + 2);
    }
    return selected;
}

void ReportView::SelectAll() {
    anchor_ = Position();
    const std::size_t last = lines_.Count() - 1;
    cursor_ = {last, LineLength(last)};
    viewport()->update();
}

void ReportView::CopySelection() const {
    if (anchor_ != cursor_) QGuiApplication::clipboard()->setText(SelectedText());
}

void ReportView::OpenFindBar() {
    PlaceFindBar();
    findBar_->Open();
}

bool ReportView::FindNext(const QString& text) {
    const std::string needle = text.toLatin1().toStdString();
    // A character outside Latin-1 cannot be in the report.
    const bool latin1 = QString::fromLatin1(needle.data(), static_cast<qsizetype>(needle.size())) == text;
    std::size_t found = std::string_view::npos;
    if (latin1) {
        found = FindIgnoringCase(lines_.Text(), needle, Offset(std::max(anchor_, cursor_)));
        if (found == std::string_view::npos) found = FindIgnoringCase(lines_.Text(), needle, 0);
    }
    findBar_->ShowNotFound(found == std::string_view::npos);
    if (found == std::string_view::npos) return false;
    // The match lies within one line: the needle holds no line end.
    const Position start = PositionOf(found);
    MoveCursor(start, false);
    MoveCursor({start.line, std::min(start.column + needle.size(), LineLength(start.line))}, true);
    EnsureVisible(cursor_, true);
    return true;
}

void ReportView::UpdateMetrics() {
    const QFontMetricsF metrics(font());
    // Measured over a run of characters, as the line is laid out when drawn.
    charWidth_ = metrics.horizontalAdvance(QString(100, QLatin1Char('M'))) / 100;
    lineHeight_ = std::max(1, QFontMetrics(font()).lineSpacing());
    ascent_ = QFontMetrics(font()).ascent();
    UpdateScrollBars();
}

int ReportView::FullRows() const {
    return std::max(1, viewport()->height() / lineHeight_);
}

void ReportView::UpdateScrollBars() {
    const int rows = FullRows();
    const auto lineCount = static_cast<long long>(lines_.Count());
    verticalScrollBar()->setRange(0, static_cast<int>(std::max(0LL, lineCount - rows)));
    verticalScrollBar()->setPageStep(rows);
    verticalScrollBar()->setSingleStep(1);
    const int width = static_cast<int>(std::ceil(2 * TextMargin + lines_.LongestLine() * charWidth_));
    horizontalScrollBar()->setRange(0, std::max(0, width - viewport()->width()));
    horizontalScrollBar()->setPageStep(viewport()->width());
    horizontalScrollBar()->setSingleStep(static_cast<int>(std::ceil(charWidth_)));
}

void ReportView::PlaceFindBar() {
    findBar_->adjustSize();
    const QRect area = viewport()->geometry();
    findBar_->move(std::max(area.left(), area.right() - findBar_->width() - 4), area.top() + 4);
}

qreal ReportView::ColumnX(std::size_t column) const {
    return TextMargin + static_cast<qreal>(column) * charWidth_ - horizontalScrollBar()->value();
}

ReportView::Position ReportView::PositionOf(std::size_t offset) const {
    const std::size_t line = lines_.LineOf(offset);
    return {line, std::min(offset - lines_.Start(line), LineLength(line))};
}

ReportView::Position ReportView::PositionAt(QPoint point) const {
    const auto row = static_cast<long long>(std::floor(static_cast<double>(point.y()) / lineHeight_));
    const long long last = static_cast<long long>(lines_.Count()) - 1;
    const auto line = static_cast<std::size_t>(std::clamp(static_cast<long long>(FirstVisibleLine()) + row, 0LL, last));
    const double column = std::round((point.x() + horizontalScrollBar()->value() - TextMargin) / charWidth_);
    const auto length = static_cast<double>(LineLength(line));
    return {line, static_cast<std::size_t>(std::clamp(column, 0.0, length))};
}

ReportView::Position ReportView::Target(Motion motion) const {
    const auto [line, column] = cursor_;
    const std::size_t last = lines_.Count() - 1;
    // Another line at the goal column, or at its end when it is shorter.
    const auto inLine = [this](std::size_t other) { return Position{other, std::min(goalColumn_, LineLength(other))}; };
    const auto page = static_cast<std::size_t>(FullRows());
    switch (motion) {
    case Motion::Left:
        if (column > 0) return {line, column - 1};
        return line > 0 ? Position{line - 1, LineLength(line - 1)} : cursor_;
    case Motion::Right:
        if (column < LineLength(line)) return {line, column + 1};
        return line < last ? Position{line + 1, 0} : cursor_;
    case Motion::Up: return line > 0 ? inLine(line - 1) : cursor_;
    case Motion::Down: return line < last ? inLine(line + 1) : cursor_;
    case Motion::PageUp: return inLine(line > page ? line - page : 0);
    case Motion::PageDown: return inLine(std::min(last, line + page));
    case Motion::LineStart: return {line, 0};
    case Motion::LineEnd: return {line, LineLength(line)};
    case Motion::DocumentStart: return {};
    case Motion::DocumentEnd: return {last, LineLength(last)};
    }
    return cursor_;
}

void ReportView::MoveCursor(Position position, bool select, bool keepGoalColumn) {
    cursor_ = position;
    if (!select) anchor_ = position;
    if (!keepGoalColumn) goalColumn_ = position.column;
    viewport()->update();
}

void ReportView::EnsureVisible(Position position, bool center) {
    const std::size_t line = position.line;
    const std::size_t first = FirstVisibleLine();
    const auto rows = static_cast<std::size_t>(FullRows());
    QScrollBar* vertical = verticalScrollBar();
    if (line < first || line >= first + rows) {
        const std::size_t top = center ? line - std::min(line, rows / 2) : (line < first ? line : line - rows + 1);
        vertical->setValue(static_cast<int>(std::min<std::size_t>(top, static_cast<std::size_t>(vertical->maximum()))));
    }
    QScrollBar* horizontal = horizontalScrollBar();
    const qreal x = ColumnX(position.column) + horizontal->value();
    if (x - TextMargin < horizontal->value()) horizontal->setValue(static_cast<int>(x) - TextMargin);
    else if (x + charWidth_ > horizontal->value() + viewport()->width())
        horizontal->setValue(static_cast<int>(std::ceil(x + charWidth_)) - viewport()->width());
}

void ReportView::paintEvent(QPaintEvent*) {
    QPainter painter(viewport());
    const std::size_t first = FirstVisibleLine();
    for (int top = 0; top < viewport()->height(); top += lineHeight_) {
        const std::size_t line = first + static_cast<std::size_t>(top / lineHeight_);
        if (line >= lines_.Count()) break;
        DrawLine(painter, line, top);
    }
}

void ReportView::DrawLine(QPainter& painter, std::size_t line, int top) const {
    const QPalette& colors = palette();
    if (lines_.IsPageBreak(line)) {
        painter.setPen(QPen(colors.color(QPalette::Mid), 1, Qt::DashLine));
        const int middle = top + lineHeight_ / 2;
        painter.drawLine(0, middle, viewport()->width(), middle);
    }
    const QString text = ReportLineText(lines_.Line(line));
    const QPointF baseline(ColumnX(0), top + ascent_);
    painter.setPen(colors.color(QPalette::Text));
    painter.drawText(baseline, text);

    // The selected part, with a little more when it goes on past the line end.
    const Position from = std::min(anchor_, cursor_), to = std::max(anchor_, cursor_);
    if (from < to && from.line <= line && line <= to.line) {
        const qreal left = ColumnX(line == from.line ? from.column : 0);
        const qreal right = line == to.line ? ColumnX(to.column) : ColumnX(LineLength(line)) + charWidth_ / 2;
        const QRectF selected(left, top, right - left, lineHeight_);
        painter.fillRect(selected, colors.brush(QPalette::Highlight));
        painter.save();
        painter.setClipRect(selected);
        painter.setPen(colors.color(QPalette::HighlightedText));
        painter.drawText(baseline, text);
        painter.restore();
    }
    if (hasFocus() && cursor_.line == line) {
        painter.setPen(colors.color(QPalette::Text));
        const qreal x = ColumnX(cursor_.column);
        painter.drawLine(QPointF(x, top), QPointF(x, top + lineHeight_ - 1));
    }
}

void ReportView::resizeEvent(QResizeEvent* event) {
    QAbstractScrollArea::resizeEvent(event);
    UpdateScrollBars();
    PlaceFindBar();
}

void ReportView::changeEvent(QEvent* event) {
    QAbstractScrollArea::changeEvent(event);
    if (event->type() == QEvent::FontChange) UpdateMetrics();
}

void ReportView::keyPressEvent(QKeyEvent* event) {
    struct Key {
        QKeySequence::StandardKey move, select;
        Motion motion;
    };
    static constexpr Key Keys[] = {
        {QKeySequence::MoveToPreviousChar, QKeySequence::SelectPreviousChar, Motion::Left},
        {QKeySequence::MoveToNextChar, QKeySequence::SelectNextChar, Motion::Right},
        {QKeySequence::MoveToPreviousLine, QKeySequence::SelectPreviousLine, Motion::Up},
        {QKeySequence::MoveToNextLine, QKeySequence::SelectNextLine, Motion::Down},
        {QKeySequence::MoveToPreviousPage, QKeySequence::SelectPreviousPage, Motion::PageUp},
        {QKeySequence::MoveToNextPage, QKeySequence::SelectNextPage, Motion::PageDown},
        {QKeySequence::MoveToStartOfLine, QKeySequence::SelectStartOfLine, Motion::LineStart},
        {QKeySequence::MoveToEndOfLine, QKeySequence::SelectEndOfLine, Motion::LineEnd},
        {QKeySequence::MoveToStartOfDocument, QKeySequence::SelectStartOfDocument, Motion::DocumentStart},
        {QKeySequence::MoveToEndOfDocument, QKeySequence::SelectEndOfDocument, Motion::DocumentEnd},
    };
    for (const Key& key : Keys) {
        const bool select = event->matches(key.select);
        if (!select && !event->matches(key.move)) continue;
        const bool vertical = key.motion == Motion::Up || key.motion == Motion::Down || key.motion == Motion::PageUp ||
                              key.motion == Motion::PageDown;
        const std::size_t line = cursor_.line;
        MoveCursor(Target(key.motion), select, vertical);
        // A page key scrolls the view by the lines the cursor moved.
        if (key.motion == Motion::PageUp || key.motion == Motion::PageDown) {
            const auto moved = static_cast<long long>(cursor_.line) - static_cast<long long>(line);
            verticalScrollBar()->setValue(verticalScrollBar()->value() + static_cast<int>(moved));
        }
        EnsureVisible(cursor_, false);
        return;
    }
    if (event->key() == Qt::Key_Escape && findBar_->isVisible()) {
        findBar_->hide();
        return;
    }
    QAbstractScrollArea::keyPressEvent(event);
}

void ReportView::mousePressEvent(QMouseEvent* event) {
    if (event->button() != Qt::LeftButton) return;
    MoveCursor(PositionAt(event->position().toPoint()), event->modifiers().testFlag(Qt::ShiftModifier));
    dragging_ = true;
    dragPoint_ = event->position().toPoint();
    autoScroll_.start(50, this);
}

void ReportView::mouseMoveEvent(QMouseEvent* event) {
    if (!dragging_) return;
    dragPoint_ = event->position().toPoint();
    MoveCursor(PositionAt(dragPoint_), true);
    EnsureVisible(cursor_, false);
}

void ReportView::mouseReleaseEvent(QMouseEvent* event) {
    if (event->button() != Qt::LeftButton) return;
    dragging_ = false;
    autoScroll_.stop();
}

// A double click selects the word, the run of characters between blanks.
void ReportView::mouseDoubleClickEvent(QMouseEvent* event) {
    if (event->button() != Qt::LeftButton) return;
    const Position clicked = PositionAt(event->position().toPoint());
    const std::string_view text = lines_.Line(clicked.line);
    const auto isBlank = [](char c) { return static_cast<unsigned char>(c) <= ' '; };
    std::size_t from = clicked.column, to = from;
    while (from > 0 && !isBlank(text[from - 1])) --from;
    while (to < text.size() && !isBlank(text[to])) ++to;
    MoveCursor({clicked.line, from}, false);
    MoveCursor({clicked.line, to}, true);
}

void ReportView::contextMenuEvent(QContextMenuEvent* event) {
    QMenu menu(this);
    menu.addActions(actions());
    menu.exec(event->globalPos());
}

// While the mouse drags the selection outside the text, the view scrolls towards it.
void ReportView::timerEvent(QTimerEvent* event) {
    if (event->timerId() != autoScroll_.timerId()) {
        QAbstractScrollArea::timerEvent(event);
        return;
    }
    if (!dragging_ || viewport()->rect().contains(dragPoint_)) return;
    MoveCursor(PositionAt(dragPoint_), true);
    EnsureVisible(cursor_, false);
}

void ReportView::focusInEvent(QFocusEvent* event) {
    QAbstractScrollArea::focusInEvent(event);
    viewport()->update();
}

void ReportView::focusOutEvent(QFocusEvent* event) {
    QAbstractScrollArea::focusOutEvent(event);
    viewport()->update();
}

void ReportView::scrollContentsBy(int, int) {
    viewport()->update();
}

}  // namespace qv::ui
