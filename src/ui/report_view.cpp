// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: the Quorvel developers

#include "ui/report_view.h"

#include <algorithm>

#include <QAccessible>
#include <QAction>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QGuiApplication>
#include <QMenu>
#include <QPainter>
#include <QScopedValueRollback>
#include <QScrollBar>

#include "ui/report_find_bar.h"
#include "ui/report_text.h"
#include "ui/report_view_accessible.h"

namespace qv::ui {

// Draws the lines of a report that are in sight and turns keys, mouse and scroll bars into calls
// on model_, which holds the cursor, the selection and the scroll position. Input handlers change
// the model and then call ShowModel, which sets the bars from it, repaints and tells a screen
// reader. In the other direction, a bar moved by the user reaches the model through
// scrollContentsBy, and showingModel_ tells the two apart. A new report, font or size goes through
// UpdateScrollBars, because the ranges of the bars change with it.
static constexpr qreal ViewPointSize = 8.25;
using Motion = ReportViewModel::Motion;

// An action of the view and its context menu with a shortcut.
template <typename Handler>
static void AddAction(QWidget* view, const char* name, const QString& text, QKeySequence::StandardKey key,
                      Qt::ShortcutContext context, Handler handler) {
    auto* action = new QAction(text, view);
    action->setObjectName(name);
    action->setShortcut(key);
    action->setShortcutContext(context);
    QObject::connect(action, &QAction::triggered, view, handler);
    // This makes the shortcut work and also puts the action in the context menu, which is filled
    // from actions().
    view->addAction(action);
}

ReportView::ReportView(QWidget* parent) : QAbstractScrollArea(parent) {
    ReportViewAccessible::Install();
    setFont(ReportFont(ViewPointSize));
    setFocusPolicy(Qt::StrongFocus);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    viewport()->setCursor(Qt::IBeamCursor);

    findBar_ = new ReportFindBar(this);
    connect(findBar_, &ReportFindBar::FindNextRequested, this, [this](const QString& text) { FindNext(text); });
    connect(findBar_, &ReportFindBar::Closed, this, [this] { setFocus(); });

    // Copy and Select All answer only while the view itself has the focus, so that in the find bar
    // the same keys work on the text field. The two find actions answer in the whole window, the
    // find bar included.
    AddAction(this, "actCopy", "&Copy", QKeySequence::Copy, Qt::WidgetShortcut, [this] { CopySelection(); });
    AddAction(this, "actSelectAll", "Select &All", QKeySequence::SelectAll, Qt::WidgetShortcut, [this] { SelectAll(); });
    AddAction(this, "actFind", "&Find...", QKeySequence::Find, Qt::WindowShortcut, [this] { OpenFindBar(); });
    AddAction(this, "actFindNext", "Find &Next", QKeySequence::FindNext, Qt::WindowShortcut, [this] {
        // With nothing typed yet there is nothing to look for, so the key asks for the text first.
        if (findBar_->Text().isEmpty()) OpenFindBar();
        else FindNext(findBar_->Text());
    });
    // Gives the model its character cell even if setFont above brought no font change event.
    UpdateMetrics();
}

// A null text is shown as an empty one. The bars are set again for the new number of lines, and a
// note about the earlier report is dropped.
void ReportView::SetReport(const std::string* text) {
    model_.SetText(text ? std::string_view(*text) : std::string_view());
    UpdateScrollBars();
    findBar_->ShowNotFound(false);
}

QString ReportView::SelectedText() const {
    const std::string selected = model_.SelectedText();
    return QString::fromLatin1(selected.data(), static_cast<qsizetype>(selected.size()));
}

void ReportView::SelectAll() {
    model_.SelectAll();
    ShowModel();
}

void ReportView::CopySelection() const {
    if (model_.HasSelection()) QGuiApplication::clipboard()->setText(SelectedText());
}

void ReportView::OpenFindBar() {
    PlaceFindBar();
    findBar_->Open();
}

bool ReportView::FindNext(const QString& text) {
    // toLatin1 puts a substitute, usually "?", for a character it cannot hold, so a search for
    // "€5" would find "?5". Turning the bytes back and comparing them with the text tells such a
    // needle, and the model is then not asked at all.
    const std::string needle = text.toLatin1().toStdString();
    // A character outside Latin-1 cannot be in the report.
    const bool latin1 = QString::fromLatin1(needle.data(), static_cast<qsizetype>(needle.size())) == text;
    const bool found = latin1 && model_.FindNext(needle);
    findBar_->ShowNotFound(!found);
    if (found) ShowModel();
    return found;
}

void ReportView::Select(ReportViewModel::Position anchor, ReportViewModel::Position cursor) {
    model_.Select(anchor, cursor);
    ShowModel();
}

void ReportView::ScrollToShow(ReportViewModel::Position from, ReportViewModel::Position to) {
    // The start comes last so that it wins: when the part is larger than the view, showing its end
    // may push the start out of sight, and the second call brings it back.
    model_.EnsureVisible(to, false);
    model_.EnsureVisible(from, false);
    ShowModel();
}

void ReportView::UpdateMetrics() {
    // The width of a character may be a fraction. If 100 characters take 660.5 pixels, the cell is
    // 6.605 wide; rounded to 7, column 100 would lie 39.5 pixels too far right, and the cursor and
    // selection would drift away from the drawn text.
    const QFontMetricsF metrics(font());
    // Measured over a run of characters, as the line is laid out when drawn.
    model_.SetCharCell(metrics.horizontalAdvance(QString(100, QLatin1Char('M'))) / 100,
                       QFontMetrics(font()).lineSpacing());
    ascent_ = QFontMetrics(font()).ascent();
    UpdateScrollBars();
}

void ReportView::UpdateScrollBars() {
    // The model needs the new size before the ranges and page steps below are read from it.
    model_.SetViewSize(viewport()->width(), viewport()->height());
    // A smaller range makes Qt clamp the bar's value and call scrollContentsBy at once, and the
    // flag keeps the model from taking over that passing value. A bar that appears or goes can
    // also resize the viewport and bring this method in again through resizeEvent; the rollback
    // restores the former value, not false, so the flag stays set for the outer call.
    const QScopedValueRollback showing(showingModel_, true);
    verticalScrollBar()->setRange(0, static_cast<int>(model_.LastFirstLine()));
    verticalScrollBar()->setPageStep(static_cast<int>(model_.Rows()));
    verticalScrollBar()->setSingleStep(1);
    horizontalScrollBar()->setRange(0, model_.MaxLeft());
    horizontalScrollBar()->setPageStep(viewport()->width());
    horizontalScrollBar()->setSingleStep(model_.ColumnStep());
    ShowModel();
}

void ReportView::ShowModel() {
    const QScopedValueRollback showing(showingModel_, true);
    verticalScrollBar()->setValue(static_cast<int>(model_.FirstVisibleLine()));
    horizontalScrollBar()->setValue(model_.Left());
    // The bars cause a repaint only when their values change, but a new selection or cursor on the
    // same lines has to be drawn too.
    viewport()->update();
    TellScreenReader();
}

// A screen reader follows the selection and the cursor.
void ReportView::TellScreenReader() {
    // Without a listener the offsets need not be worked out. news_ then stays as it was, so the
    // next call with one compares against what was last told.
    if (!QAccessible::isActive()) return;
    const TextBoxNews::News news =
        news_.Update(model_.CharacterOffset(model_.Anchor()), model_.CharacterOffset(model_.Cursor()));
    if (news.kind == TextBoxNews::Kind::SelectionChanged) {
        QAccessibleTextSelectionEvent event(this, AccessibleOffset(news.selectionStart),
                                            AccessibleOffset(news.selectionEnd));
        // A selection made backwards, from anchor 20 to cursor 10, has its cursor at the start,
        // while the event by itself takes the end for it.
        event.setCursorPosition(AccessibleOffset(news.cursor));
        QAccessible::updateAccessibility(&event);
    } else if (news.kind == TextBoxNews::Kind::CaretMoved) {
        QAccessibleTextCursorEvent event(this, AccessibleOffset(news.cursor));
        QAccessible::updateAccessibility(&event);
    }
}

void ReportView::PlaceFindBar() {
    findBar_->adjustSize();
    // The bar is a child of the view, not of the viewport, so it is placed in the view's
    // coordinates. With a right edge at 400 and a bar 250 wide it goes to x = 146. In a view
    // narrower than the bar the left edge is kept, so that the text field stays in sight and the
    // right end is cut off.
    const QRect area = viewport()->geometry();
    findBar_->move(std::max(area.left(), area.right() - findBar_->width() - 4), area.top() + 4);
}

void ReportView::paintEvent(QPaintEvent*) {
    QPainter painter(viewport());
    // The range is half open: end is the line after the last one to draw.
    const auto [first, end] = model_.LinesInSight();
    for (std::size_t line = first; line < end; ++line) DrawLine(painter, line);
}

void ReportView::DrawLine(QPainter& painter, std::size_t line) const {
    const QPalette& colors = palette();
    const int top = model_.LineTop(line), lineHeight = model_.LineHeight();
    // The rule is drawn first so that any text on the same line lies over it.
    if (model_.Lines().IsPageBreak(line)) {
        painter.setPen(QPen(colors.color(QPalette::Mid), 1, Qt::DashLine));
        const int middle = top + lineHeight / 2;
        painter.drawLine(0, middle, viewport()->width(), middle);
    }
    const QString text = ReportLineText(model_.Lines().Line(line));
    const QPointF baseline(model_.ColumnX(0), top + ascent_);
    painter.setPen(colors.color(QPalette::Text));
    painter.drawText(baseline, text);

    // The line is drawn a second time in full, from the same baseline but clipped to the
    // selection. Drawing just the selected characters could shift them against the rest, since
    // their positions may be fractions of a pixel.
    if (const auto span = model_.SelectionOn(line)) {
        const QRectF selected(span->left, top, span->right - span->left, lineHeight);
        painter.fillRect(selected, colors.brush(QPalette::Highlight));
        painter.save();
        painter.setClipRect(selected);
        painter.setPen(colors.color(QPalette::HighlightedText));
        painter.drawText(baseline, text);
        painter.restore();
    }
    // Drawn last, so that the highlight does not cover the cursor. With a line height of 14 and a
    // top of 28 it runs from 28 to 41, and the next line begins at 42.
    if (hasFocus() && model_.Cursor().line == line) {
        painter.setPen(colors.color(QPalette::Text));
        const qreal x = model_.ColumnX(model_.Cursor().column);
        painter.drawLine(QPointF(x, top), QPointF(x, top + lineHeight - 1));
    }
}

void ReportView::resizeEvent(QResizeEvent* event) {
    QAbstractScrollArea::resizeEvent(event);
    UpdateScrollBars();
    PlaceFindBar();
}

void ReportView::changeEvent(QEvent* event) {
    QAbstractScrollArea::changeEvent(event);
    // The constructor's setFont can lead here before findBar_ is set, so UpdateMetrics must not
    // use the bar.
    if (event->type() == QEvent::FontChange) UpdateMetrics();
}

void ReportView::keyPressEvent(QKeyEvent* event) {
    // Each row pairs the key that moves the cursor with the one that extends the selection by the
    // same motion, so both take the same path through the model. StandardKey leaves the actual
    // keys to the platform.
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
        model_.Move(key.motion, select);
        ShowModel();
        return;
    }
    // The focus is in the text here, not in the bar, so hiding is enough and Closed is not needed
    // to bring the focus back.
    if (event->key() == Qt::Key_Escape && findBar_->isVisible()) {
        findBar_->hide();
        return;
    }
    QAbstractScrollArea::keyPressEvent(event);
}

