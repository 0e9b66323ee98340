#include "ui/help.h"

#include <QVariant>
#include <QWidget>

namespace qv::ui {

static constexpr const char* ContextProperty = "helpContext";

void SetHelpContext(QWidget* widget, int context) {
    widget->setProperty(ContextProperty, context);
}

int HelpContextOf(const QWidget* widget) {
    for (; widget != nullptr; widget = widget->parentWidget()) {
        const QVariant context = widget->property(ContextProperty);
        if (context.isValid()) return context.toInt();
    }
    return HelpContext::MainWindow;
}

void ShowHelp(int) {}

}  // namespace qv::ui
