// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: the Quorvel developers

#pragma once

#include <QFrame>

class QLabel;
class QLineEdit;

namespace qv::ui {

// The small find bar of the report view: the text to find, Next, and a note
// when the text is not in the report. Enter finds the next occurrence, Escape
// closes the bar.
class ReportFindBar : public QFrame {
    Q_OBJECT

public:
    explicit ReportFindBar(QWidget* parent = nullptr);

    QString Text() const;

    // Shows the bar with its text selected, ready for typing.
    void Open();

    void ShowNotFound(bool notFound);

signals:
    void FindNextRequested(const QString& text);
    void Closed();

protected:
    void keyPressEvent(QKeyEvent* event) override;

private:
    QLineEdit* text_;
    QLabel* notFound_;
};

}  // namespace qv::ui