void ReportView::mousePressEvent(QMouseEvent* event) {
    if (event->button() != Qt::LeftButton) return;
    const QPoint point = event->position().toPoint();
    model_.ClickAt(point.x(), point.y(), event->modifiers().testFlag(Qt::ShiftModifier));
    ShowModel();
    dragging_ = true;
    dragPoint_ = point;
    // A mouse held still outside the view sends no move events, so a tick every 50 ms repeats the
    // drag in their place until the button is released.
    autoScroll_.start(50, this);
}

void ReportView::mouseMoveEvent(QMouseEvent* event) {
    if (!dragging_) return;
    dragPoint_ = event->position().toPoint();
    model_.DragTo(dragPoint_.x(), dragPoint_.y());
    ShowModel();
}

void ReportView::mouseReleaseEvent(QMouseEvent* event) {
    if (event->button() != Qt::LeftButton) return;
    dragging_ = false;
    autoScroll_.stop();
}

void ReportView::mouseDoubleClickEvent(QMouseEvent* event) {
    // A double click does not set dragging_, so moving the mouse before the button is released
    // leaves the word selected.
    if (event->button() != Qt::LeftButton) return;
    const QPoint point = event->position().toPoint();
    model_.SelectWordAt(point.x(), point.y());
    ShowModel();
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
    // Inside the viewport the move events do the work, and a tick has nothing to add.
    if (!dragging_ || viewport()->rect().contains(dragPoint_)) return;
    model_.DragTo(dragPoint_.x(), dragPoint_.y());
    ShowModel();
}

void ReportView::focusInEvent(QFocusEvent* event) {
    QAbstractScrollArea::focusInEvent(event);
    // DrawLine shows the cursor only while the view has the focus, so gaining or losing it needs a
    // repaint.
    viewport()->update();
}

void ReportView::focusOutEvent(QFocusEvent* event) {
    QAbstractScrollArea::focusOutEvent(event);
    viewport()->update();
}

// The user scrolled: the model follows the bars.
void ReportView::scrollContentsBy(int, int) {
    // ShowModel sets the vertical bar first, which calls this method while the horizontal bar
    // still has its old value. Reading both bars then would put the old left edge back into the
    // model.
    if (!showingModel_) {
        model_.ScrollTo(static_cast<std::size_t>(verticalScrollBar()->value()));
        model_.ScrollLeftTo(horizontalScrollBar()->value());
    }
    viewport()->update();
}

}  // namespace qv::ui
