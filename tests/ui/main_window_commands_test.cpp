// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: the Quorvel developers

// The main window's commands: Export with its file name dialog, Clear All,
// Save All Settings and Exit.
#include <filesystem>
#include <fstream>
#include <sstream>

#include <QComboBox>
#include <QFile>
#include <QStatusBar>

#include "core/app_state.h"
#include "core/settings.h"
#include "ui/main_window_fixture.h"

namespace qv {
namespace {

// Runs the main window's commands the way a user would, by clicking buttons and menu items, and
// then checks the window, the state and the files written. Most tests start the window, and those
// that export first load a source and a target file and pass through the transform dialog.
// ScriptedPrompts supplies the answers to file questions and records messages and dialogs, so
// answers have to be queued before the click that asks for them. Files go to the fixture's
// temporary folder, which also holds the settings file.
class MainWindowCommands : public test::MainWindowTest {
protected:
    // The source has five points and the target four of them, which leaves four common control
    // points and point 5 to be transformed.
    void StartWithSourceAndTarget() {
        Start();
        Activate();
        AddThroughDialog("btnAddOld", File("source.csv", test::SourceText));
        AddThroughDialog("btnAddNew", File("target.csv", test::TargetText));
    }

    // The index is the position in the list, and -1 means that no format is chosen.
    void ChooseFormat(int index) const { Child<QComboBox>("cbxFileFmt")->setCurrentIndex(index); }

