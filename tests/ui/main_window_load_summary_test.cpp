// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: the Quorvel developers

// After each load the main window tells what the file gave under the file
// lists, and warns of common points without a position, of readings with one
// of X and Y 0, of readings merged far apart and of a Geopak delimited file
// that reads as comma-delimited.
#include "core/app_state.h"
#include "ui/main_window_fixture.h"

namespace qv {
namespace {

class MainWindowLoadSummary : public test::MainWindowTest {
protected:
    std::string Summary() const { return LabelText("lblLoadSummary"); }

    void ExpectWarning(std::size_t index, const std::string& text,
                       QMessageBox::StandardButtons buttons = QMessageBox::Ok) const {
        ASSERT_GT(prompts.Messages.size(), index);
        const auto& message = prompts.Messages[index];
        EXPECT_EQ(message.Icon, QMessageBox::Warning);
        EXPECT_EQ(message.Title.toStdString(), "Quorvel Warning");
        EXPECT_EQ(message.Text.toStdString(), text);
        EXPECT_EQ(message.Buttons, buttons);
    }
};

TEST_F(MainWindowLoadSummary, EachLoadIsSummedUpUnderTheFileListsUntilComputeOrClearAll) {
    Start();
    EXPECT_FALSE(Shown("lblLoadSummary"));
    // Two points, a second reading of point 1 close to the first, a line without coordinates.
    AddThroughDialog("btnAddOld", File("source.csv", "1,1000,2000,900\n2,1100,2100,901\n1,1000.01,2000.02,900\n9\n"));
    EXPECT_TRUE(Shown("lblLoadSummary"));
    EXPECT_EQ(Summary(),
              "source.csv: comma delimited (PENZD), 2 points added, 1 reading merged into points "
              "read before, 1 line skipped as not valid");
    AddThroughDialog("btnAddNew", File("target.sdms", "AC:SS\nPN:1\nYC:1500\nXC:8000\nZC:900\n"));
    EXPECT_EQ(Summary(),
              "target.sdms: SDMS, 1 point added, 0 readings merged into points read before, 0 lines skipped as not "
              "valid");
    // The summary stays below the control point count, inside its frame.
    const QWidget* summary = Child<QWidget>("lblLoadSummary");
    EXPECT_GE(summary->y(), Child<QWidget>("lblCountCtl")->geometry().bottom());
    EXPECT_LE(summary->geometry().bottom(), Child<QWidget>("frameInput")->height());
    EXPECT_TRUE(prompts.Messages.empty());

    // A file that cannot be read leaves the last summary.
    AddThroughDialog("btnAddNew", dir.Path() + "/missing.csv");
    EXPECT_EQ(Summary().substr(0, 12), "target.sdms:");

    Click("btnClr");
    EXPECT_FALSE(Shown("lblLoadSummary"));
    EXPECT_EQ(Summary(), "");
}

// A file name too long for the two lines is cut in its middle; the tool tip holds it whole.
TEST_F(MainWindowLoadSummary, ALongFileNameIsCutToFitTheLines) {
    Start();
    const std::string name = "survey_of_the_north_lot_" + std::string(60, 'x') + "_local_grid.csv";
    const std::string file = File(name, test::SourceText);
    AddThroughDialog("btnAddOld", file);
    const std::string rest =
        ": comma delimited (PENZD), 5 points added, 0 readings merged into points read before, 0 "
        "lines skipped as not valid";
    const QLabel* label = Child<QLabel>("lblLoadSummary");
    const QString text = label->text();
    EXPECT_TRUE(text.startsWith("survey_of_the_")) << text.toStdString();
    EXPECT_TRUE(text.contains(QChar(0x2026))) << text.toStdString();
    EXPECT_TRUE(text.endsWith(QString::fromStdString("_grid.csv" + rest))) << text.toStdString();
    const QRect needed = label->fontMetrics().boundingRect(QRect(0, 0, label->width(), 0), Qt::TextWordWrap, text);
    EXPECT_LE(needed.width(), label->width());
    EXPECT_LE(needed.height(), label->height());
    EXPECT_EQ(label->toolTip().toStdString(), file + rest);
}

TEST_F(MainWindowLoadSummary, ComputedModeHidesTheSummary) {
    Start();
    AddThroughDialog("btnAddOld", File("source.csv", test::SourceText));
    AddThroughDialog("btnAddNew", File("target.csv", test::TargetText));
    EXPECT_TRUE(Shown("lblLoadSummary"));
    Compute(false);
    EXPECT_FALSE(Shown("lblLoadSummary"));
}

// The target file loaded as a second source merges each common point's
// target reading into its source reading: thousands of feet apart.
TEST_F(MainWindowLoadSummary, ATargetLoadedAsASecondSourceIsAWarning) {
    Start();
    const std::string source = File("source.csv", test::SourceText);
    const std::string target = File("target.csv", test::TargetText);
    AddThroughDialog("btnAddOld", source);
    AddThroughDialog("btnAddOld", target);
    EXPECT_EQ(Summary(),
              "target.csv: comma delimited (PENZD), 0 points added, 4 readings merged into "
              "points read before, 0 lines skipped as not valid");
    ASSERT_EQ(prompts.Messages.size(), 1u);
    // The widest spread is point 1's: from (1000, 2000) to (8000, 1500), the square root of 7000^2 + 500^2.
    const std::string warning = "Warning: the readings of " + target +
                                " merged into 4 source points lie farther apart than repeated shots of a point (up "
                                "to 7017.834 feet):\npoints 1, 2, 3 and 4, also read from " +
                                source + "; is " + target + " a file of the target system?";
    ExpectWarning(0, warning + "\n\nUndo Last Load: Discard takes " + target + " out again; OK keeps it.",
                  QMessageBox::Ok | QMessageBox::Discard);
    // OK keeps the load, and Compute tells the warning again, in one line.
    EXPECT_EQ(state.session.SourceFileNames.size(), 2u);
    AddThroughDialog("btnAddNew", File("target2.csv", test::TargetText));
    prompts.Messages.clear();
    Compute(false);
    ASSERT_FALSE(prompts.Messages.empty());
    std::string oneLine = warning;
    oneLine.replace(oneLine.find('\n'), 1, " ");
    ExpectWarning(0, oneLine);
}

// Discard in the warning takes the load back: the lists, counts, control
// points and summary are as before it, and Compute tells nothing.
TEST_F(MainWindowLoadSummary, DiscardInTheWarningTakesTheLoadBack) {
    Start();
    const std::string source = File("source.csv", test::SourceText);
    const std::string target = File("target.csv", test::TargetText);
    AddThroughDialog("btnAddOld", source);
    AddThroughDialog("btnAddNew", target);
    const AppState before = state;
    const std::string countBefore = LabelText("lblCountOld");
    prompts.MessageAnswers = {QMessageBox::Discard};
    AddThroughDialog("btnAddOld", target);
    ASSERT_EQ(prompts.Messages.size(), 1u);
    EXPECT_EQ(state.session.SourceFileNames, before.session.SourceFileNames);
    ASSERT_EQ(state.session.SourcePoints.Count(), before.session.SourcePoints.Count());
    for (int n = 1; n <= state.session.SourcePoints.Count(); ++n) {
        EXPECT_EQ(state.session.SourcePoints[n].ShotCount, before.session.SourcePoints[n].ShotCount);
        EXPECT_EQ(state.session.SourcePoints[n].X[0], before.session.SourcePoints[n].X[0]);
    }
    EXPECT_EQ(state.session.ControlPoints.size(), before.session.ControlPoints.size());
    EXPECT_TRUE(state.session.LoadWarnings.empty());
    EXPECT_EQ(LabelText("lblCountOld"), countBefore);
    EXPECT_EQ(Child<QComboBox>("oldSysFiles")->count(), 1);
    EXPECT_EQ(Summary(), "");
    prompts.Messages.clear();
    Compute(false);
    for (const auto& message : prompts.Messages) EXPECT_NE(message.Icon, QMessageBox::Warning);
}

// Point 3 of the target has only an elevation (0, 0 is no position) and
// point 4's reading has N = 0: neither is a control point, and the warning
// after the load names both.
TEST_F(MainWindowLoadSummary, CommonPointsWithoutAPositionAndReadingsWithXOrYZeroAreNamed) {
    Start();
    AddThroughDialog("btnAddOld", File("source.csv", "1,1000,2000,900\n2,1100,2100,901\n3,1200,1900,902\n"
                                                     "4,1300,2000,903\n"));
    EXPECT_TRUE(prompts.Messages.empty());
    AddThroughDialog("btnAddNew", File("target.csv", "1,5000,7000,900\n2,5100,7100,901\n3,0,0,902\n"
                                                     "4,5300,0,903\n"));
    ExpectWarning(0, "Points 3 and 4 are in both systems but have no position in the target file: not control "
                     "points.\nWarning: 1 reading has X or Y of 0 and was read as an elevation only: 4.");
    EXPECT_EQ(state.session.ControlPoints.size(), 2u);
}

TEST_F(MainWindowLoadSummary, ACommaFileTakenForGeopakSlashIsNamed) {
    Start();
    const std::string lot = File("lot.csv", "1,1000,2000,900,N/W CORNER\n2,1100,2100,901,IRON PIN\n"
                                            "3,1200,1900,902,CURB\n");
    AddThroughDialog("btnAddOld", lot);
    EXPECT_EQ(Summary(),
              "lot.csv: Geopak delimited (/), 3 points added, 0 readings merged into points read before, 0 lines "
              "skipped as not valid");
    ASSERT_EQ(prompts.Messages.size(), 1u);
    ExpectWarning(0, "Note: " + lot +
                         " was read as Geopak delimited (/) because its first data line holds a \"/\", but 2 of its 3 "
                         "point lines read as comma-delimited points, whose descriptions the Geopak format takes for "
                         "feature codes. If it is a comma-delimited file, take the \"/\" out of its first data line "
                         "and load it again.");
}

TEST_F(MainWindowLoadSummary, FilesNamedOnTheCommandLineAreSummedUpAndWarnedOfToo) {
    const std::string source = File("source.csv", test::SourceText);
    const std::string target = File("target.csv", test::TargetText);
    fileTypeButtons = {"btnSource", "btnSource"};
    Start({source, target});
    EXPECT_TRUE(Shown("lblLoadSummary"));
    EXPECT_EQ(Summary().substr(0, 50), "target.csv: comma delimited (PENZD), 0 points adde");
    ASSERT_EQ(prompts.Messages.size(), 1u);
    EXPECT_EQ(prompts.Messages[0].Icon, QMessageBox::Warning);
    const std::string start = "Warning: the readings of " + target + " merged into 4 source points";
    EXPECT_EQ(prompts.Messages[0].Text.toStdString().substr(0, start.size()), start);
}

}  // namespace
}  // namespace qv
