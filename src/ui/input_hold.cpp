// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: the Quorvel developers

#include "ui/input_hold.h"

#include <QAction>
#include <QWidget>

namespace qv::ui {

// Disables the given controls for the lifetime of the object and records just those it changed, so
// that the destructor enables these alone. Null entries are skipped, and a control listed twice is
// recorded once.
InputHold::InputHold(const std::vector<QWidget*>& widgets, const QList<QAction*>& actions) {
    for (QWidget* widget : widgets)
        if (widget != nullptr && widget->isEnabled()) {
            widget->setEnabled(false);
            widgets_.emplace_back(widget);
        }
    for (QAction* action : actions)
        if (action != nullptr && action->isEnabled()) {
            action->setEnabled(false);
            actions_.emplace_back(action);
        }
}

InputHold::~InputHold() {
    // A pointer is null here if its object was deleted during the hold.
    for (const QPointer<QAction>& action : actions_)
        if (action) action->setEnabled(true);
    for (const QPointer<QWidget>& widget : widgets_)
        if (widget) widget->setEnabled(true);
}

}  // namespace qv::ui
