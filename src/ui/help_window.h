// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: the Quorvel developers

#pragma once

#include <QWidget>

class QTextBrowser;
class QUrl;

namespace qv::ui {

// The window of the program's help: the pages compiled into the program,
// with links between them, and Contents, Back and Forward buttons.
class HelpWindow : public QWidget {
    Q_OBJECT

public:
    explicit HelpWindow(QWidget* parent = nullptr);

    void ShowPage(const QUrl& page);

private:
    QTextBrowser* browser_;
};

}  // namespace qv::ui
