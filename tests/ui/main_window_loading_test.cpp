// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: the Quorvel developers

// Loading files into the main window: the add dialogs, drops, the command
// line with the file type dialog, the unit question, the prefix dialog and
// the messages about files that cannot be loaded.
#include <QComboBox>

#include "ui/main_window_fixture.h"

namespace qv {
namespace {

// Elevations around 250 do not fit English units.
const char* const MetricSourceText = "1,1000,2000,250\n2,1100,2100,251\n3,1200,1900,252\n";

// Adds two readers to the shared window fixture: what a combo box lists, and the X of a loaded
// system's first point. The tests queue answers for the dialogs beforehand, act on the window,
// then compare the session with what the window shows.
class MainWindowLoading : public test::MainWindowTest {
protected:
    std::vector<std::string> ListItems(const char* list) const {
        std::vector<std::string> items;
        auto* box = Child<QComboBox>(list);
        for (int i = 0; i < box->count(); ++i) items.push_back(box->itemText(i).toStdString());
        return items;
    }

    // X of the first point of the list, in list order.
    static double FirstX(const PointList& list) { return list[Walk(list).at(0)].X[0]; }
};

// The steps build on one another without clearing, so the lists expected after a step hold what
// the earlier ones loaded. The proposal comes from the system's own list: with s1 and s2 loaded as
// sources, the target dialog still proposes nothing until t1 is in.
TEST_F(MainWindowLoading, TheAddDialogProposesTheFirstFileAndChoosingItLoadsNothing) {
    Start();
    Activate();
    const std::string s1 = File("s1.csv", test::SourceText);
    const std::string s2 = File("s2.csv", "6,1400,2300,905\n");
    const std::string t1 = File("t1.csv", test::TargetText);
    const struct {
        const char* press;   // a button or the menu item that presses it
        std::string answer;  // empty: cancelled
        const char* title;
        std::string proposed;
        std::vector<std::string> sources, targets;
    } steps[] = {
        {"btnAddOld", "", "Add A Source Input File", "", {}, {}},
        {"btnAddOld", s1, "Add A Source Input File", "", {s1}, {}},
        {"mnuOldFileAdd", s2, "Add A Source Input File", s1, {s1, s2}, {}},
        {"btnAddOld", s1, "Add A Source Input File", s1, {s1, s2}, {}},
        {"mnuNewFileAdd", "", "Add A Target Input File", "", {s1, s2}, {}},
        {"btnAddNew", t1, "Add A Target Input File", "", {s1, s2}, {t1}},
        {"btnAddNew", t1, "Add A Target Input File", t1, {s1, s2}, {t1}},
    };
    for (const auto& step : steps) {
        SCOPED_TRACE(std::string(step.press) + " " + step.answer);
        // Read before the step, because the request keeps the name from the last load. In the
        // fourth step that is s2, so choosing the proposed s1 must leave s2 there; had it been
        // handed to the loader, the name would be s1.
        const std::string loadedLast = state.request.LoadFileName;
        // The answer has to be waiting before the press, since the dialog asks for it while the
        // press is being handled.
        prompts.OpenAnswers.push_back(QString::fromStdString(step.answer));
        // rfind with position 0 can match at the start alone, so this is a prefix test:
        // mnuOldFileAdd goes to Trigger, btnAddOld to Click.
        if (std::string(step.press).rfind("mnu", 0) == 0) Trigger(step.press);
        else Click(step.press);
        ASSERT_FALSE(prompts.OpenQuestions.empty());
        EXPECT_EQ(prompts.OpenQuestions.back().Title.toStdString(), step.title);
        EXPECT_EQ(prompts.OpenQuestions.back().Proposed.toStdString(), step.proposed);
        EXPECT_EQ(state.session.SourceFileNames, step.sources);
        EXPECT_EQ(state.session.TargetFileNames, step.targets);
        EXPECT_EQ(ListItems("oldSysFiles"), step.sources);
        EXPECT_EQ(ListItems("newSysFiles"), step.targets);
        // Cancelling, or choosing the proposed file, hands nothing to the loader.
        if (step.answer.empty() || step.answer == step.proposed) {
            EXPECT_EQ(state.request.LoadFileName, loadedLast);
        }
    }
    EXPECT_EQ(Child<QComboBox>("oldSysFiles")->currentIndex(), 0);
    EXPECT_TRUE(prompts.Messages.empty());
}

// The missing file stands between files that load, so a failure is seen to cost its own file and a
// message while t3 and t4 still follow. Source points are loaded first so that the control point
// count has something to pair with.
TEST_F(MainWindowLoading, FilesDroppedOnAddNewLoadAsTargetFilesInTheirOrder) {
    Start();
    Activate();
    AddThroughDialog("btnAddOld", File("source.csv", test::SourceText));
    const std::string t12 = File("t12.csv", test::TargetPart12);
    const std::string t3 = File("t3.csv", test::TargetPart3);
    const std::string t4 = File("t4.csv", test::TargetPart4);
    const std::string missing = dir.Path() + "/missing.csv";
    const auto url = [](const std::string& name) { return QUrl::fromLocalFile(QString::fromStdString(name)); };

    EXPECT_TRUE(Drop("btnAddNew", {url(t12), url(missing), url(t3), url(t4)}));
    EXPECT_EQ(state.session.TargetFileNames, (std::vector<std::string>{t12, t3, t4}));
    EXPECT_EQ(ListItems("newSysFiles"), (std::vector<std::string>{t12, t3, t4}));
    EXPECT_EQ(Child<QComboBox>("newSysFiles")->currentIndex(), 0);
    EXPECT_EQ(LabelText("lblCountNew"), "3 Target Files in Memory, Containing 4 Unique Valid Points");
    EXPECT_EQ(LabelText("lblCountCtl"), "4 Common Control Points in Memory");
    ASSERT_EQ(prompts.Messages.size(), 1u);
    EXPECT_EQ(prompts.Messages[0].Text.toStdString(), "Unable To Open Specified File:\n" + missing);

    // A file already loaded is skipped without a word; only local files are taken.
    EXPECT_TRUE(Drop("newSysFiles", {url(t3), QUrl("https://example.com/t5.csv")}));
    EXPECT_FALSE(Drop("btnAddNew", {QUrl("https://example.com/t5.csv")}));
    EXPECT_EQ(state.session.TargetFileNames.size(), 3u);
    EXPECT_EQ(prompts.Messages.size(), 1u);
}

// Each system takes drops on two controls, its list and its add button, and the files pile up in
// drop order whichever of the two received them. The points are split over the drops: point 1
// comes from a.csv and c.csv, point 2 from b.csv and d.csv, which makes 2 control points.
TEST_F(MainWindowLoading, EachDropTargetLoadsIntoItsSystem) {
    Start();
    const struct {
        const char* target;
        const char* file;
        const char* text;
    } drops[] = {{"oldSysFiles", "a.csv", "1,1000,2000,900\n"},
                 {"btnAddOld", "b.csv", "2,1100,2100,901\n"},
                 {"newSysFiles", "c.csv", "1,8000,1500,900\n"},
                 {"btnAddNew", "d.csv", "2,7900,1600,901\n"}};
    for (const auto& d : drops) {
        SCOPED_TRACE(d.target);
        EXPECT_TRUE(Drop(d.target, {QUrl::fromLocalFile(QString::fromStdString(File(d.file, d.text)))}));
    }
    EXPECT_EQ(state.session.SourceFileNames, (std::vector<std::string>{dir.Path() + "/a.csv", dir.Path() + "/b.csv"}));
    EXPECT_EQ(state.session.TargetFileNames, (std::vector<std::string>{dir.Path() + "/c.csv", dir.Path() + "/d.csv"}));
    EXPECT_EQ(LabelText("lblCountCtl"), "2 Common Control Points in Memory");
}

// Start handles the command line, so the files and the dialog's answers are set up before it. Six
// files meet five buttons: the first three go to btnSource, the fourth to btnTarget, the fifth is
// skipped and the sixth finds the list used up.
TEST_F(MainWindowLoading, CommandLineFilesGoWhereTheFileTypeDialogSays) {
    const std::string source = File("source.csv", test::SourceText);
    const std::string missing = dir.Path() + "/missing.csv";
    const std::string noPoints = File("none.csv", "1,0,0,0\n");
    const std::string target = File("target.csv", test::TargetText);
    const std::string skipped = File("skipped.csv", "7,1,1,900\n");
    const std::string closed = File("closed.csv", "8,1,1,900\n");
    fileTypeButtons = {"btnSource", "btnSource", "btnSource", "btnTarget", "btnSkip"};  // then the close box
    Start({source, missing, noPoints, target, skipped, closed});

    const std::vector<QString> asked{QString::fromStdString(source),  QString::fromStdString(missing),
                                     QString::fromStdString(noPoints), QString::fromStdString(target),
                                     QString::fromStdString(skipped), QString::fromStdString(closed)};
    // The missing file and the one without points are asked about like the rest, and neither a
    // failed load nor a skip keeps the later files from being asked about.
    EXPECT_EQ(fileTypeNamesShown, asked);
    EXPECT_EQ(state.session.SourceFileNames, std::vector<std::string>{source});
    EXPECT_EQ(state.session.TargetFileNames, std::vector<std::string>{target});
    EXPECT_TRUE(prompts.Messages.empty());  // files from the command line that cannot be loaded are not told
    EXPECT_FALSE(state.request.FromCommandLine);
    EXPECT_EQ(Child<QComboBox>("oldSysFiles")->currentText().toStdString(), source);
    EXPECT_EQ(Child<QComboBox>("newSysFiles")->currentText().toStdString(), target);
    EXPECT_EQ(LabelText("lblCountOld"), "One Source File in Memory, Containing 5 Unique Valid Points");
    EXPECT_EQ(Caption("btnAddOld"), "Add");
    EXPECT_FALSE(Enabled("Frame1"));
    EXPECT_TRUE(Enabled("btnCompute"));
}

// The first file is settled without a question: elevations near 250 against English units turn
// SrcUnits off, and the coordinates are kept. The second file has the same trouble in the other
// system but gets the usual question, so the single queued answer is meant for target.csv.
TEST_F(MainWindowLoading, AUnitDiscrepancyInTheFirstCommandLineFileMakesItsSystemMetric) {
    const std::string source = File("source.csv", MetricSourceText);
    const std::string target = File("target.csv", "1,8000,1500,250\n");
    fileTypeButtons = {"btnSource", "btnTarget"};
    prompts.MessageAnswers = {QMessageBox::No};
    Start({source, target});

    EXPECT_FALSE(state.options.SrcUnits);
    EXPECT_DOUBLE_EQ(FirstX(state.session.SourcePoints), 1000.0);  // read as it stands
    // The second file is asked about as usual; No reads it as it stands.
    ASSERT_EQ(prompts.Messages.size(), 1u);
    EXPECT_EQ(prompts.Messages[0].Title, "Possible Units Problem");
    EXPECT_TRUE(prompts.Messages[0].Text.startsWith("The units in " + QString::fromStdString(target) + "\n"));
    // No changes neither the coordinates nor the option: the target system stays English even
    // though its elevation is 250.
    EXPECT_TRUE(state.options.TgtUnits);
    EXPECT_DOUBLE_EQ(FirstX(state.session.TargetPoints), 8000.0);

    Activate();
    EXPECT_TRUE(Checked("btnSrcMetU"));
    EXPECT_TRUE(Item("mnuSrcMetU")->isChecked());
    EXPECT_FALSE(Item("mnuSrcEngU")->isChecked());
    EXPECT_TRUE(Checked("btnTgtEngU"));
    EXPECT_TRUE(Shown("lblMetS"));
    EXPECT_FALSE(Shown("lblEngS"));
    EXPECT_TRUE(Shown("lblEngT"));
    // One metric system is enough for 4 horizontal decimals; with both English it would be 3.
    EXPECT_EQ(BoxText("txtHDec"), "4");
}

// The answers part in two places: Cancel loads nothing, while Yes and No both load and differ in
// the coordinates. Yes turns meters into feet by 39.37 / 12, so X 1000 becomes about 3280.8333; No
// leaves 1000.
TEST_F(MainWindowLoading, TheUnitQuestionConvertsReadsAsIsOrCancelsTheLoad) {
    Start();
    Activate();
    const std::string source = File("source.csv", MetricSourceText);
    const struct {
        QMessageBox::StandardButton answer;
        bool loaded;
        double firstX;
    } cases[] = {{QMessageBox::Cancel, false, 0}, {QMessageBox::Yes, true, 1000 * 39.37 / 12},
                 {QMessageBox::No, true, 1000}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.answer);
        // Empties the session between cases. Without it source.csv would already be loaded when No
        // comes after Yes, and choosing a loaded file again brings no question.
        Click("btnClr");
        prompts.Messages.clear();
        prompts.MessageAnswers = {c.answer};
        AddThroughDialog("btnAddOld", source);
        ASSERT_EQ(prompts.Messages.size(), 1u);
        EXPECT_EQ(prompts.Messages[0].Icon, QMessageBox::Question);
        EXPECT_EQ(prompts.Messages[0].Title, "Possible Units Problem");
        EXPECT_EQ(prompts.Messages[0].Text.toStdString(),
                  "The units in " + source +
                      "\nmay not match the specified English units.\n\nConvert this file's coordinates from meters to "
                      "feet?\n(Yes = convert. No = read as is. Cancel = skip file.)");
        EXPECT_EQ(prompts.Messages[0].Buttons, QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel);
        EXPECT_EQ(state.session.SourceFileNames.size(), c.loaded ? 1u : 0u);
        EXPECT_EQ(Caption("btnAddOld"), c.loaded ? "Add" : "Load");
        EXPECT_EQ(Enabled("Frame1"), !c.loaded);
        if (c.loaded) {
            EXPECT_NEAR(FirstX(state.session.SourcePoints), c.firstX, 1e-9);
        } else {
            EXPECT_EQ(LabelText("lblCountOld"), "Source Coordinate System - No Files in Memory");
            EXPECT_EQ(Child<QComboBox>("oldSysFiles")->count(), 0);
        }
    }
}

// The names A1 to A4 pair with the target's plain numbers once the letter is dropped. Typed
// prefixes are split at the comma, trimmed and put in capitals in the order typed, so " b , a " is
// stored as B, A. Cancel stores none: A1 then does not match 1 and no control point is found.
TEST_F(MainWindowLoading, ThePrefixDialogDiscardsTheChosenPrefixes) {
    Start();
    Activate();
    const std::string source =
        File("source.csv", "A1,1000,2000,900\nA2,1100,2100,901\nA3,1200,1900,902\nA4,1050,2050,903\nB5,1300,2200,904\n");
    const std::string target = File("target.csv", test::TargetText);
    const struct {
        const char* box;
        const char* button;
        std::vector<std::string> discarded;
        const char* controlCount;
    } cases[] = {{"a", "btnContinue", {"A"}, "4 Common Control Points in Memory"},
                 {" b , a ", "btnContinue", {"B", "A"}, "4 Common Control Points in Memory"},
                 {"a", "btnCancel", {}, "No Common Control Points in Memory"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.box) + " " + c.button);
        Click("btnClr");
        prefixFileNamesShown.clear();
        prefixListsShown.clear();
        prefixBox = c.box;
        prefixButton = c.button;
        AddThroughDialog("btnAddOld", source);
        AddThroughDialog("btnAddNew", target);
        // Two files are loaded but one name is recorded: the target file brings up no prefix
        // dialog.
        EXPECT_EQ(prefixFileNamesShown, std::vector<QString>{QString::fromStdString(source)});
        EXPECT_EQ(prefixListsShown, (std::vector<QStringList>{{"A", "B"}}));
        EXPECT_EQ(state.session.DiscardPrefixes, c.discarded);
        EXPECT_EQ(LabelText("lblCountCtl"), c.controlCount);
    }
}

