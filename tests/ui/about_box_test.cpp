// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: the Quorvel developers

#include <gtest/gtest.h>

#include <QApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>

#include "ui/about_box.h"
#include "ui/find_control.h"
#include "ui/scripted_prompts.h"

namespace qv {
namespace {

using test::Child;

// Tests the About box from outside, finding its controls by object name: one test reads the texts
// and icon of a box that is never shown, the other closes a shown box in three ways. For closing,
// the box goes to ScriptedPrompts, which calls the Dialog callback with it, and that callback
// plays the user. Each round builds its own box, so one way of closing cannot affect the next.
TEST(AboutBox, ShowsTheTitleVersionDescriptionAndSupport) {
    ui::AboutBox box;
    EXPECT_EQ(box.objectName(), "frmQvlAbout");
    EXPECT_EQ(box.windowTitle(), "About Quorvel");
    EXPECT_EQ(Child<QLabel>(box, "lblTitle")->text(), "Quorvel");
    EXPECT_EQ(Child<QLabel>(box, "lblVersion")->text(), "Version 1.1.2    October 29, 2013");
    EXPECT_FALSE(Child<QLabel>(box, "lblCopyright")->text().isEmpty());
    // The comparison is exact, trailing blanks included. The empty string in the middle is a blank
    // line, and the one at the end means that the text ends with a line break.
    EXPECT_EQ(Child<QPlainTextEdit>(box, "Text1")->toPlainText().split('\n'),
              QStringList({"Quorvel loads ASCII coordinate files containing at",
                           "least three common points in two coordinate systems",
                           "and applies a computed transformation to all others.", "",
                           "Quorvel supports Korvid 80-Column, Geopak ",
                           "Delimited, Comma Delimited, Geopak Print Points & ",
                           "Cogo Input, and SDMS Points File formats .", ""}));
    EXPECT_EQ(Child<QLabel>(box, "lblSupport")->text(), "User Support Information: ");
    for (const char* name : {"Label1", "Label2", "Label3"}) {
        const QString line = Child<QLabel>(box, name)->text();
        EXPECT_TRUE(line.contains("Quorvel")) << name;
        EXPECT_LE(line.size(), 60) << name;
    }
    EXPECT_TRUE(Child<QLabel>(box, "lblDisclaimer")->text().startsWith("Warning: ..."));
    EXPECT_FALSE(Child<QLabel>(box, "picIcon")->pixmap().isNull());
}

TEST(AboutBox, OkEnterAndEscCloseTheBox) {
    test::ScriptedPrompts prompts;
    const auto pressKey = [](Qt::Key key) {
        return [key](QDialog& d) {
            QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier);
            QApplication::sendEvent(&d, &press);
        };
    };
    // The keys go to the dialog itself, not to its button, so Return has to work without the
    // button having the focus.
    const std::function<void(QDialog&)> users[] = {
        [](QDialog& d) { Child<QPushButton>(d, "cmdOK")->click(); },
        pressKey(Qt::Key_Return),
        pressKey(Qt::Key_Escape),
    };
    for (const auto& user : users) {
        ui::AboutBox box;
        bool closedByUser = false;
        // Visibility is read inside the callback, right after the user's action, so whatever Exec
        // does with the box afterwards cannot count as the user closing it.
        prompts.Dialog = [&](QDialog& d) {
            user(d);
            closedByUser = !d.isVisible();
        };
        prompts.Exec(box);
        EXPECT_TRUE(closedByUser);
    }
    EXPECT_EQ(prompts.DialogsShown, std::vector<QString>(3, "frmQvlAbout"));
}

}  // namespace
}  // namespace qv
