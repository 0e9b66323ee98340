// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: the Quorvel developers

#include <gtest/gtest.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>

#include "core/app_state.h"
#include "core/settings.h"
#include "support/temp_dir.h"
#include "ui/find_control.h"
#include "ui/header_dialog.h"
#include "ui/scripted_prompts.h"

namespace qv {
namespace {

using test::Child;

// Drives the header dialog through its named controls and checks what reaches the shared AppState
// or the settings file. The fixture fills the state, OpenDialog builds the dialog on it and
// activates it, EditBoxes types new values, and a button press decides what becomes of them.
// Continue stores the texts trimmed, Save All writes them to the file without touching the state
// in use, and Cancel drops them. The file list check box stands apart, since it changes the state
// at once. Activation refills the boxes from the state, so tests that reopen or return to the
// dialog send that event themselves.
QStringList ItemsOf(QComboBox* box) {
    QStringList items;
    for (int i = 0; i < box->count(); ++i) items << box->itemText(i);
    return items;
}

// Puts the nine header texts in one fixed order so that two states compare in a single
// expectation. FileList is left out because the check box may change it without Continue.
std::vector<std::string> HeaderTexts(const AppState& s) {
    return {s.options.THNumber, s.options.SPNumber, s.options.Comments, s.options.SrcHzDat, s.options.SrcVtDat, s.options.SrcCoord, s.options.TgtHzDat, s.options.TgtVtDat, s.options.TgtCoord};
}

// Delivers a bare event at once, without an event loop, so the dialog has reacted by the time this
// returns. The events sent here carry nothing but their type.
void Send(QWidget* widget, QEvent::Type type) {
    QEvent event(type);
    QApplication::sendEvent(widget, &event);
}

// The dialog works on the fixture's state and prompts, so it is declared last and thereby
// destroyed first, while both still exist.
class HeaderDialogTest : public ::testing::Test {
protected:
    HeaderDialogTest() {
        state.options.THNumber = "T-1234";
        state.options.SPNumber = "SP 88";
        // The state separates lines with a carriage return and line feed, while the text box uses
        // a line feed alone. The tests check the conversion in both directions.
        state.options.Comments = "Maple Street\r\nnorth end";
        state.options.SrcHzDat = "NAD83(86)";
        state.options.SrcVtDat = "Local VD";
        state.options.SrcCoord = "Project Zone";
        state.options.TgtHzDat = "";
        state.options.TgtVtDat = "NAVD88";
        state.options.TgtCoord = "State Plane South Zone";
        state.options.FileList = true;
    }

    // An empty path serves the tests that write no settings. The dialog must exist before Line,
    // List, Press and the other helpers are used, because they dereference it.
    ui::HeaderDialog& OpenDialog(const std::string& settingsPath) {
        dialog = std::make_unique<ui::HeaderDialog>(state, prompts, settingsPath);
        dialog->Open();
        Send(dialog.get(), QEvent::WindowActivate);
        return *dialog;
    }

    QLineEdit* Line(const char* name) { return Child<QLineEdit>(*dialog, name); }
    QComboBox* List(const char* name) { return Child<QComboBox>(*dialog, name); }
    QPlainTextEdit* Description() { return Child<QPlainTextEdit>(*dialog, "txtCM"); }
    QCheckBox* FileListBox() { return Child<QCheckBox>(*dialog, "chkShowInputFiles"); }
    void Press(const char* button) { Child<QPushButton>(*dialog, button)->click(); }

    // Edits every box without confirming.
    void EditBoxes() {
        // The blanks around this and some later values show whether trimming takes place: "  T-99
        // " has to be stored as "T-99".
        Line("txtTH")->setText("  T-99 ");
        Line("txtSP")->setText("SP 1");
        Description()->setPlainText("  Bridge\nwest approach ");
        List("txtSrcHD")->setCurrentIndex(0);  // the two-blank item: no value
        List("txtSrcVD")->setEditText(" Mean sea level ");
        // Index 0 is the blank item, so 1 is the first county zone. In the datum lists below, 3 is
        // NAD27 and 2 is NGVD29.
        List("txtSrcPR")->setCurrentIndex(1);
        List("txtTgtHD")->setCurrentIndex(3);
        List("txtTgtVD")->setCurrentIndex(2);
        List("txtTgtPR")->setEditText("Assumed ");
    }

