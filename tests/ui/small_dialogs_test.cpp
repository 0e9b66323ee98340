// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: the Quorvel developers

#include <gtest/gtest.h>

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include "input/prefixes.h"
#include "ui/file_type_dialog.h"
#include "ui/find_control.h"
#include "ui/prefix_dialog.h"
#include "ui/scripted_prompts.h"

namespace qv {
namespace {

using test::Child;

TEST(FileTypeDialog, AnswersEachFileWithTheButtonPressedAndSkipForTheCloseBox) {
    ui::FileTypeDialog dialog;
    test::ScriptedPrompts prompts;
    struct Case {
        const char* button;  // null: the close box
        FileKind kind;
    } const cases[] = {{"btnSource", FileKind::Source}, {"btnTarget", FileKind::Target},
                       {"btnSkip", FileKind::Skip}, {nullptr, FileKind::Skip}};
    for (const auto& c : cases) {
        QString shownName;
        prompts.Dialog = [&](QDialog& d) {
            shownName = Child<QLabel>(d, "lblInFile")->text();
            if (c.button) Child<QPushButton>(d, c.button)->click();
            else d.close();
        };
        EXPECT_EQ(dialog.Ask(prompts, std::string("/data/job ") + (c.button ? c.button : "x") + ".csv"), c.kind);
        EXPECT_EQ(shownName, QString("/data/job ") + (c.button ? c.button : "x") + ".csv");
    }
    EXPECT_EQ(dialog.windowTitle(), "Quorvel - Input File Type");
}

TEST(PrefixDialog, ChosenItemsJoinTheBoxWithCommasAndContinueHandsItBack) {
    ui::PrefixDialog dialog;
    test::ScriptedPrompts prompts;
    prompts.Dialog = [](QDialog& d) {
        auto* box = Child<QLineEdit>(d, "txtSkip");
        auto* list = Child<QComboBox>(d, "PrefixList");
        EXPECT_EQ(list->currentText(), "Select");
        ASSERT_EQ(list->count(), 2);
        box->setText("a");
        emit list->activated(1);  // B
        emit list->activated(1);  // B again
        Child<QPushButton>(d, "btnContinue")->click();
    };
    const auto answer = dialog.Ask(prompts, "/data/p.csv", {"A", "B"});
    ASSERT_TRUE(answer.has_value());
    EXPECT_EQ(*answer, "a,B,B");
    EXPECT_EQ(ParseDiscardPrefixes(*answer), (std::vector<std::string>{"A", "B", "B"}));

    // Keep All, and the close box, keep the prefixes; the box starts empty again.
    for (const char* button : {"btnCancel", static_cast<const char*>(nullptr)}) {
        prompts.Dialog = [button](QDialog& d) {
            EXPECT_TRUE(Child<QLineEdit>(d, "txtSkip")->text().isEmpty());
            Child<QLineEdit>(d, "txtSkip")->setText("Q");
            if (button) Child<QPushButton>(d, button)->click();
            else d.close();
        };
        EXPECT_FALSE(dialog.Ask(prompts, "/data/q.csv", {"Q"}).has_value());
    }
}

}  // namespace
}  // namespace qv
