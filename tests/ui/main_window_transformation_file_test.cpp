// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: the Quorvel developers

// File, Save Transformation and File, Apply Saved Transformation through the
// main window: a Transform saved, Clear All, the saved transformation applied
// to another file, forward or inversely, and the export.
#include <cstdlib>
#include <sstream>

#include <QComboBox>
#include <QPixmap>
#include <QRadioButton>

#include "core/file_io.h"
#include "ui/main_window_fixture.h"

namespace qv {
namespace {

// Easting and northing of a point in a comma export.
std::pair<double, double> ExportedPoint(const std::string& exported, const std::string& number) {
    std::istringstream lines(exported);
    for (std::string line; std::getline(lines, line);) {
        // The comma is part of the match, so asking for 5 does not stop at a line for point 55.
        if (line.rfind(number + ",", 0) != 0) continue;
        std::istringstream fields(line.substr(number.size() + 1));
        std::string x, y;
        std::getline(fields, x, ',');
        std::getline(fields, y, ',');
        return {std::stod(x), std::stod(y)};
    }
    // A missing point fails the test but still returns zeros, so the caller's own comparisons run
    // and fail as well.
    ADD_FAILURE() << "no point " << number << " in\n" << exported;
    return {};
}

class MainWindowTransformationFile : public test::MainWindowTest {
protected:
    MainWindowTransformationFile() {
        // The handler set up by the fixture is captured before it is replaced, so dialogs other
        // than the apply dialog are still answered as in the other tests.
        prompts.Dialog = [this, play = prompts.Dialog](QDialog& dialog) {
            if (dialog.objectName() != "frmQvlApply") return play(dialog);
            // Read before any click, while the dialog is still open.
            linesShown = test::Child<QLabel>(dialog, "lblTrfLines")->text().toStdString();
            // A picture is saved only when the environment variable names a folder; an ordinary
            // run writes none.
            if (const char* folder = std::getenv("QUORVEL_SHOTS"); folder != nullptr && *folder != '\0') {
                // Lets pending layout and paint events finish before the dialog is grabbed.
                QApplication::processEvents();
                dialog.grab().save(QString::fromLocal8Bit(folder) + "/apply_transformation_dialog.png");
            }
            if (applyButtons.empty()) return;
            // The order counts: btnInverse has to come before btnApply, which ends the choice.
            for (const char* name : applyButtons) test::Child<QAbstractButton>(dialog, name)->click();
        };
    }

    // The fixture job transformed with four parameters and saved as site.qvtrf.
    std::string SaveTheJob() {
        AddThroughDialog("btnAddOld", File("source.csv", test::SourceText));
        AddThroughDialog("btnAddNew", File("target.csv", test::TargetText));
        // With both sides loaded and nothing computed, there is neither a transformation to save
        // nor a source-only job to apply one to.
        EXPECT_FALSE(Item("mnuFilApplyTrf")->isEnabled());
        EXPECT_FALSE(Item("mnuFilSaveTrf")->isEnabled());
        Compute(true);
        EXPECT_TRUE(Item("mnuFilSaveTrf")->isEnabled());
        // The answer is queued before the trigger because the save prompt comes up inside it. It
        // has no extension, and the returned path expects .qvtrf to have been added.
        prompts.SaveAnswers.push_back(QString::fromStdString(dir.Path() + "/site"));
        Trigger("mnuFilSaveTrf");
        return dir.Path() + "/site.qvtrf";
    }

    // Clear All and the file loaded as the source, then the transformation applied with the clicks.
    void ApplyTo(const std::string& points, const std::string& saved, std::vector<const char*> clicks) {
        // Clearing first is needed: the apply item is off while target points are loaded and after
        // a computed job.
        Click("btnClr");
        AddThroughDialog("btnAddOld", File("field.csv", points));
        // A failed ASSERT leaves only this helper; the calling test goes on.
        ASSERT_TRUE(Item("mnuFilApplyTrf")->isEnabled());
        applyButtons = std::move(clicks);
        prompts.OpenAnswers.push_back(QString::fromStdString(saved));
        Trigger("mnuFilApplyTrf");
    }

    std::string Exported() {
        Child<QComboBox>("cbxFileFmt")->setCurrentIndex(0);
        const std::string name = dir.Path() + "/out.csv";
        Type("xFileName", QString::fromStdString(name));
        Click("btnExport");
        // An export that was not written reads as an empty text, which ExportedPoint then reports
        // as a missing point.
        return ReadFileBytes(name).value_or("");
    }

