// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: the Quorvel developers

#include <gtest/gtest.h>

#include <optional>

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

#include "input/prefixes.h"
#include "ui/file_type_dialog.h"
#include "ui/find_control.h"
#include "ui/prefix_dialog.h"
#include "ui/scripted_prompts.h"

namespace qv {
namespace {

using test::Child;

// One dialog object is asked four times, so each answer must come from that round's click alone.
// Exec sets the result to Rejected before the script runs, so closing the dialog leaves Rejected
// behind, and that must come back as Skip.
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
        // The script captures this round's locals by reference, so it is set anew in each round
        // and must not run once the round is over.
        prompts.Dialog = [&](QDialog& d) {
            shownName = Child<QLabel>(d, "lblInFile")->text();
            if (c.button) Child<QPushButton>(d, c.button)->click();
            else d.close();
        };
        std::optional<bool> noCommaFile;
        EXPECT_EQ(dialog.Ask(prompts, std::string("/data/job ") + (c.button ? c.button : "x") + ".csv", noCommaFile),
                  c.kind);
        EXPECT_EQ(shownName, QString("/data/job ") + (c.button ? c.button : "x") + ".csv");
        // An order that goes in empty has to come back empty: there is nothing to ask for a file
        // without one.
        EXPECT_FALSE(noCommaFile.has_value());
    }
    EXPECT_EQ(dialog.windowTitle(), "Quorvel - Input File Type");
}

// The order row shows for comma files only, proposes the order given and
// hands back the one chosen; the buttons move below it and back.
TEST(FileTypeDialog, AsksTheOrderOfACommaFileOnly) {
    ui::FileTypeDialog dialog;
    test::ScriptedPrompts prompts;
    struct Case {
        std::optional<bool> proposed;
        const char* option;  // the option button clicked, or null
        std::optional<bool> chosen;
    } const cases[] = {{false, nullptr, false}, {true, nullptr, true}, {false, "btnCommaNE", true},
                       {true, "btnCommaEN", false}, {std::nullopt, nullptr, std::nullopt}};
    // True stands for northing first. The case {false, "btnCommaNE", true} opens with that option
    // unchecked, clicks it and must hand back true; without a click the proposal itself comes
    // back.
    for (const Case& c : cases) {
        bool rowShown = false, northingFirstShown = false;
        int buttonTop = 0, height = 0;
        prompts.Dialog = [&](QDialog& d) {
            // The proposal is read before the option is clicked, and the positions before
            // btnTarget answers the dialog. isHidden tells whether the row itself was hidden,
            // whatever its parent's state.
            rowShown = !Child<QWidget>(d, "btnCommaNE")->isHidden();
            northingFirstShown = Child<QRadioButton>(d, "btnCommaNE")->isChecked();
            if (c.option) Child<QRadioButton>(d, c.option)->click();
            buttonTop = Child<QWidget>(d, "btnSource")->y();
            height = d.height();
            Child<QPushButton>(d, "btnTarget")->click();
        };
        std::optional<bool> order = c.proposed;
        EXPECT_EQ(dialog.Ask(prompts, "/data/job.csv", order), FileKind::Target);
        EXPECT_EQ(order, c.chosen);
        EXPECT_EQ(rowShown, c.proposed.has_value());
        // An empty proposal has no value to compare, and reading one would be undefined behaviour.
        if (c.proposed) {
            EXPECT_EQ(northingFirstShown, *c.proposed);
        }
        // 1200 twips, or 1620 below the row; 1860 twips high, or 2280.
        EXPECT_EQ(buttonTop, c.proposed ? 108 : 80);
        // Fifteen twips make a pixel: 1860 / 15 = 124 and 2280 / 15 = 152, so the row adds 28
        // pixels to the height as it does to the buttons' position.
        EXPECT_EQ(height, c.proposed ? 152 : 124);
    }
}

TEST(PrefixDialog, ChosenItemsJoinTheBoxWithCommasAndContinueHandsItBack) {
    ui::PrefixDialog dialog;
    test::ScriptedPrompts prompts;
    prompts.Dialog = [](QDialog& d) {
        auto* box = Child<QLineEdit>(d, "txtSkip");
        auto* list = Child<QComboBox>(d, "PrefixList");
        EXPECT_EQ(list->currentText(), "Select");
        // Two items for two prefixes: "Select" is shown without being an item, so index 1 is B.
        ASSERT_EQ(list->count(), 2);
        box->setText("a");
        // QComboBox emits activated for a user's choice and not for setCurrentIndex, so the test
        // emits it itself.
        emit list->activated(1);  // B
        emit list->activated(1);  // B again
        Child<QPushButton>(d, "btnContinue")->click();
    };
    const auto answer = dialog.Ask(prompts, "/data/p.csv", {"A", "B"});
    ASSERT_TRUE(answer.has_value());
    EXPECT_EQ(*answer, "a,B,B");
    // The box keeps the text as typed, duplicates included; it is the parser that turns "a" into
    // "A", and it keeps both Bs.
    EXPECT_EQ(ParseDiscardPrefixes(*answer), (std::vector<std::string>{"A", "B", "B"}));

    // Keep All, and the close box, keep the prefixes; the box starts empty again.
    for (const char* button : {"btnCancel", static_cast<const char*>(nullptr)}) {
        // Both rounds leave a Q in the box, so the second round's check for an empty box shows
        // that it is cleared between showings, and the missing answer shows that the Q was
        // dropped.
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
