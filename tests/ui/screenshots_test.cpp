// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: the Quorvel developers

// Renders the main window in its four looks (after start-up, with files
// loaded, in Computed mode after a Transform and after an export), the transformation dialog
// and the report window, over the sample job, and the transformation dialog
// over a grid with one planted blunder, before and after Disable Suggested,
// and over a grid with heights, one of them wrong, with a plane chosen. The pictures are written as PNG files into the
// folder QUORVEL_SHOTS names, when it is set.
#include <cstdlib>
#include <string>

#include <QComboBox>
#include <QCheckBox>
#include <QLabel>
#include <QPixmap>
#include <QPushButton>

#include "core/app_state.h"
#include "support/control_pairs.h"
#include "support/height_pairs.h"
#include "transform/solver.h"
#include "ui/main_window_fixture.h"
#include "ui/transform_window.h"
#include "view/job_texts.h"

namespace qv {
namespace {

class Screenshots : public test::MainWindowTest {
protected:
    static void Shoot(QWidget& shown, const QString& name) {
        QApplication::processEvents();
        const QPixmap shot = shown.grab();
        EXPECT_EQ(shot.size(), shown.size()) << name.toStdString();
        if (const char* folder = std::getenv("QUORVEL_SHOTS"); folder != nullptr && *folder != '\0') {
            const QString file = QString::fromLocal8Bit(folder) + "/" + name + ".png";
            EXPECT_TRUE(shot.save(file)) << file.toStdString();
        }
    }
    void Shoot(const char* name) const { Shoot(*window, QString("main_") + name); }
};

TEST_F(Screenshots, MainWindowAtStartUpWithFilesAndComputed) {
    Start();
    window->show();
    Activate();
    Shoot("startup");
    AddThroughDialog("btnAddOld", QUORVEL_SAMPLES "/riverside_local.csv");
    AddThroughDialog("btnAddNew", QUORVEL_SAMPLES "/riverside_stateplane.sdms");
    Shoot("loaded");
    dialogShown = [](QDialog& dialog) {
        if (dialog.objectName() == "frmQvlTransform") Shoot(dialog, "transform_dialog");
        if (dialog.objectName() == "frmQvlOutput") Shoot(dialog, "report_window");
    };
    Compute(true);
    Shoot("computed");
    // An export tells in the status line how many points went to which file.
    Child<QComboBox>("cbxFileFmt")->setCurrentIndex(0);
    Type("xFileName", QString::fromStdString(dir.Path() + "/riverside_grid.csv"));
    Click("btnExport");
    Shoot("exported");
}

}  // namespace
}  // namespace qv

namespace qv {
namespace {

class DialogScreenshots : public test::MainWindowTest {};

TEST_F(DialogScreenshots, FileTypePrefixAboutAndHeaderDialogs) {
    const std::string prefixed = File("prefixed.csv", "A4001,1000,2000,900\nPT17,1010,2010,900\n");
    fileTypeButtons = {"btnSource"};
    std::vector<QString> shown;
    dialogShown = [&shown](QDialog& dialog) {
        QApplication::processEvents();
        const QPixmap shot = dialog.grab();
        EXPECT_EQ(shot.size(), dialog.size());
        shown.push_back(dialog.objectName());
        if (const char* folder = std::getenv("QUORVEL_SHOTS"); folder != nullptr && *folder != '\0') {
            EXPECT_TRUE(shot.save(QString::fromLocal8Bit(folder) + "/" + dialog.objectName() + ".png"));
        }
    };
    Start({prefixed});
    Trigger("mnuHlpAbout");
    EXPECT_EQ(shown, (std::vector<QString>{"frmQvlFtype", "frmQvlPrefix", "frmQvlAbout"}));

    // The header dialog is modeless: it is shown, not run.
    Click("btnHeader");
    for (QWidget* top : QApplication::topLevelWidgets())
        if (top->objectName() == "frmQvlHeader") {
            ASSERT_TRUE(top->isVisible());
            QDialog* header = static_cast<QDialog*>(top);
            dialogShown(*header);
            header->close();
        }
    EXPECT_EQ(shown.back(), "frmQvlHeader");
}

}  // namespace
}  // namespace qv

