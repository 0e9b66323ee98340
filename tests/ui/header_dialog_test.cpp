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

#include "core/settings.h"
#include "support/temp_dir.h"
#include "ui/find_control.h"
#include "ui/header_dialog.h"
#include "ui/scripted_prompts.h"

namespace qv {
namespace {

using test::Child;

QStringList ItemsOf(QComboBox* box) {
    QStringList items;
    for (int i = 0; i < box->count(); ++i) items << box->itemText(i);
    return items;
}

std::vector<std::string> HeaderTexts(const AppState& s) {
    return {s.THNumber, s.SPNumber, s.Comments, s.SrcHzDat, s.SrcVtDat, s.SrcCoord, s.TgtHzDat, s.TgtVtDat, s.TgtCoord};
}

void Send(QWidget* widget, QEvent::Type type) {
    QEvent event(type);
    QApplication::sendEvent(widget, &event);
}

class HeaderDialogTest : public ::testing::Test {
protected:
    HeaderDialogTest() {
        state.THNumber = "T-1234";
        state.SPNumber = "SP 88";
        state.Comments = "Maple Street\r\nnorth end";
        state.SrcHzDat = "NAD83(86)";
        state.SrcVtDat = "Local VD";
        state.SrcCoord = "Project Zone";
        state.TgtHzDat = "";
        state.TgtVtDat = "NAVD88";
        state.TgtCoord = "State Plane South Zone";
        state.FileList = true;
    }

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
        Line("txtTH")->setText("  T-99 ");
        Line("txtSP")->setText("SP 1");
        Description()->setPlainText("  Bridge\nwest approach ");
        List("txtSrcHD")->setCurrentIndex(0);  // the two-blank item: no value
        List("txtSrcVD")->setEditText(" Mean sea level ");
        List("txtSrcPR")->setCurrentIndex(1);
        List("txtTgtHD")->setCurrentIndex(3);
        List("txtTgtVD")->setCurrentIndex(2);
        List("txtTgtPR")->setEditText("Assumed ");
    }

