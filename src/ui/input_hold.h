// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: the Quorvel developers

#pragma once

#include <vector>

#include <QList>
#include <QPointer>

class QAction;
class QWidget;

namespace qv::ui {

// Controls and menu items made unusable for a while, then given back the
// enabled states they had. Disabled, they take no press from any source:
// mouse, keyboard, shortcuts or the accessibility bus, which modality alone
// does not stop. Those already disabled stay as they are.
class InputHold {
public:
    InputHold(const std::vector<QWidget*>& widgets, const QList<QAction*>& actions);
    ~InputHold();
    InputHold(const InputHold&) = delete;
    InputHold& operator=(const InputHold&) = delete;

private:
    std::vector<QPointer<QWidget>> widgets_;
    std::vector<QPointer<QAction>> actions_;
};

}  // namespace qv::ui