namespace qv {
namespace {

void ShootDialog(QDialog& dialog, const char* name) {
    QApplication::processEvents();
    const QPixmap shot = dialog.grab();
    EXPECT_EQ(shot.size(), dialog.size()) << name;
    if (const char* folder = std::getenv("QUORVEL_SHOTS"); folder != nullptr && *folder != '\0') {
        EXPECT_TRUE(shot.save(QString::fromLocal8Bit(folder) + "/" + name + ".png")) << name;
    }
}

// A grid of twenty pairs whose seventh target is 10 cm off in X and 8 cm in Y.
TEST(SuspectScreenshots, TransformDialogBeforeAndAfterDisableSuggested) {
    ui::UseProgramFont();
    AppState state = test::StateWithPairs(test::NoisyGrid(5, 4, {{6, 0.10, -0.08}}));
    SolveTransformation(state.session, state.setup, state.analysis);
    test::ScriptedPrompts prompts;
    ui::TransformWindow window(state, [] {}, prompts);
    prompts.Dialog = [](QDialog& dialog) {
        ShootDialog(dialog, "transform_dialog_suspect");
        test::Child<QPushButton>(dialog, "btnDisableSuggested")->click();
        ShootDialog(dialog, "transform_dialog_suspect_disabled");
        dialog.reject();
    };
    window.Run();
    EXPECT_FALSE(state.session.ControlPoints[6].Enabled);
}

// The grid's targets in metres of a source in feet, X and Y swapped: both
// plausibility warnings under the sentence.
TEST(SuspectScreenshots, TransformDialogWithTheFitsWarnings) {
    std::vector<test::PairCoordinates> pairs = test::NoisyGrid(5, 4);
    for (test::PairCoordinates& p : pairs) {
        const double x = p.xTarget;
        p.xTarget = 0.3048 * p.yTarget;
        p.yTarget = 0.3048 * x;
    }
    ui::UseProgramFont();
    AppState state = test::StateWithPairs(pairs);
    state.setup.TransformMethod = TransformKind::Six;
    SolveTransformation(state.session, state.setup, state.analysis);
    test::ScriptedPrompts prompts;
    ui::TransformWindow window(state, [] {}, prompts);
    prompts.Dialog = [](QDialog& dialog) {
        ShootDialog(dialog, "transform_dialog_warnings");
        dialog.reject();
    };
    window.Run();
}

// Five control points along a line and a sixth off it, 5.6 ft wrong, under
// 4 parameters: the 6-parameter fit's poor determination is told too.
TEST(SuspectScreenshots, TransformDialogWithAPoorlyDeterminedSixParameterFit) {
    ui::UseProgramFont();
    AppState state = test::StateWithPairs(test::LineAndOneOff(0.02));
    state.setup.TransformMethod = TransformKind::Four;
    SolveTransformation(state.session, state.setup, state.analysis);
    test::ScriptedPrompts prompts;
    ui::TransformWindow window(state, [] {}, prompts);
    prompts.Dialog = [](QDialog& dialog) {
        ShootDialog(dialog, "transform_dialog_weak_geometry");
        const QString warnings = test::Child<QLabel>(dialog, "lblFitWarnings")->text();
        EXPECT_TRUE(warnings.contains("lie almost on one line")) << warnings.toStdString();
        dialog.reject();
    };
    window.Run();
}

// The grid with a field of other points around and beyond it: faint dots
// behind the control, and the report boxes side by side.
TEST(SuspectScreenshots, TransformDialogWithTheOtherPointsBehindTheControl) {
    ui::UseProgramFont();
    AppState state = test::StateWithPairs(test::NoisyGrid(5, 4));
    for (int i = 0; i < 400; ++i)
        test::AppendPoint(state.session.SourcePoints, "F" + std::to_string(i), 900 + 7.0 * (i % 40), 2900 + 31.0 * (i / 40));
    state.setup.PointErrors = true;
    SolveTransformation(state.session, state.setup, state.analysis);
    test::ScriptedPrompts prompts;
    ui::TransformWindow window(state, [] {}, prompts);
    prompts.Dialog = [](QDialog& dialog) {
        ShootDialog(dialog, "transform_dialog_other_points");
        EXPECT_TRUE(test::Child<QCheckBox>(dialog, "chkPointErrors")->isChecked());
        dialog.reject();
    };
    window.Run();
}

// Twelve pairs with heights, P6's height 8 cm wrong, and a benchmark
// levelled without a target position: the plane chosen, before and after
// Disable Suggested switches off the wrong height.
TEST(SuspectScreenshots, TransformDialogWithAPlaneOfTheHeights) {
    ui::UseProgramFont();
    AppState state = test::StateWithHeights(test::NoisyGrid(4, 3), 5, 0.08);
    state.setup.Vertical = VerticalModel::Plane;
    state.setup.TransformMethod = TransformKind::Four;
    SolveTransformation(state.session, state.setup, state.analysis);
    test::ScriptedPrompts prompts;
    ui::TransformWindow window(state, [] {}, prompts);
    prompts.Dialog = [](QDialog& dialog) {
        ShootDialog(dialog, "transform_dialog_vertical");
        test::Child<QPushButton>(dialog, "btnDisableSuggested")->click();
        ShootDialog(dialog, "transform_dialog_vertical_disabled");
        dialog.reject();
    };
    window.Run();
    EXPECT_FALSE(state.session.VerticalPairs[5].Used);
}

}  // namespace
}  // namespace qv

