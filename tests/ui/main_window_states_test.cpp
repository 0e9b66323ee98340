// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: the Quorvel developers

// The main window's states, step by step from start-up through loads,
// Compute, Report, a load after Compute and Clear All.
#include <functional>

#include <QComboBox>

#include "ui/main_window_fixture.h"

namespace qv {
namespace {

// Drives one main window through a table of user actions and, after each, compares its frames,
// captions, enabled controls and labels with a full expected state. The window lives on from step
// to step, so a row's expectation depends on the rows before it. Dialogs and messages are read
// from the fixture's prompts object, where a step's own dialogs are the entries added while it
// ran. Two further tests cover what the table leaves out: metric units, sorting off and chosen
// decimals, and Compute started from the menu.
const char* const ComputeTip = "Do the multi-shot computation as specified.";
const char* const ReportTip = "Open the previously-computed report dialog.";

// The table rows fill this struct by position. A field added or moved here must be added or moved
// in the rows too, since neighbouring bools would otherwise trade meanings without a compile
// error.
struct WindowState {
    bool settingsFrame, computedFrame, exportFrame;
    // 256 goes with the settings frame and 118 with the computed and export frames: the input
    // frame moves up on Compute and back down on the next load.
    int inputTop;  // pixels
    // Two common points leave compute false, the third makes it true.
    bool compute, exportButton;
    const char *computeCaption, *computeTip;
    // The source and target sides change separately: Load becomes Add once that side has a file,
    // and Clear All turns both back.
    const char *addOld, *oldFileAdd, *addNew, *newFileAdd;
    // These four do not move together. The first load switches off the unit and sort options,
    // Compute switches off both menus, a load after Compute brings back the report menu alone, and
    // Clear All restores the four.
    bool optionsMenu, reportMenu, unitOptions, sortOptions;
    bool sortedLabel, decimalsLabel;
    const char* controlCount;
    const char* dialogsOpened;  // by the step, joined by blanks
};

struct Step {
    const char* name;
    std::function<void()> act;
    WindowState expected;
};

class MainWindowStates : public test::MainWindowTest {
protected:
    // Reads the record from index before to its end: with 3 entries before a step and 5 after it,
    // the names at 3 and 4 come back with one blank between. An unchanged record gives an empty
    // string.
    std::string DialogsOpenedSince(std::size_t before) const {
        std::string names;
        for (std::size_t i = before; i < prompts.DialogsShown.size(); ++i)
            names += (names.empty() ? "" : " ") + prompts.DialogsShown[i].toStdString();
        return names;
    }