    std::vector<const char*> applyButtons;
    // Stays empty until the apply dialog has opened, so it also tells whether it did.
    std::string linesShown;
};

TEST_F(MainWindowTransformationFile, SavedAfterATransformAndAppliedToAnotherFileAfterClearAll) {
    Start();
    EXPECT_EQ(ItemCaption("mnuFilSaveTrf"), "Save Transformation...");
    EXPECT_EQ(ItemCaption("mnuFilApplyTrf"), "Apply Saved Transformation...");
    const std::string saved = SaveTheJob();
    ASSERT_TRUE(ReadFileBytes(saved)) << "no " << saved;
    EXPECT_EQ(prompts.SaveQuestions.back().Title.toStdString(), "Save Transformation");

    // X' = 10000 - Y, Y' = X + 500: point 5 (1300, 2200) goes to (7800, 1800), 6 (100, 200) to (9800, 600).
    ApplyTo("5,1300,2200,904\n6,100,200,0\n", saved, {"btnApply"});
    EXPECT_NE(linesShown.find("Control Points: 4"), std::string::npos) << linesShown;
    EXPECT_NE(linesShown.find("a1 ="), std::string::npos) << linesShown;
    EXPECT_TRUE(state.session.SavedTransformationApplied);
    EXPECT_NE(state.report.Text.find("APPLIED FOUR-PARAMETER TRANSFORMATION, SOURCE TO TARGET"), std::string::npos);
    EXPECT_EQ(Caption("btnCompute"), "Report");
    // An applied job has no control pairs to transform again, and the saved transformation can be
    // neither saved anew nor applied a second time to the same points.
    EXPECT_FALSE(Item("mnuFilTransform")->isEnabled());
    EXPECT_FALSE(Item("mnuFilSaveTrf")->isEnabled());
    EXPECT_FALSE(Item("mnuFilApplyTrf")->isEnabled());
    const std::string exported = Exported();
    const auto [x5, y5] = ExportedPoint(exported, "5");
    EXPECT_NEAR(x5, 7800, 1e-3);
    EXPECT_NEAR(y5, 1800, 1e-3);
    const auto [x6, y6] = ExportedPoint(exported, "6");
    EXPECT_NEAR(x6, 9800, 1e-3);
    EXPECT_NEAR(y6, 600, 1e-3);
}

TEST_F(MainWindowTransformationFile, InverseCarriesStakeoutPointsBackToTheSource) {
    Start();
    const std::string saved = SaveTheJob();
    // Undoing X' = 10000 - Y, Y' = X + 500 gives X = 1800 - 500 = 1300 and Y = 10000 - 7800 =
    // 2200, the point the forward test starts from.
    ApplyTo("5,7800,1800,904\n", saved, {"btnInverse", "btnApply"});
    EXPECT_NE(state.report.Text.find("INVERSE: TARGET TO SOURCE"), std::string::npos);
    const auto [x, y] = ExportedPoint(Exported(), "5");
    EXPECT_NEAR(x, 1300, 1e-3);
    EXPECT_NEAR(y, 2200, 1e-3);
}

TEST_F(MainWindowTransformationFile, ABadFileOrACancelLeavesThePointsAsLoaded) {
    Start();
    const std::string saved = SaveTheJob();
    const std::string notJson = File("notes.qvtrf", "a0 = 10000\n");
    ApplyTo("5,1300,2200,904\n", notJson, {"btnApply"});
    // Stops here when there is no message, since back() on an empty list is undefined.
    ASSERT_FALSE(prompts.Messages.empty());
    EXPECT_EQ(prompts.Messages.back().Title.toStdString(), "Quorvel Error");
    EXPECT_EQ(prompts.Messages.back().Text.toStdString(),
              "Unable To Read Transformation File:\n" + notJson + "\nIt is not a JSON document.");
    EXPECT_TRUE(linesShown.empty());  // no dialog for a file refused

    // The points from ApplyTo are still loaded after the refusal, so the item is triggered again
    // without Clear All or a new load.
    prompts.OpenAnswers.push_back(QString::fromStdString(saved));
    applyButtons = {"btnCancel"};
    Trigger("mnuFilApplyTrf");
    EXPECT_FALSE(linesShown.empty());
    EXPECT_FALSE(state.report.Computed);
    // The file's single point sits at index 1, and after the cancel it still has the coordinate
    // read from the file.
    EXPECT_EQ(state.session.SourcePoints[1].X[0], 1300);
    EXPECT_TRUE(Item("mnuFilApplyTrf")->isEnabled());
}

TEST_F(MainWindowTransformationFile, PointsInOtherUnitsAreConvertedOnlyWhenTheUserSaysYes) {
    Start();
    const std::string saved = SaveTheJob();  // takes feet
    for (const auto answer : {QMessageBox::No, QMessageBox::Yes}) {
        Click("btnClr");
        // Chosen after Clear All and before the load, as a loaded file locks the unit buttons.
        Click("btnSrcMetU");
        AddThroughDialog("btnAddOld", File("metric.csv", "5,1300,2200,0\n"));
        applyButtons = {"btnApply"};
        prompts.OpenAnswers.push_back(QString::fromStdString(saved));
        // Assigned and not appended, so an answer left from the first round cannot be used in the
        // second.
        prompts.MessageAnswers = {answer};
        Trigger("mnuFilApplyTrf");
        bool asked = false;
        // The list is searched because after No the units question is followed by an error message
        // and is no longer the last.
        for (const auto& message : prompts.Messages) asked = asked || message.Title == "Possible Units Problem";
        EXPECT_TRUE(asked);
        EXPECT_EQ(state.report.Computed, answer == QMessageBox::Yes);
        if (answer == QMessageBox::No) {
            EXPECT_EQ(prompts.Messages.back().Title.toStdString(), "Quorvel Error");
            // Refusing the conversion must leave both the coordinates and the units option as they
            // were.
            EXPECT_EQ(state.session.SourcePoints[1].X[0], 1300);
            EXPECT_FALSE(state.options.SrcUnits);
        } else {
            // Metres to US survey feet, then X' = 10000 - Y, Y' = X + 500.
            EXPECT_NEAR(state.session.SourcePoints[1].X[0], 10000 - 2200 * 39.37 / 12, 1e-6);
            // The stored point is overwritten with its transformed position: 1300 m is 4265.083
            // ft, which gives 4765.083 here, and 2200 m is 7217.833 ft, which gives 2782.167 for
            // X.
            EXPECT_NEAR(state.session.SourcePoints[1].Y[0], 1300 * 39.37 / 12 + 500, 1e-6);
        }
        // Without this the question asked in the No round would satisfy the check in the Yes
        // round.
        prompts.Messages.clear();
    }
}

}  // namespace
}  // namespace qv
