// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: the Quorvel developers

#include "ui/dialog_close_watch.h"

#include <QCoreApplication>
#include <QDialog>
#include <QEvent>

namespace qv::ui {

// Filters the events of the whole application, which must already exist, and calls closed_ when a
// dialog window gets a hide event from within the program; the event itself is passed on, not
// swallowed.
DialogCloseWatch::DialogCloseWatch(std::function<void()> closed) : closed_(std::move(closed)) {
    QCoreApplication::instance()->installEventFilter(this);
}

bool DialogCloseWatch::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::Hide && !event->spontaneous())
        if (const auto* dialog = qobject_cast<QDialog*>(watched); dialog != nullptr && dialog->isWindow()) closed_();
    return QObject::eventFilter(watched, event);
}

}  // namespace qv::ui