// Three ways to fail, each with its own message: a file whose points have zero for all
// coordinates, a text that is no point format, and a file that is not there. No clearing is needed
// between cases because a failed load must leave the target system as empty as it was.
TEST_F(MainWindowLoading, AFileThatCannotBeLoadedIsToldAndChangesNothing) {
    Start();
    Activate();
    const struct {
        const char* name;
        const char* text;  // null: no such file
        const char* message;
    } cases[] = {{"none.csv", "1,0,0,0\n2,0,0,0\n", "No Valid Points Found in"},
                 {"words.txt", "hello\n", "Unrecognized File Format in"},
                 {"missing.csv", nullptr, "Unable To Open Specified File:"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        prompts.Messages.clear();
        // A null text means the name is put together but no file is written, which is what makes
        // the open fail.
        const std::string name = c.text ? File(c.name, c.text) : dir.Path() + "/" + c.name;
        AddThroughDialog("btnAddNew", name);
        ASSERT_EQ(prompts.Messages.size(), 1u);
        EXPECT_EQ(prompts.Messages[0].Icon, QMessageBox::Critical);
        EXPECT_EQ(prompts.Messages[0].Title, "Quorvel Error");
        EXPECT_EQ(prompts.Messages[0].Text.toStdString(), std::string(c.message) + "\n" + name);
        EXPECT_EQ(prompts.Messages[0].Buttons, QMessageBox::Ok);
        EXPECT_TRUE(state.session.TargetFileNames.empty());
        EXPECT_EQ(Caption("btnAddNew"), "Load");
        EXPECT_TRUE(Enabled("Frame3"));
    }
}

}  // namespace
}  // namespace qv