    // Binary mode keeps the carriage returns, so line ends are compared as written. A file that
    // cannot be opened gives an empty string.
    static std::string Contents(const std::string& name) {
        std::ifstream file(name, std::ios::binary);
        std::ostringstream bytes;
        bytes << file.rdbuf();
        return bytes.str();
    }
};

TEST_F(MainWindowCommands, ExportAfterACancelledComputeIsRefused) {
    StartWithSourceAndTarget();
    Compute(false);
    // Shows that the transform dialog did open and was cancelled, so the refusal below is not due
    // to a computation that never began.
    EXPECT_EQ(prompts.DialogsShown, std::vector<QString>{"frmQvlTransform"});
    ChooseFormat(0);
    const std::string out = dir.Path() + "/out.csv";
    Type("xFileName", QString::fromStdString(out));
    // A click on a disabled button does nothing, so this has to hold before a missing message can
    // be blamed on the export.
    ASSERT_TRUE(Enabled("btnExport"));
    Click("btnExport");
    ASSERT_EQ(prompts.Messages.size(), 1u);
    EXPECT_EQ(prompts.Messages[0].Icon, QMessageBox::Critical);
    EXPECT_EQ(prompts.Messages[0].Title, "Quorvel Error");
    EXPECT_EQ(prompts.Messages[0].Text, "No Transformed Points To Export.");
    EXPECT_EQ(prompts.Messages[0].Buttons, QMessageBox::Ok);
    // The refusal has to come before the file is opened, or an empty one would be left behind.
    EXPECT_FALSE(std::filesystem::exists(out));
}

TEST_F(MainWindowCommands, ExportAfterTransformWritesTheTransformedPoints) {
    StartWithSourceAndTarget();
    Compute(true);
    Click("chkModDecX");
    // Three decimals turn 7800 into 7800.000 in the contents expected below.
    Type("txtExpDec", "3");
    const std::string out = dir.Path() + "/out.txt";
    prompts.SaveAnswers.push_back(QString::fromStdString(out));
    Click("btnGetXName");
    EXPECT_EQ(BoxText("xFileName"), out);
    // Point 5 is the one point that is no control point; it lands on (7800, 1800).
    const struct {
        // Both formats go to the same file, and each result is a single line, so the second export
        // must replace the first and not add to it. Format 1 ends its line with an extra ",;" that
        // format 0 lacks.
        int format;
        const char* contents;
    } exports[] = {{1, "5,7800.000,1800.000,904.000,;\r\n"}, {0, "5,7800.000,1800.000,904.000\r\n"}};
    for (const auto& e : exports) {
        SCOPED_TRACE(e.format);
        ChooseFormat(e.format);
        ASSERT_TRUE(Enabled("btnExport"));
        Click("btnExport");
        EXPECT_EQ(Contents(out), e.contents);
        // The status line tells how many points went to which file.
        EXPECT_EQ(Child<QStatusBar>("staStatus")->currentMessage().toStdString(), "1 point exported to " + out);
    }
    EXPECT_TRUE(prompts.Messages.empty());
    // With the control points included, five; a failed export leaves no success told.
    Click("chkIncCtrl");
    // The four control points join point 5, which makes five and also the plural in the status
    // line.
    Click("btnExport");
    EXPECT_EQ(Child<QStatusBar>("staStatus")->currentMessage().toStdString(), "5 points exported to " + out);
    // A folder cannot be opened for writing as a file, so this export fails and the earlier
    // success text must go.
    Type("xFileName", QString::fromStdString(dir.Path()));
    Click("btnExport");
    ASSERT_EQ(prompts.Messages.size(), 1u);
    EXPECT_EQ(Child<QStatusBar>("staStatus")->currentMessage(), "");
    prompts.Messages.clear();
    Click("btnClr");
    EXPECT_EQ(Child<QStatusBar>("staStatus")->currentMessage(), "");
}

TEST_F(MainWindowCommands, TheExportNameDialogNamesTheFormatAndStartsInTheInputFolder) {
    StartWithSourceAndTarget();
    const struct {
        int format;
        const char* title;
    } cases[] = {{-1, "Save All Valid Points As"},
                 {5, "Save All Valid Points (SDMS Points Format) As"},
                 {0, "Save All Valid Points (Plain Comma-Delimited Format) As"},
                 {6, "Save All Valid Points (Korvid 80-Column Format) As"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.format);
        ChooseFormat(c.format);
        // No entry is queued in SaveAnswers, and that counts as a cancel.
        Click("btnGetXName");  // cancelled
        ASSERT_FALSE(prompts.SaveQuestions.empty());
        EXPECT_EQ(prompts.SaveQuestions.back().Title.toStdString(), c.title);
        EXPECT_EQ(prompts.SaveQuestions.back().Proposed, "");
        // The folder is the one the source and target were loaded from, with a slash at its end.
        EXPECT_EQ(prompts.SaveQuestions.back().Folder.toStdString(), dir.Path() + "/");
    }

    // A name in the box is proposed, trimmed; a cancel leaves the box as it was.
    Type("xFileName", "  /data/out.sdms ");
    Click("btnGetXName");
    EXPECT_EQ(prompts.SaveQuestions.back().Proposed, "/data/out.sdms");
    // The state holds the trimmed name even though the dialog was cancelled and the box still
    // shows the blanks.
    EXPECT_EQ(state.outputs.ExportFileName, "/data/out.sdms");
    EXPECT_EQ(BoxText("xFileName"), "  /data/out.sdms ");
}

TEST_F(MainWindowCommands, ClearAllEmptiesTheSessionAndKeepsTheOptions) {
    Start();
    Activate();
    // Options are moved away from their starting values first; otherwise a Clear All that reset
    // them would look the same as one that kept them.
    for (const char* option : {"btnSrcMetU", "btnTgtMetU", "chkDoSort", "btnIgnore", "chkModDec", "btnRptAppend",
                               "chkIncCtrl", "chkModDecX"})
        Click(option);
    Type("txtHDec", "2");
    Type("txtVDec", "1");
    Type("txtExpDec", "5");
    ChooseFormat(3);
    // These answer the prefix dialog during the load. Dropping the prefix makes A1, A2 and A3
    // match 1, 2 and 3 of the target, and the lower-case "a" also shows that case does not matter.
    prefixBox = "a";
    prefixButton = "btnContinue";
    AddThroughDialog("btnAddOld", File("source.csv", "A1,1000,2000,900\nA2,1100,2100,901\nA3,1200,1900,902\n"));
    AddThroughDialog("btnAddNew", File("target.csv", test::TargetText));
    // Proves that the prefix was applied and that there are control points to clear, so the empty
    // lists checked later mean something.
    ASSERT_EQ(state.session.ControlPoints.size(), 3u);
    Type("rFileName", "/data/report.txt");
    Type("xFileName", "/data/out.txt");

    Trigger("mnuFilClr");
    EXPECT_EQ(Child<QComboBox>("cbxFileFmt")->currentIndex(), 3);
    // The code is 2 to the power of the list position: position 3 gives 8.
    EXPECT_EQ(state.outputs.ExportFormatCode, 8);
    // Coming back to the window shows the options as the state holds them
    // (and the export format of the settings file, none here).
    Activate();

    // Kept
    EXPECT_TRUE(Checked("btnSrcMetU"));
    EXPECT_TRUE(Checked("btnTgtMetU"));
    // False stands for metric here, which agrees with the two metric buttons above.
    EXPECT_FALSE(state.options.SrcUnits || state.options.TgtUnits);
    EXPECT_FALSE(Checked("chkDoSort"));
    EXPECT_FALSE(state.options.SortByPN);
    EXPECT_TRUE(Checked("btnIgnore"));
    EXPECT_EQ(state.options.UnitConv, UnitConversion::Never);
    EXPECT_TRUE(Checked("chkModDec"));
    EXPECT_EQ(BoxText("txtHDec"), "2");
    EXPECT_EQ(BoxText("txtVDec"), "1");
    EXPECT_EQ(state.options.HDecimal, 2);
    EXPECT_EQ(state.options.VDecimal, 1);
    EXPECT_TRUE(Checked("btnRptAppend"));
    EXPECT_TRUE(state.options.AppendTo);
    EXPECT_TRUE(Checked("chkIncCtrl"));
    EXPECT_TRUE(state.options.ExpCntrl);

    // Emptied
    EXPECT_EQ(Child<QComboBox>("oldSysFiles")->count(), 0);
    EXPECT_EQ(Child<QComboBox>("newSysFiles")->count(), 0);
    EXPECT_TRUE(state.session.SourceFileNames.empty());
    EXPECT_TRUE(state.session.TargetFileNames.empty());
    EXPECT_EQ(state.session.SourcePoints.Count(), 0);
    EXPECT_EQ(state.session.TargetPoints.Count(), 0);
    EXPECT_TRUE(state.session.ControlPoints.empty());
    EXPECT_TRUE(state.session.DiscardPrefixes.empty());
    EXPECT_EQ(state.session.InputFolder, "");
    EXPECT_EQ(state.outputs.ReportFileName, "");
    EXPECT_EQ(BoxText("rFileName"), "");
    EXPECT_EQ(BoxText("xFileName"), "");
    // The export's own decimals are cleared with the session, unlike the HDecimal and VDecimal
    // options checked above.
    EXPECT_FALSE(Checked("chkModDecX"));
    EXPECT_FALSE(Shown("txtExpDec"));
    EXPECT_FALSE(state.outputs.ExportDecimalsFixed);
    EXPECT_EQ(LabelText("lblCountOld"), "Source Coordinate System - No Files in Memory");
    EXPECT_EQ(LabelText("lblCountNew"), "Target Coordinate System - No Files in Memory");
    EXPECT_EQ(LabelText("lblCountCtl"), "No Common Control Points in Memory");
    // With no files left, the units can be chosen again.
    EXPECT_TRUE(Enabled("btnSrcMetU"));
}

TEST_F(MainWindowCommands, SaveAllSettingsWritesTheOptionsAndTheHeaderRead) {
    // Written before Start so that the window reads it. The comment contains an equals sign, so
    // only the first one in the line may separate key from value.
    dir.Write("Quorvel.ini", "[HEADER]\r\n  THNumber=T-17\r\n  Comments=a=b\r\n");
    Start();
    Activate();
    for (const char* option : {"btnTgtMetU", "chkDoSort", "btnConvert", "chkModDec", "btnRptAppend", "chkIncCtrl"})
        Click(option);
    Type("txtHDec", "2");
    ChooseFormat(4);

    Click("btnSaveAll");
    // A separate state takes the values from the file, so nothing the window holds in memory can
    // make the checks pass.
    AppState saved = InitialState({});
    ReadSettings(saved.options, saved.setup, settingsPath);
    // No header dialog is opened in this test, so the header texts must survive the save just as
    // they were read.
    EXPECT_EQ(saved.options.THNumber, "T-17");
    EXPECT_EQ(saved.options.Comments, "a=b");
    EXPECT_TRUE(saved.options.SrcUnits);
    EXPECT_FALSE(saved.options.TgtUnits);
    EXPECT_FALSE(saved.options.SortByPN);
    EXPECT_EQ(saved.options.UnitConv, UnitConversion::Always);
    EXPECT_TRUE(saved.options.ModifyDP);
    EXPECT_EQ(saved.options.HDecimal, 2);
    // Only the horizontal decimals were typed; the vertical ones keep their starting value of 3
    // and are saved as well.
    EXPECT_EQ(saved.options.VDecimal, 3);
    EXPECT_TRUE(saved.options.AppendTo);
    EXPECT_TRUE(saved.options.ExpCntrl);
    EXPECT_EQ(saved.options.ExpFType, 4);

    // The menu item does the same.
    Click("btnSrcMetU");
    Trigger("mnuSaveAll");
    AppState again = InitialState({});
    ReadSettings(again.options, again.setup, settingsPath);
    EXPECT_FALSE(again.options.SrcUnits);
    EXPECT_TRUE(prompts.Messages.empty());
    EXPECT_TRUE(prompts.DialogsShown.empty());
}

TEST_F(MainWindowCommands, SaveAllSettingsWithoutADataFolderDoesNothing) {
    // An empty path stands for having no data folder and has to be set before Start. Saving then
    // neither writes a file nor shows a message.
    settingsPath.clear();
    Start();
    Click("btnSaveAll");
    EXPECT_TRUE(std::filesystem::is_empty(dir.Path()));
    EXPECT_TRUE(prompts.Messages.empty());
}

TEST_F(MainWindowCommands, TheAboutBoxOpensModally) {
    Start();
    Trigger("mnuHlpAbout");
    EXPECT_EQ(prompts.DialogsShown, std::vector<QString>{"frmQvlAbout"});
}

}  // namespace
}  // namespace qv

namespace qv {
namespace {

TEST_F(MainWindowCommands, ExitClosesTheWindowWithoutAskingOrSaving) {
    Start();
    // Shown explicitly, because a window that was never visible would pass the check after Exit
    // without having closed.
    window->show();
    Type("rFileName", "unsaved.txt");
    Click("btnExit");
    EXPECT_FALSE(window->isVisible());
    EXPECT_TRUE(prompts.Messages.empty());
    // The file was not there at the start, so its absence shows that Exit saved no settings.
    EXPECT_FALSE(QFile::exists(QString::fromStdString(settingsPath)));
}

}  // namespace
}  // namespace qv
