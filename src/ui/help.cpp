// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: the Quorvel developers

#include "ui/help.h"

#include <QApplication>
#include <QKeyEvent>
#include <QPointer>
#include <QUrl>
#include <QVariant>
#include <QWidget>

#include "ui/help_window.h"

namespace qv::ui {
namespace {

// Opens the help page that belongs to the place where F1 is pressed. A filter on the application
// catches the key, climbs from the widget through its parents to the nearest context number, kept
// as a dynamic property, and turns that number into a page address. One shared window shows the
// page and is created again after it has been closed.
constexpr const char* ContextProperty = "helpContext";

// Opens the help for F1 pressed in a widget of the program.
class HelpKey : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() != QEvent::KeyPress || static_cast<QKeyEvent*>(event)->key() != Qt::Key_F1) return false;
        // The key passes this filter first for the native window object, which is no widget; false
        // lets it travel on to the focused widget.
        const auto* widget = qobject_cast<QWidget*>(watched);
        if (widget == nullptr || qobject_cast<HelpWindow*>(widget->window()) != nullptr) return false;
        ShowHelp(HelpContextOf(widget));
        return true;
    }
};

}  // namespace

void SetHelpContext(QWidget* widget, int context) {
    widget->setProperty(ContextProperty, context);
}

int HelpContextOf(const QWidget* widget) {
    for (; widget != nullptr; widget = widget->parentWidget()) {
        const QVariant context = widget->property(ContextProperty);
        // An unset property is invalid, so a context of 0 would still count as set. The climb
        // crosses windows: a dialog without a context takes its parent's.
        if (context.isValid()) return context.toInt();
    }
    return HelpContext::MainWindow;
}

QUrl HelpPageOf(int context) {
    const char* page = "main.html";
    switch (context) {
        case HelpContext::AboutBox: page = "about.html"; break;
        case HelpContext::PrefixDialog: page = "prefixes.html"; break;
        case HelpContext::HeaderDialog: page = "header.html"; break;
        case HelpContext::ReportFileBox: page = "report.html"; break;
        case HelpContext::ExportFrame: page = "export.html"; break;
        case HelpContext::FileTypeDialog: page = "files.html"; break;
        case HelpContext::TransformDialog: page = "transform.html"; break;
        case HelpContext::ReportWindow: page = "report.html"; break;
    }
    return QUrl(QString("qrc:/quorvel/help/") + page);
}

void ShowHelp(int context) {
    // Becomes null when the closed window deletes itself.
    static QPointer<HelpWindow> window;
    // A window outside a running modal dialog would take no input until the dialog closes.
    QWidget* const modal = QApplication::activeModalWidget();
    if (window == nullptr) window = new HelpWindow(modal);
    else if (window->parentWidget() != modal) window->setParent(modal, window->windowFlags());
    window->ShowPage(HelpPageOf(context));
    // Needed for an open window too, since setParent hides it.
    window->show();
    window->raise();
    window->activateWindow();
}

void InstallHelpKey(QApplication& app) {
    app.installEventFilter(new HelpKey(&app));
}

}  // namespace qv::ui
