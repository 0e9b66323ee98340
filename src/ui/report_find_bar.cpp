// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: the Quorvel developers

#include "ui/report_find_bar.h"

#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace qv::ui {

// Lets the user type a text and ask for its next occurrence, but does not search itself: the
// button and Enter both emit FindNextRequested with the text as typed, and the owner reports a
// miss through ShowNotFound. Editing the text clears the note, which spoke of the earlier text.
// The bar starts hidden; Open shows it, and Escape hides it and emits Closed so that the owner can
// take the focus back.
static constexpr const char* NotFound = "Not found";

ReportFindBar::ReportFindBar(QWidget* parent) : QFrame(parent) {
    setObjectName("findBar");
    setFrameStyle(QFrame::StyledPanel | QFrame::Raised);
    setAutoFillBackground(true);

    text_ = new QLineEdit(this);
    text_->setObjectName("txtFind");
    text_->setPlaceholderText("Find");
    text_->setMinimumWidth(140);

    auto* next = new QPushButton("Next", this);
    next->setObjectName("btnFindNext");
    // In a dialog, Enter also clicks an auto-default button, so one key press could search twice.
    next->setAutoDefault(false);

    // The note keeps its room when empty, so that the bar keeps its size.
    notFound_ = new QLabel(this);
    notFound_->setObjectName("lblNotFound");
    notFound_->setMinimumWidth(notFound_->fontMetrics().horizontalAdvance(NotFound));

    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(4, 3, 4, 3);
    layout->setSpacing(4);
    layout->addWidget(text_);
    layout->addWidget(next);
    layout->addWidget(notFound_);

    const auto requestNext = [this] { emit FindNextRequested(text_->text()); };
    connect(next, &QPushButton::clicked, this, requestNext);
    connect(text_, &QLineEdit::returnPressed, this, requestNext);
    connect(text_, &QLineEdit::textChanged, this, [this] { ShowNotFound(false); });
    hide();
}

QString ReportFindBar::Text() const {
    return text_->text();
}

void ReportFindBar::Open() {
    show();
    raise();
    text_->setFocus();
    text_->selectAll();
}

void ReportFindBar::ShowNotFound(bool notFound) {
    notFound_->setText(notFound ? QString(NotFound) : QString());
}

void ReportFindBar::keyPressEvent(QKeyEvent* event) {
    // The line edit leaves Escape unhandled, so it arrives here at its parent.
    if (event->key() != Qt::Key_Escape) {
        QFrame::keyPressEvent(event);
        return;
    }
    hide();
    emit Closed();
}

}  // namespace qv::ui