    // The checks are EXPECT and not ASSERT, so one wrong control does not hide the others of the
    // same step.
    void ExpectState(const WindowState& e) const {
        EXPECT_EQ(Shown("frameSettings"), e.settingsFrame);
        EXPECT_EQ(Shown("FrameComputed"), e.computedFrame);
        EXPECT_EQ(Shown("FrameExport"), e.exportFrame);
        EXPECT_EQ(Child<QWidget>("frameInput")->y(), e.inputTop);
        EXPECT_EQ(Enabled("btnCompute"), e.compute);
        // The menu item must follow the button in enabled state and caption, so both are compared
        // with the same field.
        EXPECT_EQ(Item("mnuFilCmp")->isEnabled(), e.compute);
        EXPECT_EQ(Enabled("btnExport"), e.exportButton);
        EXPECT_EQ(Caption("btnCompute"), e.computeCaption);
        EXPECT_EQ(Button("btnCompute")->toolTip().toStdString(), e.computeTip);
        EXPECT_EQ(ItemCaption("mnuFilCmp"), e.computeCaption);
        EXPECT_EQ(Caption("btnAddOld"), e.addOld);
        EXPECT_EQ(ItemCaption("mnuOldFileAdd"), e.oldFileAdd);
        EXPECT_EQ(Caption("btnAddNew"), e.addNew);
        EXPECT_EQ(ItemCaption("mnuNewFileAdd"), e.newFileAdd);
        EXPECT_EQ(Menu("mnuOptions")->menuAction()->isEnabled(), e.optionsMenu);
        EXPECT_EQ(Menu("mnuReport")->menuAction()->isEnabled(), e.reportMenu);
        // One flag stands for the frames and the buttons in them; the streamed name tells which
        // one disagreed.
        for (const char* unit : {"Frame1", "Frame3", "btnSrcEngU", "btnSrcMetU", "btnTgtEngU", "btnTgtMetU"})
            EXPECT_EQ(Enabled(unit), e.unitOptions) << unit;
        for (const char* unit : {"mnuSrcEngU", "mnuSrcMetU", "mnuTgtEngU", "mnuTgtMetU"})
            EXPECT_EQ(Item(unit)->isEnabled(), e.unitOptions) << unit;
        EXPECT_EQ(Enabled("chkDoSort"), e.sortOptions);
        EXPECT_EQ(Item("mnuDoSort")->isEnabled(), e.sortOptions);
        EXPECT_EQ(Shown("lblSorted"), e.sortedLabel);
        // No step of the table switches sorting off, so this label is expected hidden throughout.
        EXPECT_FALSE(Shown("lblUnSorted"));
        EXPECT_EQ(Shown("lblDP"), e.decimalsLabel);
        EXPECT_EQ(LabelText("lblCountCtl"), e.controlCount);
    }
};

TEST_F(MainWindowStates, FollowTheStepsFromStartUpToClearAll) {
    const std::string source = File("source.csv", test::SourceText);
    const std::string target12 = File("t12.csv", test::TargetPart12);
    const std::string target3 = File("t3.csv", test::TargetPart3);
    const std::string target4 = File("t4.csv", test::TargetPart4);

    // Shared by the first and last rows, so Clear All has to bring back the start-up state in
    // full, captions and options included.
    const WindowState nothingLoaded{true,  false, false, 256,  false, false, "Compute", ComputeTip, "Load",
                                    "Load A Source Input File", "Load", "Load A Target Input File",
                                    true,  true,  true,  true, false, false, "No Common Control Points in Memory", ""};
    const Step steps[] = {
        {"start-up",
         [&] {
             Start();
             Activate();
         },
         nothingLoaded},
        {"first load",
         [&] { AddThroughDialog("btnAddOld", source); },
         {true, false, false, 256, false, false, "Compute", ComputeTip, "Add", "Add A Source Input File", "Load",
          "Load A Target Input File", true, true, false, false, true, false, "No Common Control Points in Memory", ""}},
        {"a target file with two common points",
         [&] { AddThroughDialog("btnAddNew", target12); },
         {true, false, false, 256, false, false, "Compute", ComputeTip, "Add", "Add A Source Input File", "Add",
          "Add A Target Input File", true, true, false, false, true, false, "2 Common Control Points in Memory", ""}},
        {"a third common point",
         [&] { AddThroughDialog("btnAddNew", target3); },
         {true, false, false, 256, true, false, "Compute", ComputeTip, "Add", "Add A Source Input File", "Add",
          "Add A Target Input File", true, true, false, false, true, false, "3 Common Control Points in Memory", ""}},
        {"Compute with Transform",
         [&] { Compute(true); },
         {false, true, true, 118, true, false, "Report", ReportTip, "Add", "Add A Source Input File", "Add",
          "Add A Target Input File", false, false, false, false, true, true, "3 Common Control Points in Memory",
          "frmQvlTransform frmQvlOutput"}},
        {"Report",
         [&] { Click("btnCompute"); },
         {false, true, true, 118, true, false, "Report", ReportTip, "Add", "Add A Source Input File", "Add",
          "Add A Target Input File", false, false, false, false, true, true, "3 Common Control Points in Memory",
          "frmQvlOutput"}},
        {"an export format and name",
         [&] {
             // Export is expected on after a format and a name are given. The next load turns it
             // off, and a new name alone turns it on again, with no format picked a second time.
             Child<QComboBox>("cbxFileFmt")->setCurrentIndex(0);
             Type("xFileName", "out.csv");
         },
         {false, true, true, 118, true, true, "Report", ReportTip, "Add", "Add A Source Input File", "Add",
          "Add A Target Input File", false, false, false, false, true, true, "3 Common Control Points in Memory", ""}},
        {"a load after Compute",
         [&] { AddThroughDialog("btnAddNew", target4); },
         {true, false, false, 256, true, false, "Compute", ComputeTip, "Add", "Add A Source Input File", "Add",
          "Add A Target Input File", false, true, false, false, true, false, "4 Common Control Points in Memory", ""}},
        {"the export name changed",
         [&] { Type("xFileName", "out2.csv"); },
         {true, false, false, 256, true, true, "Compute", ComputeTip, "Add", "Add A Source Input File", "Add",
          "Add A Target Input File", false, true, false, false, true, false, "4 Common Control Points in Memory", ""}},
        {"Clear All", [&] { Click("btnClr"); }, nothingLoaded},
    };
    for (const Step& step : steps) {
        SCOPED_TRACE(step.name);
        // Must be taken before the action, or the dialogs it opens would count as old ones.
        const std::size_t dialogsBefore = prompts.DialogsShown.size();
        step.act();
        ExpectState(step.expected);
        EXPECT_EQ(DialogsOpenedSince(dialogsBefore), step.expected.dialogsOpened);
    }
    // The whole run, Clear All included, must raise no message.
    EXPECT_TRUE(prompts.Messages.empty());
}

TEST_F(MainWindowStates, ComputedModeShowsTheUnitsSortingAndReportDecimals) {
    Start();
    Activate();
    // Units, sorting and decimals are set before the files are added, because the first load
    // disables the unit and sort options.
    Click("btnSrcMetU");
    Click("chkDoSort");  // off: not sorted
    Click("chkModDec");
    // The two numbers differ, so horizontal and vertical places swapped on the way to the label or
    // the report would fail below.
    Type("txtHDec", "2");
    Type("txtVDec", "1");
    AddThroughDialog("btnAddOld", File("source.csv", test::SourceText));
    AddThroughDialog("btnAddNew", File("target.csv", test::TargetText));
    Compute(true);

    EXPECT_TRUE(Shown("lblMetS"));
    EXPECT_FALSE(Shown("lblEngS"));
    // The target units were not touched, so the target side shows the other label of its pair.
    EXPECT_TRUE(Shown("lblEngT"));
    EXPECT_FALSE(Shown("lblMetT"));
    EXPECT_TRUE(Shown("lblUnSorted"));
    EXPECT_FALSE(Shown("lblSorted"));
    EXPECT_EQ(LabelText("lblDP"), "Report Coordinates Will Show 2 Horizontal and 1 Vertical Decimal Places");
    EXPECT_EQ(state.report.HDecimals, 2);
    EXPECT_EQ(state.report.VDecimals, 1);
}

TEST_F(MainWindowStates, TheComputeMenuItemPressesTheButton) {
    Start();
    AddThroughDialog("btnAddOld", File("source.csv", test::SourceText));
    AddThroughDialog("btnAddNew", File("target.csv", test::TargetText));
    // Set before the trigger, because the transformation dialog opens and closes within it.
    transformButton = "btnTransform";
    Trigger("mnuFilCmp");
    // The whole record can be compared, since adding files leaves no entries in it.
    EXPECT_EQ(prompts.DialogsShown, (std::vector<QString>{"frmQvlTransform", "frmQvlOutput"}));
    EXPECT_EQ(Caption("btnCompute"), "Report");
    EXPECT_TRUE(state.session.PointsTransformed);
}

}  // namespace
}  // namespace qv
