// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: the Quorvel developers

// Esc in the main window presses Exit, except that with a drop-down list open
// it closes the list only.
#include <QComboBox>
#include <QKeyEvent>

#include "ui/main_window_fixture.h"

namespace qv {
namespace {

class MainWindowEscape : public test::MainWindowTest {
protected:
    // Esc pressed where the keyboard is: the open list, else the widget with the focus.
    static void PressEscape(QWidget* fallback) {
        QWidget* target = QApplication::activePopupWidget();
        if (target == nullptr) target = QApplication::focusWidget();
        if (target == nullptr) target = fallback;
        if (QWidget* focus = target->focusWidget()) target = focus;
        QKeyEvent press(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
        QApplication::sendEvent(target, &press);
        QKeyEvent release(QEvent::KeyRelease, Qt::Key_Escape, Qt::NoModifier);
        QApplication::sendEvent(target, &release);
        QApplication::processEvents();
    }

    void ShowWithFilesLoaded() {
        Start();
        window->show();
        window->activateWindow();
        QApplication::processEvents();
        AddThroughDialog("btnAddOld", File("source.csv", test::SourceText));
        AddThroughDialog("btnAddNew", File("target.csv", test::TargetText));
    }
};

TEST_F(MainWindowEscape, EscWithADropDownListOpenClosesTheListOnly) {
    ShowWithFilesLoaded();
    for (const char* name : {"oldSysFiles", "newSysFiles"}) {
        auto* list = Child<QComboBox>(name);
        list->setFocus();
        list->showPopup();
        QApplication::processEvents();
        ASSERT_NE(QApplication::activePopupWidget(), nullptr) << name;
        PressEscape(list);
        EXPECT_EQ(QApplication::activePopupWidget(), nullptr) << name;
        EXPECT_TRUE(window->isVisible()) << name;
    }
    // The list closed, Esc keeps its meaning: Exit.
    PressEscape(Child<QComboBox>("oldSysFiles"));
    EXPECT_FALSE(window->isVisible());
}

TEST_F(MainWindowEscape, EscElsewherePressesExit) {
    const char* const places[] = {"btnAddOld", "rFileName", "chkDoSort", "btnIgnore", "oldSysFiles"};
    for (const char* place : places) {
        ShowWithFilesLoaded();
        Child<QWidget>(place)->setFocus();
        QApplication::processEvents();
        PressEscape(Child<QWidget>(place));
        EXPECT_FALSE(window->isVisible()) << place;
    }
}

}  // namespace
}  // namespace qv