    // The texts are compared with the constructor's literals, so this fits only while the header
    // in the state is unchanged. The check box is compared with the current state, as it may have
    // changed already.
    void ExpectBoxesShowState() {
        EXPECT_EQ(Line("txtTH")->text(), "T-1234");
        EXPECT_EQ(Line("txtSP")->text(), "SP 88");
        EXPECT_EQ(Description()->toPlainText(), "Maple Street\nnorth end");
        EXPECT_EQ(List("txtSrcHD")->currentText(), "NAD83(86)");
        // A text that matches an item also selects it: after the blank item and NAD83(96),
        // NAD83(86) has index 2.
        EXPECT_EQ(List("txtSrcHD")->currentIndex(), 2);
        EXPECT_EQ(List("txtSrcVD")->currentText(), "Local VD");  // not an item: shown as typed
        EXPECT_EQ(List("txtSrcPR")->currentText(), "Project Zone");
        EXPECT_EQ(List("txtTgtHD")->currentText(), "");
        EXPECT_EQ(List("txtTgtVD")->currentText(), "NAVD88");
        EXPECT_EQ(List("txtTgtPR")->currentText(), "State Plane South Zone");
        EXPECT_EQ(FileListBox()->isChecked(), state.options.FileList);
    }

    AppState state;
    test::ScriptedPrompts prompts;
    test::TempDir dir;
    std::unique_ptr<ui::HeaderDialog> dialog;
};

TEST_F(HeaderDialogTest, OpensWithTheStateAndContinueStoresTheTrimmedBoxes) {
    OpenDialog(dir.Path() + "/Quorvel.ini");
    EXPECT_EQ(dialog->windowTitle(), " Quorvel Header Information");
    ExpectBoxesShowState();

    EditBoxes();
    // Taken from the list before Continue, so the test does not depend on which county comes
    // first.
    const QString firstCounty = List("txtSrcPR")->itemText(1);
    Press("btnContinue");
    EXPECT_FALSE(dialog->isVisible());
    EXPECT_EQ(state.options.THNumber, "T-99");
    EXPECT_EQ(state.options.SPNumber, "SP 1");
    // Only the outer blanks go; the inner line break stays and becomes the state's two-character
    // form.
    EXPECT_EQ(state.options.Comments, "Bridge\r\nwest approach");
    // The chosen item is two blanks, which trimming turns into an empty text, so "no value" is
    // stored as empty.
    EXPECT_EQ(state.options.SrcHzDat, "");
    EXPECT_EQ(state.options.SrcVtDat, "Mean sea level");
    EXPECT_EQ(state.options.SrcCoord, firstCounty.toStdString());
    EXPECT_EQ(state.options.TgtHzDat, "NAD27");
    EXPECT_EQ(state.options.TgtVtDat, "NGVD29");
    EXPECT_EQ(state.options.TgtCoord, "Assumed");

    // The hidden dialog is shown again by the next Open, with what was stored.
    dialog->Open();
    Send(dialog.get(), QEvent::WindowActivate);
    EXPECT_TRUE(dialog->isVisible());
    EXPECT_EQ(Line("txtTH")->text(), "T-99");
    EXPECT_EQ(List("txtTgtHD")->currentText(), "NAD27");
}

TEST_F(HeaderDialogTest, EnterInTheDescriptionPressesContinueAndCtrlEnterStartsANewLine) {
    OpenDialog("");
    QPlainTextEdit* box = Description();
    box->clear();
    box->insertPlainText("first");
    // The same key with and without Ctrl has opposite effects, so both events go to the text box,
    // where the two cases must be told apart.
    QKeyEvent ctrlEnter(QEvent::KeyPress, Qt::Key_Return, Qt::ControlModifier);
    QApplication::sendEvent(box, &ctrlEnter);
    box->insertPlainText("second");
    EXPECT_TRUE(dialog->isVisible());
    EXPECT_EQ(box->toPlainText(), "first\nsecond");

    QKeyEvent enter(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier);
    QApplication::sendEvent(box, &enter);
    EXPECT_FALSE(dialog->isVisible());
    EXPECT_EQ(state.options.Comments, "first\r\nsecond");
}

TEST_F(HeaderDialogTest, ClearAndCancelLeaveTheTextsButTheCheckBoxChangesFileListAtOnce) {
    OpenDialog("");
    FileListBox()->setChecked(false);
    EXPECT_FALSE(state.options.FileList);
    FileListBox()->setChecked(true);
    EXPECT_TRUE(state.options.FileList);

    // The boxes are filled with new values first, so that Clear has something to remove and Cancel
    // something to drop.
    EditBoxes();
    Press("btnClear");
    for (const char* name : {"txtTH", "txtSP"}) EXPECT_EQ(Line(name)->text(), "") << name;
    EXPECT_EQ(Description()->toPlainText(), "");
    for (const char* name : {"txtSrcHD", "txtSrcVD", "txtSrcPR", "txtTgtHD", "txtTgtVD", "txtTgtPR"})
        EXPECT_EQ(List(name)->currentText(), "") << name;
    EXPECT_TRUE(FileListBox()->isChecked());

    // Cancel must not bring back the old FileList value, although it leaves the header texts in
    // the state as they were.
    FileListBox()->setChecked(false);
    Press("btnCancel");
    EXPECT_FALSE(dialog->isVisible());
    EXPECT_FALSE(state.options.FileList);
    EXPECT_EQ(state.options.THNumber, "T-1234");
    EXPECT_EQ(state.options.SrcVtDat, "Local VD");
    EXPECT_EQ(state.options.TgtCoord, "State Plane South Zone");

    dialog->Open();
    Send(dialog.get(), QEvent::WindowActivate);
    ExpectBoxesShowState();
}

// Edits that were not confirmed are lost when the window is left and activated again, because
// activation reloads the boxes.
TEST_F(HeaderDialogTest, ReturningToTheDialogShowsTheStateAgain) {
    OpenDialog("");
    EditBoxes();
    Send(dialog.get(), QEvent::WindowDeactivate);
    Send(dialog.get(), QEvent::WindowActivate);
    ExpectBoxesShowState();
}

TEST_F(HeaderDialogTest, SaveAllWritesTheBoxesAsShownWithTheOptionsAndKeepsTheState) {
    // These options are not shown in the dialog, yet Save All has to write them too. TgtUnits is
    // left alone and expected to come back true, which shows that the two units are saved
    // separately.
    state.options.SrcUnits = false;
    state.options.SortByPN = false;
    state.options.UnitConv = UnitConversion::Always;
    state.options.ModifyDP = true;
    state.options.HDecimal = 2;
    state.options.AppendTo = true;
    state.options.ExpCntrl = true;
    // The state holds the format as a power of two and the file holds its exponent: 32 is 2 to the
    // power 5, so ExpFType is read back as 5.
    state.outputs.ExportFormatCode = 32;
    const std::string path = dir.Path() + "/Quorvel.ini";
    OpenDialog(path);
    EditBoxes();
    Description()->setPlainText("Bridge");
    FileListBox()->setChecked(false);
    // Copied after the check box has changed FileList, so the later comparison covers only what
    // Save All itself might alter.
    const AppState before = state;
    Press("btnSave");
    EXPECT_TRUE(dialog->isVisible());

    // Reading into a fresh state makes the expected values come from the file and not from the
    // state the dialog works on.
    AppState saved;
    ReadSettings(saved.options, saved.setup, path);
    EXPECT_EQ(saved.options.THNumber, "T-99");
    EXPECT_EQ(saved.options.SPNumber, "SP 1");
    EXPECT_EQ(saved.options.Comments, "Bridge");
    EXPECT_EQ(saved.options.SrcHzDat, "");
    EXPECT_EQ(saved.options.SrcVtDat, "Mean sea level");
    EXPECT_EQ(saved.options.SrcCoord, List("txtSrcPR")->itemText(1).toStdString());
    EXPECT_EQ(saved.options.TgtHzDat, "NAD27");
    EXPECT_EQ(saved.options.TgtVtDat, "NGVD29");
    EXPECT_EQ(saved.options.TgtCoord, "Assumed");
    EXPECT_FALSE(saved.options.FileList);
    EXPECT_FALSE(saved.options.SrcUnits);
    EXPECT_TRUE(saved.options.TgtUnits);
    EXPECT_FALSE(saved.options.SortByPN);
    EXPECT_EQ(saved.options.UnitConv, UnitConversion::Always);
    EXPECT_TRUE(saved.options.ModifyDP);
    EXPECT_EQ(saved.options.HDecimal, 2);
    EXPECT_TRUE(saved.options.AppendTo);
    EXPECT_TRUE(saved.options.ExpCntrl);
    EXPECT_EQ(saved.options.ExpFType, 5);

    // The header in use changes only with Continue.
    EXPECT_EQ(HeaderTexts(state), HeaderTexts(before));
    EXPECT_TRUE(prompts.Messages.empty());
}

TEST_F(HeaderDialogTest, SaveAllThatCannotWriteSaysSo) {
    // The folder "missing" is never created, so opening the file fails with ENOENT, whose system
    // text ends the message.
    const std::string path = dir.Path() + "/missing/Quorvel.ini";
    OpenDialog(path);
    Press("btnSave");
    ASSERT_EQ(prompts.Messages.size(), 1u);
    EXPECT_EQ(prompts.Messages[0].Title, "Quorvel Error");
    EXPECT_EQ(prompts.Messages[0].Text.toStdString(),
              "Unable To Write Settings File:\n" + path + "\n" + std::strerror(ENOENT));
}

TEST_F(HeaderDialogTest, ListsHoldTheDatumsAndTheProgramsProjectionZones) {
    OpenDialog(dir.Path() + "/Quorvel.ini");
    for (const char* name : {"txtSrcHD", "txtTgtHD"})
        EXPECT_EQ(ItemsOf(List(name)), QStringList({"  ", "NAD83(96)", "NAD83(86)", "NAD27"})) << name;
    for (const char* name : {"txtSrcVD", "txtTgtVD"})
        EXPECT_EQ(ItemsOf(List(name)), QStringList({"  ", "NAVD88", "NGVD29"})) << name;

    const QStringList projections = ItemsOf(List("txtSrcPR"));
    EXPECT_EQ(ItemsOf(List("txtTgtPR")), projections);
    // One blank item, 98 county zones at indexes 1 to 98 and seven general entries from index 99
    // make 106. The assertion stops the test before the slices below could be taken from a list of
    // another length.
    ASSERT_EQ(projections.size(), 106);
    EXPECT_EQ(projections.front(), "  ");
    EXPECT_EQ(projections.mid(99), QStringList({"State Plane North Zone", "State Plane Central Zone",
                                                "State Plane South Zone", "UTM Zone 15E", "Latitude & Longitude",
                                                "Project Zone", "Assumed"}));
    const QStringList zones = projections.mid(1, 98);
    EXPECT_TRUE(std::is_sorted(zones.begin(), zones.end()));
    int wholeCounties = 0, countyZones = 0;
    for (const QString& zone : zones) {
        EXPECT_LE(zone.size(), 27) << zone.toStdString();
        // The two counts are 81 and 17, together 98, so a zone that fits neither form of name
        // would leave a total too small.
        if (zone.endsWith(" County")) ++wholeCounties;
        else if (zone.contains(" County/") || zone.contains(" Co./")) ++countyZones;
    }
    EXPECT_EQ(wholeCounties, 81);
    EXPECT_EQ(countyZones, 17);
}

TEST_F(HeaderDialogTest, AProjectionListInTheDataFolderReplacesTheProgramsOwn) {
    // The list lies in the same folder as the settings file and is written before the dialog is
    // built. The line starting with # yields no item, the line ends are stripped, and the blank
    // item still comes first.
    dir.Write("projections.txt", "# our office\r\nRiver Grid North\r\nRiver Grid South\r\n");
    OpenDialog(dir.Path() + "/Quorvel.ini");
    for (const char* name : {"txtSrcPR", "txtTgtPR"})
        EXPECT_EQ(ItemsOf(List(name)), QStringList({"  ", "River Grid North", "River Grid South"})) << name;
}

}  // namespace
}  // namespace qv
