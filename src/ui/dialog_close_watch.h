// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: the Quorvel developers

#pragma once

#include <functional>

#include <QObject>

namespace qv::ui {

// Calls back each time a dialog window of the program closes (is hidden by
// the program, not minimised), modal or not, message boxes and file dialogs
// included: the moment a window manager would activate the window below it.
class DialogCloseWatch : public QObject {
public:
    explicit DialogCloseWatch(std::function<void()> closed);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    std::function<void()> closed_;
};

}  // namespace qv::ui
