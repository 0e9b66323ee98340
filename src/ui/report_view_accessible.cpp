// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: the Quorvel developers

#include "ui/report_view_accessible.h"

#include <algorithm>
#include <climits>
#include <cmath>
#include <functional>
#include <string_view>

#include "ui/report_text.h"
#include "ui/report_view.h"

namespace qv::ui {

using Position = ReportViewModel::Position;

// Presents a ReportView to a screen reader as a read-only text box of many lines. Install
// registers MakeInterface, through which Qt gets a ReportViewAccessible for a view. Its methods
// read the view's model at each call, translating between Qt's int offsets and the model's lines
// and columns; requests to select or scroll go through the view, so that the screen follows. Text
// boundaries are left to Qt's own rules, applied to a TextExcerpt around the offset. Offsets too
// large for an int are capped at INT_MAX here, so that they do not turn negative.
int AccessibleOffset(std::size_t offset) {
    return static_cast<int>(std::min<std::size_t>(offset, INT_MAX));
}

// An offset asked for: a negative one is the start.
static std::size_t FromInt(int offset) {
    // The cast has to follow max: -1 cast first would become the largest size_t, far past the end
    // instead of the start.
    return static_cast<std::size_t>(std::max(0, offset));
}

static QAccessibleInterface* MakeInterface(const QString& className, QObject* object) {
    auto* view = qobject_cast<ReportView*>(object);
    // Qt asks with the object's own class name and then with those of its base classes. A null
    // answer lets it go on to other factories, so a class derived from ReportView can have an
    // interface of its own. The interface returned belongs to Qt.
    if (!view || className != QLatin1String(ReportView::staticMetaObject.className())) return nullptr;
    return new ReportViewAccessible(view);
}

void ReportViewAccessible::Install() {
    // The comma gives the void call a value, so that it can initialise a static: the factory is
    // registered once, however many views are made.
    static const bool installed = (QAccessible::installFactory(MakeInterface), true);
    (void)installed;
}

ReportViewAccessible::ReportViewAccessible(ReportView* view) : QAccessibleWidget(view, QAccessible::EditableText) {}

ReportView* ReportViewAccessible::View() const {
    return static_cast<ReportView*>(widget());
}

void* ReportViewAccessible::interface_cast(QAccessible::InterfaceType type) {
    // Qt finds the text methods only through this call. The explicit cast matters because the
    // result is a void*: the text interface is a second base class, and its address may differ
    // from this.
    if (type == QAccessible::TextInterface) return static_cast<QAccessibleTextInterface*>(this);
    return QAccessibleWidget::interface_cast(type);
}

QAccessible::State ReportViewAccessible::state() const {
    QAccessible::State state = QAccessibleWidget::state();
    state.readOnly = true;
    state.multiLine = true;
    state.selectableText = true;
    return state;
}

// The offsets come in text order even when the selection was made backwards: anchor 20 and cursor
// 10 give 10 and 20. Without a selection, or for an index other than 0, both are 0.
void ReportViewAccessible::selection(int selectionIndex, int* startOffset, int* endOffset) const {
    const ReportViewModel& model = View()->Model();
    *startOffset = *endOffset = 0;
    if (selectionIndex != 0 || !model.HasSelection()) return;
    *startOffset = AccessibleOffset(model.CharacterOffset(std::min(model.Anchor(), model.Cursor())));
    *endOffset = AccessibleOffset(model.CharacterOffset(std::max(model.Anchor(), model.Cursor())));
}

int ReportViewAccessible::selectionCount() const {
    return View()->Model().HasSelection() ? 1 : 0;
}

// The view holds one selection: another one takes its place.
void ReportViewAccessible::addSelection(int startOffset, int endOffset) {
    setSelection(0, startOffset, endOffset);
}

void ReportViewAccessible::removeSelection(int selectionIndex) {
    if (selectionIndex != 0) return;
    // Selecting from the cursor to itself drops the selection and leaves the cursor where it is.
    const Position cursor = View()->Model().Cursor();
    View()->Select(cursor, cursor);
}

void ReportViewAccessible::setSelection(int selectionIndex, int startOffset, int endOffset) {
    if (selectionIndex != 0) return;
    const ReportViewModel& model = View()->Model();
    // The start becomes the anchor and the end the cursor, so an end before the start gives a
    // backward selection.
    View()->Select(model.PositionOfCharacter(FromInt(startOffset)), model.PositionOfCharacter(FromInt(endOffset)));
}

int ReportViewAccessible::cursorPosition() const {
    const ReportViewModel& model = View()->Model();
    return AccessibleOffset(model.CharacterOffset(model.Cursor()));
}

void ReportViewAccessible::setCursorPosition(int position) {
    const Position place = View()->Model().PositionOfCharacter(FromInt(position));
    View()->Select(place, place);
}

// An end of -1 is the end of the text.
QString ReportViewAccessible::text(int startOffset, int endOffset) const {
    const ReportViewModel& model = View()->Model();
    const std::size_t end = endOffset < 0 ? model.CharacterCount() : static_cast<std::size_t>(endOffset);
    // Only the characters asked for are converted. Each byte becomes one character, control
    // characters included, so offsets into the result agree with the model's.
    return ReportLinesText(model.Characters(FromInt(startOffset), end));
}

int ReportViewAccessible::characterCount() const {
    return AccessibleOffset(View()->Model().CharacterCount());
}

namespace {

// Some lines of the text for Qt's rules of text boundaries (characters,
// words, sentences, lines), which read all of the text they are given: a
// report may hold millions of lines.
class TextExcerpt : public QAccessibleTextInterface {
public:
    explicit TextExcerpt(QString text) : text_(std::move(text)) {}
    // Qt's default boundary methods work from text and characterCount alone. The other members are
    // here because the interface demands them, and they give fixed answers.
    void selection(int, int* startOffset, int* endOffset) const override { *startOffset = *endOffset = 0; }
    int selectionCount() const override { return 0; }
    void addSelection(int, int) override {}
    void removeSelection(int) override {}
    void setSelection(int, int, int) override {}
    int cursorPosition() const override { return 0; }
    void setCursorPosition(int) override {}
    QString text(int startOffset, int endOffset) const override {
        // mid takes a length, not an end.
        return text_.mid(startOffset, endOffset - startOffset);
    }
    int characterCount() const override { return static_cast<int>(text_.size()); }
    QRect characterRect(int) const override { return {}; }
    int offsetAtPoint(const QPoint&) const override { return -1; }
    void scrollToSubstring(int, int) override {}
    QString attributes(int, int*, int*) const override { return {}; }

private:
    QString text_;
};

using BoundaryRule = std::function<QString(const QAccessibleTextInterface&, int offset, int* startOffset,
                                           int* endOffset)>;

bool HoldsWord(std::string_view line) {
    // Where char is signed, a Latin-1 letter such as 0xE9 is negative and would count as blank
    // without the cast.
    return std::any_of(line.begin(), line.end(), [](char c) { return static_cast<unsigned char>(c) > ' '; });
}

// Applies a boundary rule to the line of the offset (an offset of -1 is the
// end of the text) and the lines on either side of it as far as the nearest
// line with a word on it, and gives the offsets found in the whole text.
QString NearOffset(const ReportViewModel& model, int offset, int* startOffset, int* endOffset,
                   const BoundaryRule& rule) {
    const ReportLines& lines = model.Lines();
    const std::size_t at = offset < 0 ? model.CharacterCount() : std::min(FromInt(offset), model.CharacterCount());
    const std::size_t line = lines.LineOfCharacter(at);
    std::size_t first = line, last = line;
    while (first > 0 && !HoldsWord(lines.Line(--first))) {}
    while (last + 1 < lines.Count() && !HoldsWord(lines.Line(++last))) {}
    const std::size_t from = lines.CharacterStart(first);
    // The start of the following line is used as the end, so the last line keeps its line end,
    // which the line rules need.
    const std::size_t to = last + 1 < lines.Count() ? lines.CharacterStart(last + 1) : model.CharacterCount();
    const TextExcerpt excerpt(ReportLinesText(model.Characters(from, to)));
    // The rule counts from the start of the excerpt. For offset 500 in an excerpt from 480 it is
    // asked about 20, and a word found at 18 to 23 is given back as 498 to 503.
    const QString found = rule(excerpt, AccessibleOffset(at - from), startOffset, endOffset);
    // A start of -1 means that nothing was found, and it must not be shifted into a valid offset.
    if (*startOffset >= 0) {
        *startOffset += AccessibleOffset(from);
        *endOffset += AccessibleOffset(from);
    }
    return found;
}

}  // namespace

QString ReportViewAccessible::textBeforeOffset(int offset, QAccessible::TextBoundaryType boundaryType,
                                               int* startOffset, int* endOffset) const {
    // The excerpt keeps Qt's default textBeforeOffset, so the call inside the rule does not come
    // back to this method.
    return NearOffset(View()->Model(), offset, startOffset, endOffset,
                      [boundaryType](const QAccessibleTextInterface& excerpt, int at, int* start, int* end) {
                          return excerpt.textBeforeOffset(at, boundaryType, start, end);
                      });
}

QString ReportViewAccessible::textAfterOffset(int offset, QAccessible::TextBoundaryType boundaryType,
                                              int* startOffset, int* endOffset) const {
    return NearOffset(View()->Model(), offset, startOffset, endOffset,
                      [boundaryType](const QAccessibleTextInterface& excerpt, int at, int* start, int* end) {
                          return excerpt.textAfterOffset(at, boundaryType, start, end);
                      });
}

// With no boundary, the whole text.
QString ReportViewAccessible::textAtOffset(int offset, QAccessible::TextBoundaryType boundaryType, int* startOffset,
                                           int* endOffset) const {
    // Answered before NearOffset, whose excerpt would pass a few lines off as the whole text.
    if (boundaryType == QAccessible::NoBoundary) {
        *startOffset = 0;
        *endOffset = characterCount();
        return text(0, *endOffset);
    }
    return NearOffset(View()->Model(), offset, startOffset, endOffset,
                      [boundaryType](const QAccessibleTextInterface& excerpt, int at, int* start, int* end) {
                          return excerpt.textAtOffset(at, boundaryType, start, end);
                      });
}

// The cell of a character in sight, in screen coordinates; nothing for one out of sight.
QRect ReportViewAccessible::characterRect(int offset) const {
    const ReportViewModel& model = View()->Model();
    const Position place = model.PositionOfCharacter(FromInt(offset));
    const auto [first, end] = model.LinesInSight();
    if (place.line < first || place.line >= end) return {};
    // The cell may begin and end between pixels, while a QRect has whole ones: a left edge of 13.2
    // and a width of 6.6 become 13 and 7.
    const QPoint topLeft(static_cast<int>(std::floor(model.ColumnX(place.column))), model.LineTop(place.line));
    const QSize size(static_cast<int>(std::ceil(model.CharWidth())), model.LineHeight());
    // The model counts from the corner of the viewport, not of the view with its frame, so the
    // viewport does the mapping.
    return QRect(View()->viewport()->mapToGlobal(topLeft), size);
}

int ReportViewAccessible::offsetAtPoint(const QPoint& point) const {
    const QWidget* viewport = View()->viewport();
    const QPoint local = viewport->mapFromGlobal(point);
    // A point on a scroll bar or outside the view is over no character, so it gives -1 and not the
    // nearest one.
    if (!viewport->rect().contains(local)) return -1;
    const ReportViewModel& model = View()->Model();
    return AccessibleOffset(model.CharacterOffset(model.CharacterAt(local.x(), local.y())));
}

void ReportViewAccessible::scrollToSubstring(int startIndex, int endIndex) {
    const ReportViewModel& model = View()->Model();
    // This asks the view only to scroll, unlike setCursorPosition, which also moves the cursor and
    // drops the selection.
    View()->ScrollToShow(model.PositionOfCharacter(FromInt(startIndex)), model.PositionOfCharacter(FromInt(endIndex)));
}

// The report has one look throughout: no attributes, over all of the text.
QString ReportViewAccessible::attributes(int, int* startOffset, int* endOffset) const {
    *startOffset = 0;
    *endOffset = characterCount();
    return {};
}

}  // namespace qv::ui