namespace qv {
namespace {

class JobScreenshots : public test::MainWindowTest {};

// The File menu with two last jobs, the title of a job with unsaved
// changes, and the question Exit asks then.
TEST_F(JobScreenshots, FileMenuAndTheSaveQuestion) {
    Start();
    window->show();
    AddThroughDialog("btnAddOld", QUORVEL_SAMPLES "/riverside_local.csv");
    AddThroughDialog("btnAddNew", QUORVEL_SAMPLES "/riverside_stateplane.sdms");
    for (const char* name : {"/riverside_1.qvjob", "/riverside.qvjob"}) {
        prompts.SaveAnswers.push_back(QString::fromStdString(dir.Path() + name));
        Trigger("mnuFilSaveJobAs");
    }
    Click("chkIncCtrl");
    EXPECT_EQ(window->windowTitle(), " Quorvel - riverside.qvjob *");

    QMenu* file = Menu("file");
    file->popup(window->mapToGlobal(QPoint(0, 0)));
    QApplication::processEvents();
    const QPixmap menu = file->grab();
    EXPECT_EQ(menu.size(), file->size());
    file->hide();

    Click("btnExit");
    ASSERT_EQ(prompts.JobQuestions.size(), 1u);
    const test::ScriptedPrompts::ShownMessage& asked = prompts.JobQuestions[0];
    const auto box = ui::MakeMessageBox(window.get(), asked.Icon, asked.Title, asked.Text, asked.Buttons);
    EXPECT_EQ(box->button(QMessageBox::Discard)->text(), "Don't Save");
    box->show();
    QApplication::processEvents();
    const QPixmap question = box->grab();
    EXPECT_EQ(question.size(), box->size());
    box->hide();

    // The question at start-up after an abnormal end.
    const auto restore = ui::MakeMessageBox(window.get(), QMessageBox::Question, "Quorvel", RestoreJobQuestion,
                                            QMessageBox::Yes | QMessageBox::No);
    restore->show();
    QApplication::processEvents();
    const QPixmap offer = restore->grab();
    EXPECT_EQ(offer.size(), restore->size());
    if (const char* folder = std::getenv("QUORVEL_SHOTS"); folder != nullptr && *folder != '\0') {
        EXPECT_TRUE(menu.save(QString::fromLocal8Bit(folder) + "/main_file_menu.png"));
        EXPECT_TRUE(question.save(QString::fromLocal8Bit(folder) + "/save_question.png"));
        EXPECT_TRUE(offer.save(QString::fromLocal8Bit(folder) + "/restore_question.png"));
    }
}

}  // namespace
}  // namespace qv
