// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: the Quorvel developers

// The main window's options: activation, the decimal places boxes, the
// export format with the Export button, and the menu items that mirror the
// controls.
#include <functional>

#include <QComboBox>
#include <QMouseEvent>

#include "core/app_state.h"
#include "ui/main_window_fixture.h"

namespace qv {
namespace {

using MainWindowOptions = test::MainWindowTest;

// The settings file is written before Start, as that is when it is read. Both systems are metric,
// yet the boxes show 2 and 1 and not the default 4 and 3, because ModifyDP=YES puts the given
// decimals first. The export type is a power of two: 32 is 2 to the 5th and selects index 5.
TEST_F(MainWindowOptions, ActivationAppliesTheSettingsReadAtStartUp) {
    dir.Write("Quorvel.ini",
              "[OPTION]\r\n  SrcUnits=METRIC\r\n  TgtUnits=METRIC\r\n  SortByPN=NO\r\n  UnitConv=ALWAYS\r\n"
              "[REPORT]\r\n  ModifyDP=YES\r\n  HDecimal=2\r\n  VDecimal=1\r\n  AppendTo=YES\r\n"
              "[EXPORT]\r\n  ExpCntrl=YES\r\n  ExpFType=32\r\n");
    Start();
    // The conversion option is applied at once, the others on activation.
    EXPECT_TRUE(Checked("btnConvert"));
    EXPECT_TRUE(Item("mnuConvert")->isChecked());
    EXPECT_FALSE(Item("mnuConfirm")->isChecked());

    Activate();
    EXPECT_TRUE(Checked("btnSrcMetU"));
    EXPECT_TRUE(Checked("btnTgtMetU"));
    EXPECT_TRUE(Item("mnuSrcMetU")->isChecked());
    EXPECT_FALSE(Item("mnuSrcEngU")->isChecked());
    EXPECT_TRUE(Item("mnuTgtMetU")->isChecked());
    EXPECT_FALSE(Item("mnuTgtEngU")->isChecked());
    EXPECT_FALSE(Checked("chkDoSort"));
    EXPECT_FALSE(Item("mnuDoSort")->isChecked());
    EXPECT_TRUE(Checked("chkModDec"));
    EXPECT_TRUE(Enabled("txtHDec"));
    EXPECT_EQ(BoxText("txtHDec"), "2");
    EXPECT_EQ(BoxText("txtVDec"), "1");
    EXPECT_EQ(Child<QComboBox>("cbxFileFmt")->currentIndex(), 5);
    EXPECT_EQ(state.outputs.ExportFormatCode, 32);
    EXPECT_TRUE(Item("mnuFileFmt_5")->isChecked());
    EXPECT_TRUE(Checked("btnRptAppend"));
    EXPECT_TRUE(Item("mnuRptAppend")->isChecked());
    EXPECT_TRUE(Checked("chkIncCtrl"));
    EXPECT_TRUE(Item("mnuIncCtrlPts")->isChecked());

    // Coming back to the window keeps the format chosen in it since.
    Child<QComboBox>("cbxFileFmt")->setCurrentIndex(2);
    EXPECT_EQ(state.outputs.ExportFormatCode, 4);
    Activate();
    EXPECT_EQ(Child<QComboBox>("cbxFileFmt")->currentIndex(), 2);
    EXPECT_EQ(state.outputs.ExportFormatCode, 4);
    EXPECT_TRUE(Item("mnuFileFmt_2")->isChecked());
    EXPECT_FALSE(Item("mnuFileFmt_5")->isChecked());
}

// Without a window manager no activation comes: the options must show the
// state all the same once the window shows and whenever a dialog of it closes.
TEST_F(MainWindowOptions, TheOptionsShowTheStateWhenTheWindowShowsAndWhenADialogCloses) {
    // The dialog is a window of its own, so it is searched for among the application's top-level
    // widgets; null means there is none. The cast gives both returns the same type, which a lambda
    // without a declared return type needs.
    const auto headerDialog = [] {
        for (QWidget* top : QApplication::topLevelWidgets())
            if (top->objectName() == "frmQvlHeader") return top;
        return static_cast<QWidget*>(nullptr);
    };
    const struct {
        const char* moment;
        std::function<void()> happen;
    } moments[] = {
        {"the window shows", [this] { window->show(); }},
        {"the About box closes", [this] { Trigger("mnuHlpAbout"); }},
        {"the header dialog closes",
         [&] {
             // The click returns with the dialog still open, so the code can find it and press
             // Cancel itself. A failing ASSERT leaves just this lambda; the checks in the loop
             // below still run.
             Click("btnHeader");
             QWidget* header = headerDialog();
             ASSERT_NE(header, nullptr);
             test::Child<QAbstractButton>(*header, "btnCancel")->click();
             ASSERT_FALSE(header->isVisible());
         }},
    };
    for (const auto& m : moments) {
        SCOPED_TRACE(m.moment);
        // The old window goes before its state is replaced, then a new one starts from fresh state
        // and the same settings. Otherwise controls set in one round could pass for the result of
        // the next.
        window.reset();
        state = InitialState({});
        dir.Write("Quorvel.ini",
                  "[OPTION]\r\n  SrcUnits=METRIC\r\n  SortByPN=YES\r\n"
                  "[REPORT]\r\n  ModifyDP=YES\r\n  HDecimal=2\r\n  VDecimal=2\r\n  AppendTo=YES\r\n"
                  "[EXPORT]\r\n  ExpCntrl=YES\r\n  ExpFType=32\r\n");
        Start();
        m.happen();
        // Checked at once: no event is processed, so no activation can have come.
        EXPECT_TRUE(Checked("btnSrcMetU"));
        EXPECT_TRUE(Item("mnuSrcMetU")->isChecked());
        // TgtUnits is not in the settings above, so the target system keeps its English default.
        EXPECT_TRUE(Checked("btnTgtEngU"));
        EXPECT_TRUE(Checked("chkDoSort"));
        EXPECT_TRUE(Item("mnuDoSort")->isChecked());
        EXPECT_TRUE(Checked("chkModDec"));
        EXPECT_TRUE(Enabled("txtHDec"));
        EXPECT_EQ(BoxText("txtHDec"), "2");
        EXPECT_EQ(BoxText("txtVDec"), "2");
        EXPECT_TRUE(Checked("btnRptAppend"));
        EXPECT_TRUE(Item("mnuRptAppend")->isChecked());
        EXPECT_TRUE(Checked("chkIncCtrl"));
        EXPECT_EQ(Child<QComboBox>("cbxFileFmt")->currentIndex(), 5);  // SDMS Points
        EXPECT_TRUE(Item("mnuFileFmt_5")->isChecked());
    }
}

// The horizontal box shows 4 while either system is metric and 3 when both are English; the
// vertical box shows 3 throughout. So btnSrcEngU in the fifth step still leaves 4, since the
// target was made metric in the fourth, and the sixth brings back 3.
TEST_F(MainWindowOptions, UnitsSetTheDefaultDecimalsUnlessTheyAreModified) {
    Start();
    Activate();
    const struct {
        const char* option;
        const char* horizontal;
    } steps[] = {{"btnTgtMetU", "4"}, {"btnTgtEngU", "3"}, {"btnSrcMetU", "4"}, {"btnTgtMetU", "4"}, {"btnSrcEngU", "4"},
                 {"btnTgtEngU", "3"}};
    for (const auto& step : steps) {
        SCOPED_TRACE(step.option);
        Click(step.option);
        EXPECT_EQ(BoxText("txtHDec"), step.horizontal);
        EXPECT_EQ(BoxText("txtVDec"), "3");
    }

    // With modified decimals switched on, the typed 2 stays although a metric source would
    // otherwise set 4.
    Click("chkModDec");
    Type("txtHDec", "2");
    Click("btnSrcMetU");
    EXPECT_EQ(BoxText("txtHDec"), "2");
    EXPECT_EQ(BoxText("txtVDec"), "3");
}

TEST_F(MainWindowOptions, DecimalBoxesHoldTheirRangeAndStoreTheRoundedValue) {
    Start();
    Activate();
    Click("chkModDec");
    Click("chkModDecX");
    const struct {
        const char* box;
        const char* typed;
        const char* held;
        int stored;  // HDecimal or VDecimal; -1 for the export box
    } cases[] = {
        {"txtHDec", "7", "4", 4},      {"txtHDec", "0", "1", 1},       {"txtHDec", "-2", "1", 1},
        {"txtHDec", "", "1", 1},       {"txtHDec", "2.5", "2.5", 2},   {"txtHDec", "3.5", "3.5", 4},
        {"txtHDec", "x2", "1", 1},     {"txtVDec", "9", "4", 4},       {"txtVDec", "2", "2", 2},
        {"txtExpDec", "12", "9", -1},  {"txtExpDec", "-1", "0", -1},   {"txtExpDec", "0", "0", -1},
        {"txtExpDec", "7", "7", -1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.box) + " <- \"" + c.typed + "\"");
        // Several cases in a row end in 1, so each begins from 3. Without that, a box that ignored
        // its input could still show the right text left from the case before.
        Type(c.box, "3");
        Type(c.box, c.typed);
        EXPECT_EQ(BoxText(c.box), c.held);
        if (c.stored >= 0) {
            EXPECT_EQ(std::string(c.box) == "txtHDec" ? state.options.HDecimal : state.options.VDecimal, c.stored);
        }
    }
}

// In these cases txtHDec and txtVDec select one character, the 2 of 2.5 and the 3 of 3.5, while
// txtExpDec selects all of 7.25.
TEST_F(MainWindowOptions, AClickInADecimalBoxSelectsItsTextFromTheStart) {
    Start();
    Activate();
    Click("chkModDec");
    Click("chkModDecX");
    const struct {
        const char* box;
        const char* text;
        const char* selected;
    } cases[] = {{"txtHDec", "2.5", "2"}, {"txtVDec", "3.5", "3"}, {"txtExpDec", "7.25", "7.25"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.box);
        QLineEdit* box = Box(c.box);
        Type(c.box, c.text);
        box->deselect();
        // Near the right edge, where a plain click would put the cursor behind such a short text;
        // a selection starting at 0 therefore comes from the box's own handling.
        const QPointF inside(box->width() - 2, box->height() / 2);
        QMouseEvent press(QEvent::MouseButtonPress, inside, box->mapToGlobal(inside), Qt::LeftButton, Qt::LeftButton,
                          Qt::NoModifier);
        QApplication::sendEvent(box, &press);
        // A release lists the buttons still held, so it passes NoButton where the press passed
        // LeftButton. Both events are sent because the selection has to last through the whole
        // click.
        QMouseEvent release(QEvent::MouseButtonRelease, inside, box->mapToGlobal(inside), Qt::LeftButton,
                            Qt::NoButton, Qt::NoModifier);
        QApplication::sendEvent(box, &release);
        EXPECT_EQ(box->selectionStart(), 0);
        EXPECT_EQ(box->selectedText().toStdString(), c.selected);
    }
}

// After unchecking, the default comes from the file loaded last and not from the two unit options.
// The target option is metric throughout, yet after the English source file the box returns to 3;
// it becomes 4 again when metric.csv is loaded into the target system.
TEST_F(MainWindowOptions, UncheckingModifiedDecimalsFollowsTheUnitsOfTheFileLoadedLast) {
    Start();
    Activate();
    Click("btnTgtMetU");
    EXPECT_EQ(BoxText("txtHDec"), "4");
    AddThroughDialog("btnAddOld", File("source.csv", test::SourceText));  // English
    const struct {
        const char* loadButton;
        const char* file;
        const char* text;
        const char* horizontal;
    } steps[] = {{nullptr, nullptr, nullptr, "3"}, {"btnAddNew", "metric.csv", "1,8000,1500,100\n", "4"}};
    for (const auto& step : steps) {
        if (step.loadButton) AddThroughDialog(step.loadButton, File(step.file, step.text));
        // Checks the box; the second click below unchecks it, which is what brings the default
        // back over the typed 2.
        Click("chkModDec");
        EXPECT_TRUE(state.options.ModifyDP);
        EXPECT_TRUE(Enabled("txtHDec"));
        Type("txtHDec", "2");
        Click("chkModDec");
        EXPECT_EQ(BoxText("txtHDec"), step.horizontal);
        EXPECT_EQ(BoxText("txtVDec"), "3");
        EXPECT_FALSE(Enabled("txtHDec"));
        EXPECT_FALSE(Enabled("txtVDec"));
        EXPECT_FALSE(state.options.ModifyDP);
    }
    EXPECT_TRUE(prompts.Messages.empty());
}

// Export needs both a format and a name with something besides blanks. The format stays at 5 while
// the names change, and then the name stays while the format is taken away, so each condition is
// seen to switch the button by itself.
TEST_F(MainWindowOptions, TheExportFormatAndANonBlankNameEnableExport) {
    Start();
    Activate();
    auto* formats = Child<QComboBox>("cbxFileFmt");
    formats->setCurrentIndex(5);
    EXPECT_EQ(formats->currentText().toStdString(), "SDMS Points");
    EXPECT_EQ(state.outputs.ExportFormatCode, 32);
    for (int i = 0; i < 7; ++i)
        EXPECT_EQ(Item(QString("mnuFileFmt_%1").arg(i).toLatin1().constData())->isChecked(), i == 5) << i;
    const struct {
        const char* name;
        bool exportEnabled;
    } names[] = {{"", false}, {"   ", false}, {" out.sdms ", true}, {"", false}};
    for (const auto& n : names) {
        SCOPED_TRACE(std::string("\"") + n.name + "\"");
        Type("xFileName", n.name);
        EXPECT_EQ(Enabled("btnExport"), n.exportEnabled);
    }

    Type("xFileName", "out.sdms");
    // Here -1 means no format: the code falls to 0, the menu check goes and the button is disabled
    // despite the name.
    window->updateExpFrame(-1);
    EXPECT_EQ(state.outputs.ExportFormatCode, 0);
    EXPECT_FALSE(Enabled("btnExport"));
    EXPECT_FALSE(Item("mnuFileFmt_5")->isChecked());
}

// The menu items, the list and the codes share one index, and the code doubles from one to the
// next: item 3 gives index 3 and code 8. The inner loop looks at all seven marks, since choosing
// one has to clear the one before.
TEST_F(MainWindowOptions, EachFormatMenuItemChoosesItsFormat) {
    Start();
    Activate();
    const int codes[] = {1, 2, 4, 8, 16, 32, 64};
    for (int i = 0; i < 7; ++i) {
        SCOPED_TRACE(i);
        Trigger(QString("mnuFileFmt_%1").arg(i).toLatin1().constData());
        EXPECT_EQ(Child<QComboBox>("cbxFileFmt")->currentIndex(), i);
        EXPECT_EQ(state.outputs.ExportFormatCode, codes[i]);
        for (int j = 0; j < 7; ++j)
            EXPECT_EQ(Item(QString("mnuFileFmt_%1").arg(j).toLatin1().constData())->isChecked(), i == j) << j;
    }
    // Choosing the chosen format again keeps its check mark.
    Trigger("mnuFileFmt_6");
    EXPECT_TRUE(Item("mnuFileFmt_6")->isChecked());
}

// The rows run in order on one window and depend on it. mnuSrcMetU comes twice to show that
// choosing it again keeps its mark, while mnuRptAppend is a toggle: the first time it selects
// btnRptAppend, the second time btnRptWrite.
TEST_F(MainWindowOptions, OptionMenuItemsSelectTheirButtonsAndTheButtonsSetTheChecks) {
    Start();
    Activate();
    const struct {
        const char* item;
        const char* selected;
        std::vector<const char*> checked, unchecked;
        std::function<bool(const AppState&)> holds;
    } steps[] = {
        {"mnuSrcMetU", "btnSrcMetU", {"mnuSrcMetU"}, {"mnuSrcEngU"}, [](const AppState& s) { return !s.options.SrcUnits; }},
        {"mnuSrcMetU", "btnSrcMetU", {"mnuSrcMetU"}, {"mnuSrcEngU"}, [](const AppState& s) { return !s.options.SrcUnits; }},
        {"mnuSrcEngU", "btnSrcEngU", {"mnuSrcEngU"}, {"mnuSrcMetU"}, [](const AppState& s) { return s.options.SrcUnits; }},
        {"mnuTgtMetU", "btnTgtMetU", {"mnuTgtMetU"}, {"mnuTgtEngU"}, [](const AppState& s) { return !s.options.TgtUnits; }},
        {"mnuTgtEngU", "btnTgtEngU", {"mnuTgtEngU"}, {"mnuTgtMetU"}, [](const AppState& s) { return s.options.TgtUnits; }},
        {"mnuConfirm", "btnConfirm", {"mnuConfirm"}, {"mnuConvert", "mnuIgnore"},
         [](const AppState& s) { return s.options.UnitConv == UnitConversion::Ask; }},
        {"mnuConvert", "btnConvert", {"mnuConvert"}, {"mnuConfirm", "mnuIgnore"},
         [](const AppState& s) { return s.options.UnitConv == UnitConversion::Always; }},
        {"mnuIgnore", "btnIgnore", {"mnuIgnore"}, {"mnuConvert", "mnuConfirm"},
         [](const AppState& s) { return s.options.UnitConv == UnitConversion::Never; }},
        {"mnuRptAppend", "btnRptAppend", {"mnuRptAppend"}, {}, [](const AppState& s) { return s.options.AppendTo; }},
        {"mnuRptAppend", "btnRptWrite", {}, {"mnuRptAppend"}, [](const AppState& s) { return !s.options.AppendTo; }},
    };
    for (const auto& step : steps) {
        SCOPED_TRACE(std::string(step.item) + " -> " + step.selected);
        Trigger(step.item);
        EXPECT_TRUE(Checked(step.selected));
        for (const char* item : step.checked) EXPECT_TRUE(Item(item)->isChecked()) << item;
        for (const char* item : step.unchecked) EXPECT_FALSE(Item(item)->isChecked()) << item;
        EXPECT_TRUE(step.holds(state));
    }
}

// Two rounds per item take the box both ways whatever its setting at the start. The click that
// follows goes the other direction, from the box to the menu item and the option.
TEST_F(MainWindowOptions, CheckBoxMenuItemsToggleTheirBoxAndFollowIt) {
    Start();
    Activate();
    const struct {
        const char* item;
        const char* box;
        bool Options::*field;
    } pairs[] = {{"mnuDoSort", "chkDoSort", &Options::SortByPN}, {"mnuIncCtrlPts", "chkIncCtrl", &Options::ExpCntrl}};
    for (const auto& p : pairs) {
        SCOPED_TRACE(p.item);
        for (int i = 0; i < 2; ++i) {
            const bool before = Checked(p.box);
            Trigger(p.item);
            EXPECT_EQ(Checked(p.box), !before);
            EXPECT_EQ(Item(p.item)->isChecked(), !before);
            EXPECT_EQ(state.options.*p.field, !before);
        }
        Click(p.box);
        EXPECT_EQ(Item(p.item)->isChecked(), Checked(p.box));
        EXPECT_EQ(state.options.*p.field, Checked(p.box));
    }
}

// The box starts unchecked, so the first click is expected to fix the decimals and the second to
// free them; the loop value is the state expected after the click.
TEST_F(MainWindowOptions, FixedExportDecimalsShowTheirBox) {
    Start();
    Activate();
    for (const bool fixed : {true, false}) {
        SCOPED_TRACE(fixed);
        Click("chkModDecX");
        EXPECT_EQ(Shown("txtExpDec"), fixed);
        EXPECT_EQ(Shown("lblDecPl"), fixed);
        EXPECT_EQ(state.outputs.ExportDecimalsFixed, fixed);
    }
}

// A click on btnGetRName with no queued answer counts as cancelled. With the box empty, a name is
// proposed that begins with Quorvel in the files' folder and ends in .txt; once a name is chosen,
// that one is proposed. Cancelling sets the flag but leaves the box as it was, so
// ReportNameCancelled and not the text tells whether the last dialog was answered.
TEST_F(MainWindowOptions, TheReportFileNameIsChosenProposedAndCleared) {
    Start();
    AddThroughDialog("btnAddOld", File("source.csv", test::SourceText));
    Click("btnGetRName");  // cancelled
    ASSERT_EQ(prompts.SaveQuestions.size(), 1u);
    EXPECT_EQ(prompts.SaveQuestions[0].Title, "Save The Quorvel Report To");
    const std::string proposed = prompts.SaveQuestions[0].Proposed.toStdString();
    EXPECT_EQ(proposed.rfind(dir.Path() + "/Quorvel", 0), 0u) << proposed;
    EXPECT_EQ(proposed.substr(proposed.size() - 4), ".txt");
    EXPECT_TRUE(state.outputs.ReportNameCancelled);
    EXPECT_EQ(BoxText("rFileName"), "");

    const std::string chosen = dir.Path() + "/job report.txt";
    prompts.SaveAnswers.push_back(QString::fromStdString(chosen));
    // The menu item asks the same question as the button, and the answer given takes back the flag
    // set by the cancelled one.
    Trigger("mnuRptFil");
    EXPECT_FALSE(state.outputs.ReportNameCancelled);
    EXPECT_EQ(BoxText("rFileName"), chosen);

    Click("btnGetRName");  // cancelled: the box stays
    EXPECT_EQ(prompts.SaveQuestions.back().Proposed.toStdString(), chosen);
    EXPECT_TRUE(state.outputs.ReportNameCancelled);
    EXPECT_EQ(BoxText("rFileName"), chosen);

    Trigger("mnuRptNone");
    EXPECT_EQ(BoxText("rFileName"), "");
}

}  // namespace
}  // namespace qv