    void ExpectBoxesShowState() {
        EXPECT_EQ(Line("txtTH")->text(), "T-1234");
        EXPECT_EQ(Line("txtSP")->text(), "SP 88");
        EXPECT_EQ(Description()->toPlainText(), "Maple Street\nnorth end");
        EXPECT_EQ(List("txtSrcHD")->currentText(), "NAD83(86)");
        EXPECT_EQ(List("txtSrcHD")->currentIndex(), 2);
        EXPECT_EQ(List("txtSrcVD")->currentText(), "Local VD");  // not an item: shown as typed
        EXPECT_EQ(List("txtSrcPR")->currentText(), "Project Zone");
        EXPECT_EQ(List("txtTgtHD")->currentText(), "");
        EXPECT_EQ(List("txtTgtVD")->currentText(), "NAVD88");
        EXPECT_EQ(List("txtTgtPR")->currentText(), "State Plane South Zone");
        EXPECT_EQ(FileListBox()->isChecked(), state.FileList);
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
    const QString firstCounty = List("txtSrcPR")->itemText(1);
    Press("btnContinue");
    EXPECT_FALSE(dialog->isVisible());
    EXPECT_EQ(state.THNumber, "T-99");
    EXPECT_EQ(state.SPNumber, "SP 1");
    EXPECT_EQ(state.Comments, "Bridge\r\nwest approach");
    EXPECT_EQ(state.SrcHzDat, "");
    EXPECT_EQ(state.SrcVtDat, "Mean sea level");
    EXPECT_EQ(state.SrcCoord, firstCounty.toStdString());
    EXPECT_EQ(state.TgtHzDat, "NAD27");
    EXPECT_EQ(state.TgtVtDat, "NGVD29");
    EXPECT_EQ(state.TgtCoord, "Assumed");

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
    QKeyEvent ctrlEnter(QEvent::KeyPress, Qt::Key_Return, Qt::ControlModifier);
    QApplication::sendEvent(box, &ctrlEnter);
    box->insertPlainText("second");
    EXPECT_TRUE(dialog->isVisible());
    EXPECT_EQ(box->toPlainText(), "first\nsecond");

    QKeyEvent enter(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier);
    QApplication::sendEvent(box, &enter);
    EXPECT_FALSE(dialog->isVisible());
    EXPECT_EQ(state.Comments, "first\r\nsecond");
}

TEST_F(HeaderDialogTest, ClearAndCancelLeaveTheTextsButTheCheckBoxChangesFileListAtOnce) {
    OpenDialog("");
    FileListBox()->setChecked(false);
    EXPECT_FALSE(state.FileList);
    FileListBox()->setChecked(true);
    EXPECT_TRUE(state.FileList);

    EditBoxes();
    Press("btnClear");
    for (const char* name : {"txtTH", "txtSP"}) EXPECT_EQ(Line(name)->text(), "") << name;
    EXPECT_EQ(Description()->toPlainText(), "");
    for (const char* name : {"txtSrcHD", "txtSrcVD", "txtSrcPR", "txtTgtHD", "txtTgtVD", "txtTgtPR"})
        EXPECT_EQ(List(name)->currentText(), "") << name;
    EXPECT_TRUE(FileListBox()->isChecked());

    FileListBox()->setChecked(false);
    Press("btnCancel");
    EXPECT_FALSE(dialog->isVisible());
    EXPECT_FALSE(state.FileList);
    EXPECT_EQ(state.THNumber, "T-1234");
    EXPECT_EQ(state.SrcVtDat, "Local VD");
    EXPECT_EQ(state.TgtCoord, "State Plane South Zone");

    dialog->Open();
    Send(dialog.get(), QEvent::WindowActivate);
    ExpectBoxesShowState();
}

TEST_F(HeaderDialogTest, ReturningToTheDialogShowsTheStateAgain) {
    OpenDialog("");
    EditBoxes();
    Send(dialog.get(), QEvent::WindowDeactivate);
    Send(dialog.get(), QEvent::WindowActivate);
    ExpectBoxesShowState();
}

TEST_F(HeaderDialogTest, SaveAllWritesTheBoxesAsShownWithTheOptionsAndKeepsTheState) {
    state.SrcUnits = false;
    state.SortByPN = false;
    state.UnitConv = UnitConversion::Always;
    state.ModifyDP = true;
    state.HDecimal = 2;
    state.AppendTo = true;
    state.ExpCntrl = true;
    state.ExportFormatCode = 32;
    const std::string path = dir.Path() + "/Quorvel.ini";
    OpenDialog(path);
    EditBoxes();
    Description()->setPlainText("Bridge");
    FileListBox()->setChecked(false);
    const AppState before = state;
    Press("btnSave");
    EXPECT_TRUE(dialog->isVisible());

    AppState saved;
    ReadSettings(saved, path);
    EXPECT_EQ(saved.THNumber, "T-99");
    EXPECT_EQ(saved.SPNumber, "SP 1");
    EXPECT_EQ(saved.Comments, "Bridge");
    EXPECT_EQ(saved.SrcHzDat, "");
    EXPECT_EQ(saved.SrcVtDat, "Mean sea level");
    EXPECT_EQ(saved.SrcCoord, List("txtSrcPR")->itemText(1).toStdString());
    EXPECT_EQ(saved.TgtHzDat, "NAD27");
    EXPECT_EQ(saved.TgtVtDat, "NGVD29");
    EXPECT_EQ(saved.TgtCoord, "Assumed");
    EXPECT_FALSE(saved.FileList);
    EXPECT_FALSE(saved.SrcUnits);
    EXPECT_TRUE(saved.TgtUnits);
    EXPECT_FALSE(saved.SortByPN);
    EXPECT_EQ(saved.UnitConv, UnitConversion::Always);
    EXPECT_TRUE(saved.ModifyDP);
    EXPECT_EQ(saved.HDecimal, 2);
    EXPECT_TRUE(saved.AppendTo);
    EXPECT_TRUE(saved.ExpCntrl);
    EXPECT_EQ(saved.ExpFType, 5);

    // The header in use changes only with Continue.
    EXPECT_EQ(HeaderTexts(state), HeaderTexts(before));
    EXPECT_TRUE(prompts.Messages.empty());
}

TEST_F(HeaderDialogTest, SaveAllThatCannotWriteSaysSo) {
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
        if (zone.endsWith(" County")) ++wholeCounties;
        else if (zone.contains(" County/") || zone.contains(" Co./")) ++countyZones;
    }
    EXPECT_EQ(wholeCounties, 81);
    EXPECT_EQ(countyZones, 17);
}

TEST_F(HeaderDialogTest, AProjectionListInTheDataFolderReplacesTheProgramsOwn) {
    dir.Write("projections.txt", "# our office\r\nRiver Grid North\r\nRiver Grid South\r\n");
    OpenDialog(dir.Path() + "/Quorvel.ini");
    for (const char* name : {"txtSrcPR", "txtTgtPR"})
        EXPECT_EQ(ItemsOf(List(name)), QStringList({"  ", "River Grid North", "River Grid South"})) << name;
}

}  // namespace
}  // namespace qv
