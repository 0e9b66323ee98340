// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: the Quorvel developers

#pragma once

#include <cstddef>
#include <string>

#include <QAbstractScrollArea>
#include <QBasicTimer>

#include "view/report_view_model.h"
#include "view/text_box_news.h"

namespace qv::ui {

class ReportFindBar;

// A read-only view of a report that draws only the lines in sight, straight
// from the report text: a report of millions of lines opens at once and is
// never copied. A page break shows as a thin rule. The user scrolls with the
// bars, the wheel and the keys, selects with the mouse or Shift and the keys,
// copies (Ctrl+C), selects all (Ctrl+A) and finds text (Ctrl+F, F3). Where the
// cursor, the selection and the lines in sight are is the model's
// (ReportViewModel); the view draws it and forwards the input. A screen reader
// reads it as a read-only text box (ReportViewAccessible).
class ReportView : public QAbstractScrollArea {
    Q_OBJECT

public:
    explicit ReportView(QWidget* parent = nullptr);

    // Shows the text from its first line, nothing selected; nullptr shows
    // nothing. The view keeps the pointer: the text must stay unchanged while
    // the view shows it.
    void SetReport(const std::string* text);

    std::size_t LineCount() const { return model_.Lines().Count(); }
    std::size_t FirstVisibleLine() const { return model_.FirstVisibleLine(); }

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

    // What the view shows, read by its accessible interface.
    const ReportViewModel& Model() const { return model_; }

    // A screen reader's requests: a selection from the anchor to the cursor
    // (nothing selected when they are one place), the cursor brought into
    // sight; and scrolling the least to show a part of the text, its start first.
    void Select(ReportViewModel::Position anchor, ReportViewModel::Position cursor);
    void ScrollToShow(ReportViewModel::Position from, ReportViewModel::Position to);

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
    void UpdateMetrics();
    void UpdateScrollBars();
    // The scroll bars and the text after the model changed.
    void ShowModel();
    void TellScreenReader();
    void PlaceFindBar();
    void DrawLine(QPainter& painter, std::size_t line) const;

    ReportViewModel model_;
    bool showingModel_ = false;  // the scroll bars are being set from the model
    int ascent_ = 0;
    bool dragging_ = false;
    QPoint dragPoint_;
    QBasicTimer autoScroll_;
    ReportFindBar* findBar_;
    TextBoxNews news_;  // what a screen reader was told of the cursor and the selection
};

}  // namespace qv::ui
