// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: the Quorvel developers

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <utility>
#include <vector>

#include <QApplication>
#include <QCheckBox>
#include <QFocusEvent>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QMouseEvent>
#include <QRadioButton>
#include <QHeaderView>
#include <QTableView>

#include "core/app_state.h"
#include "support/control_pairs.h"
#include "support/height_pairs.h"
#include "support/scripted_interaction.h"
#include "transform/solver.h"
#include "ui/closure_plot_panel.h"
#include "ui/find_control.h"
#include "ui/scripted_prompts.h"
#include "ui/transform_window.h"
#include "view/closure_plot.h"
#include "view/residual_table.h"

namespace qv {
namespace {

// Figures of the five pairs from an exact rational least-squares fit (the
// engine's dialog tests hold the derivation), not from the solver.
const char* const Four5 = "4-Parameter Transformation : MeanErr = 0.0118   SDev = 0.0095";
const char* const Six5 = "6-Parameter Transformation : MeanErr = 0.0110   SDev = 0.0093";
// Captions with pair 2 disabled. Both figures of both methods differ from those of all five pairs,
// so a caption left from before the Disable cannot pass for a new one.
const char* const FourWithout2 = "4-Parameter Transformation : MeanErr = 0.0124   SDev = 0.0088";
const char* const SixWithout2 = "6-Parameter Transformation : MeanErr = 0.0122   SDev = 0.0091";

using test::Child;

// Texts as std::string, which the test failures print readably.
std::string Text(QWidget& window, const char* name) {
    return Child<QLabel>(window, name)->text().toStdString();
}

// The group box's title counts the pairs, as in " Control Point 1 of 5 ", so it tells which pair
// is shown. The blanks at its ends belong to the text compared.
std::string Title(QWidget& window) {
    return Child<QGroupBox>(window, "frameCtrlPts")->title().toStdString();
}

// QAbstractButton is the common base of push buttons, radio buttons and check boxes, so one helper
// reads them all.
std::string Caption(QWidget& window, const char* name) {
    return Child<QAbstractButton>(window, name)->text().toStdString();
}

// click() runs the connected slots before it returns, so a test can check the state on the next
// line. On a disabled button it does nothing.
void Click(QWidget& window, const char* name) {
    Child<QAbstractButton>(window, name)->click();
}

// The event goes straight to the widget, which therefore needs no keyboard focus, and it is
// handled before sendEvent returns, so it may live on the stack.
void PressKey(QWidget& window, int key) {
    QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier);
    QApplication::sendEvent(&window, &press);
}

// The user leaving the weight box after typing text into it.
void LeaveWeightBox(QWidget& window, const QString& text, Qt::FocusReason reason = Qt::TabFocusReason) {
    // The text has to be in place before the focus event, because leaving the box is what stores
    // it. The reason matters too: with ActiveWindowFocusReason the weight is expected to stay as
    // it was.
    auto* box = Child<QLineEdit>(window, "txtWeight");
    box->setText(text);
    QFocusEvent out(QEvent::FocusOut, reason);
    QApplication::sendEvent(box, &out);
}

// The report window as the Transform button reaches it: records what it was
// given and whether the dialog was still on the screen.
struct ReportWindowWatch {
    // Not owned: the fixture points it at its own window. ShowReport reads Dialog and State
    // without a null check, so both must be set before a Transform.
    QWidget* Dialog = nullptr;
    // This and the two lists below gain one entry per call, so their sizes also tell how often the
    // report window was asked for.
    std::vector<bool> DialogVisibleAtReport;
    std::vector<bool> ComputedAtReport;
    std::vector<std::string> ShownReports;
    const AppState* State = nullptr;

    // Values are copied at the moment of the call, so the lists still tell the order of events
    // after the dialog has gone on and changed the state.
    void ShowReport() {
        DialogVisibleAtReport.push_back(Dialog->isVisible());
        ComputedAtReport.push_back(State->report.Computed);
        ShownReports.push_back(State->report.Text);
    }
};

// The window works on the fixture's state, prompts and reports, so these are declared before it:
// they are built first and destroyed last. Tests may assign a whole new AppState, since the object
// the window refers to stays the same; they must solve it before Run.
class TransformWindowTest : public ::testing::Test {
protected:
    AppState state = test::StateWithPairs(test::FivePairs);
    test::ScriptedPrompts prompts;
    ReportWindowWatch reports;
    ui::TransformWindow window{state, [this] { reports.ShowReport(); }, prompts};

    TransformWindowTest() {
        // The source points of P1 to P5 sit at indices 1 to 5, so the loop starts at 1 and leaves
        // index 0 alone. The control pairs themselves are counted from 0.
        for (int i = 1; i <= 5; ++i) state.session.SourcePoints[i].Description = "SOURCE PIN " + std::to_string(i);
        // The window member already exists when this runs, so the figures the tests expect can
        // only come from what a showing reads later.
        SolveTransformation(state.session, state.setup, state.analysis);  // what Compute does before it shows the dialog
        reports.Dialog = &window;
        reports.State = &state;
    }

    // Shows the dialog with the user acting in it; the result code.
    int Run(const std::function<void(QDialog&)>& user) {
        // Run hands the dialog to ScriptedPrompts::Exec, which shows it, calls the script and
        // hides it. A script that ends without closing the dialog gives Rejected, the result Exec
        // sets beforehand.
        prompts.Dialog = user;
        window.Run();
        return window.result();
    }

    // From the pair shown, to pair n by Previous and Next.
    static void GoTo(QDialog& d, int n) {
        // Five clicks on Previous reach pair 1 from any pair up to the sixth, since further clicks
        // stay there; n - 1 clicks on Next follow. From pair 5 to pair 3 that is five back and two
        // forward. In a larger grid, start no further than pair 6.
        for (int i = 0; i < 5; ++i) Click(d, "btnPrevPt");
        for (int i = 1; i < n; ++i) Click(d, "btnNextPt");
    }

    static void ExpectFigures(QDialog& d, const char* x4, const char* y4, const char* x6, const char* y6) {
        // Text returns a std::string, so the characters are compared and not the pointers. The
        // point's number is added to the first message to tell which pair failed.
        EXPECT_EQ(Text(d, "lblX4P"), x4) << Text(d, "lblPtNum");
        EXPECT_EQ(Text(d, "lblY4P"), y4);
        EXPECT_EQ(Text(d, "lblX6P"), x6);
        EXPECT_EQ(Text(d, "lblY6P"), y6);
    }

    // A method that can be solved carries its figures in the caption and is enabled; one that
    // cannot shows its bare name and is disabled. Checking both together catches a caption that no
    // longer matches its button.
    static void ExpectMethods(QDialog& d, const char* four, bool fourEnabled, const char* six, bool sixEnabled) {
        EXPECT_EQ(Caption(d, "btnFourParm"), four);
        EXPECT_EQ(Child<QRadioButton>(d, "btnFourParm")->isEnabled(), fourEnabled);
        EXPECT_EQ(Caption(d, "btnSixParm"), six);
        EXPECT_EQ(Child<QRadioButton>(d, "btnSixParm")->isEnabled(), sixEnabled);
    }

    // Looks at the state and at the callback: a refused or cancelled Transform must neither fill
    // the report nor ask for the report window.
    void ExpectNothingWritten() {
        EXPECT_FALSE(state.report.Computed);
        EXPECT_TRUE(state.report.Text.empty());
        EXPECT_TRUE(reports.ShownReports.empty());
    }
};

TEST_F(TransformWindowTest, ControlsCarryTheirNamesCaptionsAndToolTips) {
    EXPECT_EQ(window.objectName(), "frmQvlTransform");
    EXPECT_EQ(window.windowTitle(), "Quorvel - Preliminary Transformation Summary");
    // A fixed width; the height may grow (ATallerDialogShowsMoreRowsOfTheResidualTable).
    EXPECT_EQ(window.minimumWidth(), window.maximumWidth());
    // A common bit would make the result non-zero, so this fails if either of the two hints is
    // set.
    EXPECT_FALSE(window.windowFlags() & (Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint));

    struct Button {
        const char* name;
        const char* caption;  // of a button whose caption is never replaced
        const char* toolTip;
    } const buttons[] = {
        {"btnEnable", "Enable", "Use this control point in the transformation calculation."},
        {"btnDisable", "Disable", "Do not use this control point in the transformation calculation."},
        {"btnPrevPt", "Previous", ""},
        {"btnNextPt", "Next", ""},
        {"btnRefresh", "Refresh", "Recalculate the transformation parameters based on the current settings."},
        {"chkEnableWeights", "Enable Weighted Control Points in the Transformation",
         "Allow entry of unique weights for each control point."},
        {"chkTransformAll", "Include Enabled Control Point Coordinates in theTransformation",
         "Apply the transformation to the control points as well as all non-control points."},
        {"btnFourParm", nullptr, "Perform the transformation using the four-parameter method."},
        {"btnSixParm", nullptr, "Perform the transformation using the six-parameter method."},
        {"btnTransform", "Transform", "Calculate the transformation using the settings above."},
        {"btnCancel", "Cancel", "Do not calculate.  Return to the main screen."},
    };
    for (const auto& b : buttons) {
        auto* button = Child<QAbstractButton>(window, b.name);
        // The captions of the two method buttons change with the fit, so they are null here and
        // are checked by ExpectMethods in other tests.
        if (b.caption) {
            EXPECT_EQ(Caption(window, b.name), b.caption);
        }
        EXPECT_EQ(button->toolTip().toStdString(), b.toolTip) << b.name;
    }
    // The loop above accepts any kind of button. findChild with the exact class gives null for a
    // button of another kind, so these two loops pin the kinds.
    for (const char* option : {"btnEnable", "btnDisable", "btnFourParm", "btnSixParm"})
        EXPECT_NE(window.findChild<QRadioButton*>(option), nullptr) << option;
    for (const char* box : {"chkEnableWeights", "chkTransformAll"})
        EXPECT_NE(window.findChild<QCheckBox*>(box), nullptr) << box;
    // In a QDialog, Enter presses the default button; the tests that send Key_Return to start a
    // Transform rest on this.
    EXPECT_TRUE(Child<QPushButton>(window, "btnTransform")->isDefault());

    struct Label {
        const char* name;
        const char* text;
    } const labels[] = {
        {"Label6", "This Point :"},
        {"Label3", "Weight ="},
        {"lblNoWt", "1"},
        {"Label4", "(Translate X and Y      Scale Factor      Rotation Angle)"},
        {"Label5", "(Translate X and Y      Scale X and Y      Rotate X and Y)"},
    };
    for (const auto& l : labels) EXPECT_EQ(Text(window, l.name), l.text);
    EXPECT_TRUE(Child<QLabel>(window, "Label6")->font().bold());
    EXPECT_TRUE(Child<QLabel>(window, "lblX4P")->alignment() & Qt::AlignRight);
    EXPECT_TRUE(Child<QLabel>(window, "lblY6P")->alignment() & Qt::AlignRight);
    EXPECT_EQ(Child<QLineEdit>(window, "txtWeight")->toolTip(),
              "Change the relative effect of this point in the transformation by entering a weight.");
    EXPECT_EQ(Child<QGroupBox>(window, "frameOverSettings")->title().toStdString(), " Transformation Settings ");
}

TEST_F(TransformWindowTest, EachShowingStartsAtPairOneAndPreviousAndNextStopAtTheEnds) {
    Run([](QDialog& d) {
        EXPECT_EQ(Title(d), " Control Point 1 of 5 ");
        EXPECT_EQ(Text(d, "lblPtNum"), "Number : P1");
        EXPECT_EQ(Text(d, "lblPtName"), "Name : SOURCE PIN 1");
        EXPECT_EQ(Text(d, "lblCtlX"), "Control X - Transformed X = ");
        EXPECT_EQ(Text(d, "lblCtlY"), "Control Y - Transformed Y = ");
        // Each figure is the control coordinate less the transformed one, with a suffix for its
        // method; both methods are shown although neither is chosen yet.
        ExpectFigures(d, "-0.0093 (4-P)", "-0.0014 (4-P)", "-0.0079 (6-P)", "0.0036 (6-P)");
        ExpectMethods(d, Four5, true, Six5, true);
        EXPECT_TRUE(Child<QRadioButton>(d, "btnEnable")->isChecked());
        EXPECT_FALSE(Child<QRadioButton>(d, "btnFourParm")->isChecked());
        EXPECT_FALSE(Child<QRadioButton>(d, "btnSixParm")->isChecked());
        EXPECT_FALSE(Child<QCheckBox>(d, "chkEnableWeights")->isChecked());
        // isVisible is false for a child of a hidden window, so this is asked while the dialog is
        // on the screen. Without weighting, the fixed label "1" stands in place of the box.
        EXPECT_FALSE(Child<QLineEdit>(d, "txtWeight")->isVisible());
        EXPECT_TRUE(Child<QLabel>(d, "lblNoWt")->isVisible());

        Click(d, "btnPrevPt");
        EXPECT_EQ(Text(d, "lblPtNum"), "Number : P1");
        // Five clicks for four steps: the last title is listed twice because Next at pair 5 has to
        // stay there.
        for (const char* expected : {" Control Point 2 of 5 ", " Control Point 3 of 5 ", " Control Point 4 of 5 ",
                                     " Control Point 5 of 5 ", " Control Point 5 of 5 "}) {
            Click(d, "btnNextPt");
            EXPECT_EQ(Title(d), expected);
        }
        EXPECT_EQ(Text(d, "lblPtName"), "Name : SOURCE PIN 5");
        ExpectFigures(d, "0.0245 (4-P)", "-0.0121 (4-P)", "0.0246 (6-P)", "-0.0121 (6-P)");
        Click(d, "btnPrevPt");
        EXPECT_EQ(Text(d, "lblPtNum"), "Number : P4");
        // Pair 4 is shown at the Cancel, so the title expected in the next showing proves a return
        // to pair 1.
        Click(d, "btnCancel");
    });
    Run([](QDialog& d) { EXPECT_EQ(Title(d), " Control Point 1 of 5 "); });
}

TEST_F(TransformWindowTest, DisablingPairsSolvesAgainUntilTheMethodsAreUnavailable) {
    Run([this](QDialog& d) {
        GoTo(d, 2);
        Click(d, "btnDisable");
        EXPECT_FALSE(state.session.ControlPoints[1].Enabled);
        // The new captions are there without a Refresh: the Disable itself solves again.
        ExpectMethods(d, FourWithout2, true, SixWithout2, true);
        // A disabled pair: its target point against its source point transformed.
        EXPECT_EQ(Text(d, "lblCtlX"), "(Target X - Transformed X) = ");
        EXPECT_EQ(Text(d, "lblCtlY"), "(Target Y - Transformed Y) = ");
        ExpectFigures(d, "-0.0178 (4-P)", "0.0077 (4-P)", "-0.0165 (6-P)", "0.0092 (6-P)");
        Click(d, "btnNextPt");
        // Enable and Disable belong to the pair shown, so they change with Previous and Next and
        // not only with a click on them.
        EXPECT_TRUE(Child<QRadioButton>(d, "btnEnable")->isChecked());
        EXPECT_EQ(Text(d, "lblCtlX"), "Control X - Transformed X = ");
        ExpectFigures(d, "-0.0117 (4-P)", "0.0054 (4-P)", "-0.0110 (6-P)", "0.0053 (6-P)");
        Click(d, "btnPrevPt");
        EXPECT_TRUE(Child<QRadioButton>(d, "btnDisable")->isChecked());

        // Pairs 3 and 5 left: no six-parameter solution.
        GoTo(d, 1);
        Click(d, "btnDisable");
        GoTo(d, 4);
        Click(d, "btnDisable");
        // Two pairs give four equations for four unknowns, so the fit is exact and both figures
        // are zero. Six unknowns need a third pair.
        ExpectMethods(d, "4-Parameter Transformation : MeanErr = 0.0000   SDev = 0.0000", true,
                      "6-Parameter Transformation", false);
        // Pair 4 is shown and disabled, so it has a closure of 0.0432 in Y although the fit runs
        // exactly through pairs 3 and 5.
        ExpectFigures(d, "-0.0006 (4-P)", "0.0432 (4-P)", "", "");

        // Pair 5 left: neither.
        GoTo(d, 3);
        Click(d, "btnDisable");
        // One pair gives two equations, too few for four unknowns, so both methods lose their
        // figures and their buttons.
        ExpectMethods(d, "4-Parameter Transformation", false, "6-Parameter Transformation", false);
        ExpectFigures(d, "N/A", "N/A", "", "");
        GoTo(d, 5);
        EXPECT_EQ(Text(d, "lblCtlX"), "Control X - Transformed X = ");
        // Pair 5 is still enabled and keeps the label of a control point, but without a solution
        // there is no closure to show.
        ExpectFigures(d, "N/A", "N/A", "", "");

        // Enabling pair 3 again solves again and gives back its labels.
        GoTo(d, 3);
        Click(d, "btnEnable");
        EXPECT_TRUE(state.session.ControlPoints[2].Enabled);
        EXPECT_EQ(Text(d, "lblCtlX"), "Control X - Transformed X = ");
        EXPECT_EQ(Text(d, "lblCtlY"), "Control Y - Transformed Y = ");
        ExpectMethods(d, "4-Parameter Transformation : MeanErr = 0.0000   SDev = 0.0000", true,
                      "6-Parameter Transformation", false);
    });
}

TEST_F(TransformWindowTest, RefreshSolvesWithTheSettingsOfTheMoment) {
    Run([this](QDialog& d) {
        state.analysis.Parameters.EnabledCount = -1;  // a solve sets it again
        Click(d, "btnNextPt");
        // The marker of -1, which no count of pairs can be, survives a move to another pair:
        // moving does not solve.
        EXPECT_EQ(state.analysis.Parameters.EnabledCount, -1);
        Click(d, "btnRefresh");
        EXPECT_EQ(state.analysis.Parameters.EnabledCount, 5);
        // A Refresh keeps the pair shown, unlike a new showing, which starts at pair 1.
        EXPECT_EQ(Title(d), " Control Point 2 of 5 ");
    });
}

TEST_F(TransformWindowTest, WeightsAreShownWithFourDecimalsAndStoredWhenTheBoxIsLeft) {
    Run([this](QDialog& d) {
        auto* box = Child<QLineEdit>(d, "txtWeight");
        Click(d, "chkEnableWeights");
        EXPECT_TRUE(state.setup.UseWeights);
        EXPECT_TRUE(box->isVisible());
        EXPECT_FALSE(Child<QLabel>(d, "lblNoWt")->isVisible());
        EXPECT_EQ(box->text().toStdString(), "1.0000");

        struct Entry {
            int n;
            const char* typed;
            const char* shown;  // afterwards
            double stored;
        } const entries[] = {
            {1, "3", "3.0000", 3.0},   {3, "0.5", "0.5000", 0.5},          {5, "2", "2.0000", 2.0},
            {2, "abc", "1.0000", 1.0}, {4, "1.23456", "1.2346", 1.23456},
        };
        // The stored weight keeps every digit typed while the box rounds: 1.23456 is stored as it
        // is and shown as 1.2346. "abc" is no number, and pair 2 ends with 1.0 stored and 1.0000
        // shown.
        for (const auto& e : entries) {
            GoTo(d, e.n);
            LeaveWeightBox(d, e.typed);
            EXPECT_EQ(box->text().toStdString(), e.shown) << e.typed;
            EXPECT_DOUBLE_EQ(state.session.ControlPoints[static_cast<std::size_t>(e.n - 1)].Weight, e.stored) << e.typed;
        }
        // Leaving the box again stores the rounded weight it shows.
        LeaveWeightBox(d, box->text());
        // Pair 4, index 3, is still the one shown after the last entry, so the box now hands over
        // its own rounded text and the digits beyond it are lost.
        EXPECT_EQ(state.session.ControlPoints[3].Weight, 1.2346);
        LeaveWeightBox(d, "1");  // weights 3, 1, 0.5, 1, 2
        // No Refresh was clicked: leaving the box stored the weight and solved again as well.
        ExpectMethods(d, "4-Parameter Transformation : MeanErr = 0.0141   SDev = 0.0083", true,
                      "6-Parameter Transformation : MeanErr = 0.0141   SDev = 0.0084", true);
        GoTo(d, 3);
        ExpectFigures(d, "-0.0144 (4-P)", "0.0126 (4-P)", "-0.0212 (6-P)", "0.0098 (6-P)");

        // Another window taking the focus stores nothing.
        LeaveWeightBox(d, "7", Qt::ActiveWindowFocusReason);
        // The box holds 7 now, yet pair 3 keeps the 0.5 entered for it above.
        EXPECT_EQ(state.session.ControlPoints[2].Weight, 0.5);

        // Weighting off keeps the weights and waits for a solve.
        Click(d, "chkEnableWeights");
        EXPECT_FALSE(state.setup.UseWeights);
        EXPECT_FALSE(box->isVisible());
        EXPECT_TRUE(Child<QLabel>(d, "lblNoWt")->isVisible());
        EXPECT_EQ(state.session.ControlPoints[2].Weight, 0.5);
        // Still the weighted figures, since clearing the check box does not solve; the Refresh
        // below brings back the captions of the unweighted fit.
        ExpectFigures(d, "-0.0144 (4-P)", "0.0126 (4-P)", "-0.0212 (6-P)", "0.0098 (6-P)");
        Click(d, "btnRefresh");
        ExpectMethods(d, Four5, true, Six5, true);
        Click(d, "btnCancel");
    });

    // A showing with weighting on checks the box and shows the weights.
    state.setup.UseWeights = true;
    Run([](QDialog& d) {
        EXPECT_TRUE(Child<QCheckBox>(d, "chkEnableWeights")->isChecked());
        EXPECT_TRUE(Child<QLineEdit>(d, "txtWeight")->isVisible());
        // Pair 1 is shown again, with the weight of 3 stored for it in the first showing.
        EXPECT_EQ(Child<QLineEdit>(d, "txtWeight")->text().toStdString(), "3.0000");
    });
}

TEST_F(TransformWindowTest, TransformNeedsAMethodItsPairsCanSolve) {
    const int result = Run([this](QDialog& d) {
        // Enter goes to the dialog itself and so presses the default button, Transform, while no
        // method is chosen.
        PressKey(d, Qt::Key_Return);
        // The size is asserted before the element is read. Inside a lambda a failed ASSERT leaves
        // only the lambda, and the test goes on after Run.
        ASSERT_EQ(prompts.Messages.size(), 1u);
        EXPECT_EQ(prompts.Messages[0].Icon, QMessageBox::Critical);
        EXPECT_EQ(prompts.Messages[0].Title, "Quorvel Error");
        EXPECT_EQ(prompts.Messages[0].Text.toStdString(), "Specify either a 4- or 6-parameter transformation.");
        EXPECT_EQ(prompts.Messages[0].Buttons, QMessageBox::Ok);
        EXPECT_TRUE(d.isVisible());
        ExpectNothingWritten();

        // A method chosen while available, then pairs disabled: still chosen, refused.
        Click(d, "btnSixParm");
        EXPECT_EQ(state.setup.TransformMethod, TransformKind::Six);
        // Pairs 4 and 5 remain: enough for four parameters, too few for the six chosen.
        for (int n : {1, 2, 3}) {
            GoTo(d, n);
            Click(d, "btnDisable");
        }
        // The choice outlives its solution: the option stays checked while disabled, so Transform
        // has to check the solution and not only the option.
        EXPECT_TRUE(Child<QRadioButton>(d, "btnSixParm")->isChecked());
        EXPECT_FALSE(Child<QRadioButton>(d, "btnSixParm")->isEnabled());
        Click(d, "btnTransform");
        ASSERT_EQ(prompts.Messages.size(), 2u);
        EXPECT_EQ(prompts.Messages[1].Text.toStdString(),
                  "The 6-parameter transformation cannot be computed from the enabled control points.");
        EXPECT_TRUE(d.isVisible());
        ExpectNothingWritten();
    });
    // The dialog was still open when the script ended, so the result is the Rejected that Exec had
    // set beforehand.
    EXPECT_EQ(result, QDialog::Rejected);
}

TEST_F(TransformWindowTest, TransformWritesTheReportAndHidesTheDialogBeforeTheReportWindow) {
    const int result = Run([this](QDialog& d) {
        Click(d, "btnFourParm");
        Click(d, "chkTransformAll");
        EXPECT_EQ(state.setup.TransformMethod, TransformKind::Four);
        EXPECT_TRUE(state.setup.TransformControlPoints);
        Click(d, "btnTransform");
        // The click returns after the whole Transform, the report callback included. That the
        // dialog was hidden before the callback shows only in what the watch recorded, which is
        // compared below.
        EXPECT_FALSE(d.isVisible());
    });
    EXPECT_EQ(result, QDialog::Accepted);
    EXPECT_TRUE(prompts.Messages.empty());
    EXPECT_TRUE(state.report.Computed);
    EXPECT_NE(state.report.Text.find("DETAILED SUMMARY OF THE FOUR-PARAMETER TRANSFORMATION"), std::string::npos);
    ASSERT_EQ(reports.ShownReports.size(), 1u);
    EXPECT_EQ(reports.ShownReports[0], state.report.Text);
    // Comparing with a list of one entry checks two things at once: the callback came once, and it
    // found the dialog hidden. The next line does the same for the report being ready by then.
    EXPECT_EQ(reports.DialogVisibleAtReport, std::vector<bool>{false});
    EXPECT_EQ(reports.ComputedAtReport, std::vector<bool>{true});

    // The next showing keeps the option chosen and the settings.
    Run([](QDialog& d) {
        EXPECT_TRUE(Child<QRadioButton>(d, "btnFourParm")->isChecked());
        EXPECT_TRUE(Child<QCheckBox>(d, "chkTransformAll")->isChecked());
    });
}

TEST_F(TransformWindowTest, EnterInTheWeightBoxStoresTheWeightThenTransforms) {
    const int result = Run([this](QDialog& d) {
        Click(d, "btnSixParm");
        Click(d, "chkEnableWeights");
        auto* box = Child<QLineEdit>(d, "txtWeight");
        box->setText("2.5");
        // The key goes to the box and no focus event is sent, so the weight is not stored by
        // leaving the box as in LeaveWeightBox. It has to be stored before the Transform reads it;
        // the word WEIGHTED below is in the report's title.
        PressKey(*box, Qt::Key_Return);
    });
    EXPECT_EQ(result, QDialog::Accepted);
    EXPECT_EQ(state.session.ControlPoints[0].Weight, 2.5);
    EXPECT_NE(state.report.Text.find("DETAILED SUMMARY OF THE WEIGHTED SIX-PARAMETER TRANSFORMATION"),
              std::string::npos);
}

TEST_F(TransformWindowTest, CancelAndEscapeWriteNothing) {
    // Both ways out run on the same window, and a method is chosen first, so that a Transform
    // would have been possible.
    for (const bool escape : {false, true}) {
        const int result = Run([escape](QDialog& d) {
            Click(d, "btnSixParm");
            if (escape) PressKey(d, Qt::Key_Escape);
            else Click(d, "btnCancel");
            EXPECT_FALSE(d.isVisible());
        });
        EXPECT_EQ(result, QDialog::Rejected) << escape;
        ExpectNothingWritten();
        EXPECT_TRUE(prompts.Messages.empty());
    }
}

}  // namespace
}  // namespace qv

namespace qv {
namespace {

// Sends a press without a release, which is enough for the plot: it picks on the press. The point
// is in the widget's own coordinates; mapToGlobal supplies the screen position the event also
// carries.
void ClickAt(QWidget* widget, QPoint at) {
    QMouseEvent press(QEvent::MouseButtonPress, at, widget->mapToGlobal(at), Qt::LeftButton, Qt::LeftButton,
                      Qt::NoModifier);
    QApplication::sendEvent(widget, &press);
}

// The closure plot beside the designed dialog: a click on a point shows its
// pair, and the plot follows a Disable and the method chosen.
TEST_F(TransformWindowTest, TheClosurePlotPicksThePointClickedAndFollowsTheDialog) {
    Run([this](QDialog& d) {
        auto* panel = Child<ui::ClosurePlotPanel>(d, "pnlClosurePlot");
        EXPECT_EQ(panel->width(), panel->height());
        EXPECT_GE(panel->x(), Child<QGroupBox>(d, "frameCtrlPts")->geometry().right());
        EXPECT_TRUE(panel->Plot().Points[0].Current);
        // A copy, because the click below changes the plot, as the Current mark checked afterwards
        // shows.
        const PlotPoint third = panel->Plot().Points[2];
        // Aims two pixels right of the point and one above it: a click near a point has to pick
        // it, not just one on its centre.
        ClickAt(panel, QPoint(int(third.X) + 2, int(third.Y) - 1));
        EXPECT_EQ(Title(d), " Control Point 3 of 5 ");
        EXPECT_EQ(Text(d, "lblPtNum"), "Number : P3");
        EXPECT_TRUE(panel->Plot().Points[2].Current);
        ClickAt(panel, QPoint(2, 2));  // no point there
        EXPECT_EQ(Title(d), " Control Point 3 of 5 ");

        Click(d, "btnDisable");
        EXPECT_FALSE(panel->Plot().Points[2].Enabled);
        EXPECT_TRUE(panel->Plot().Arrows);
        // No method has been chosen, and the arrows drawn then are those of the four-parameter
        // fit. The length is kept to compare it after the method changes.
        const double fourArrowX = panel->Plot().Points[0].ArrowX;
        Click(d, "btnSixParm");
        EXPECT_NE(panel->Plot().Points[0].ArrowX, fourArrowX);  // the six-parameter closures now
        d.reject();
    });
}

}  // namespace
}  // namespace qv

namespace qv {
namespace {

// The item model takes plain int columns. Casting from ResidualColumn keeps the tests in step when
// the order of the columns changes.
constexpr int PointColumn = static_cast<int>(ResidualColumn::Point);
constexpr int EnabledColumn = static_cast<int>(ResidualColumn::Enabled);
constexpr int WeightColumn = static_cast<int>(ResidualColumn::Weight);
constexpr int DXColumn = static_cast<int>(ResidualColumn::DX);
constexpr int TestColumn = static_cast<int>(ResidualColumn::TestStatistic);
constexpr int FlagColumn = static_cast<int>(ResidualColumn::Flag);

QTableView* Residuals(QWidget& d) {
    return Child<QTableView>(d, "tblResiduals");
}

// Rows are counted in the table's present order: after a sort, row 0 is whatever stands on top and
// need not be pair 1.
std::string Cell(QWidget& d, int row, int column) {
    const QAbstractItemModel* model = Residuals(d)->model();
    return model->data(model->index(row, column)).toString().toStdString();
}

// The row whose Point cell holds number; -1 when none does.
int RowOf(QWidget& d, const char* number) {
    // Once the table is sorted, a pair's row has to be searched. Each cell is read through the
    // model, so rows scrolled out of view are found as well.
    for (int row = 0; row < Residuals(d)->model()->rowCount(); ++row)
        if (Cell(d, row, PointColumn) == number) return row;
    return -1;
}

void MouseClick(QWidget* widget, QPoint at) {
    // A table and its header act on a whole click, so press and release are both sent. The event
    // also says which buttons are down afterwards: the left one at the press, none at the release.
    for (const QEvent::Type type : {QEvent::MouseButtonPress, QEvent::MouseButtonRelease}) {
        QMouseEvent event(type, at, widget->mapToGlobal(at), Qt::LeftButton,
                          type == QEvent::MouseButtonPress ? Qt::LeftButton : Qt::NoButton, Qt::NoModifier);
        QApplication::sendEvent(widget, &event);
    }
}

void ClickRow(QWidget& d, int row) {
    QTableView* table = Residuals(d);
    // A row out of view has its rectangle outside the viewport, where a click would miss it, so
    // the table scrolls first. The rectangle is in the coordinates of the viewport, which is
    // therefore the widget clicked.
    table->scrollTo(table->model()->index(row, 0));
    MouseClick(table->viewport(), table->visualRect(table->model()->index(row, 0)).center());
}

void ClickHeader(QWidget& d, int column) {
    QHeaderView* header = Residuals(d)->horizontalHeader();
    // Five pixels inside the section's left edge, off the border itself, where a press can start a
    // resize. sectionViewportPosition allows for a header scrolled sideways.
    MouseClick(header->viewport(), QPoint(header->sectionViewportPosition(column) + 5, header->height() / 2));
}

std::string Sentence(QWidget& d) {
    return Text(d, "lblFitSentence");
}

bool StartsWith(const std::string& text, const char* start) {
    // Starting the backward search at position 0 lets it match there and nowhere else, so the rest
    // of a long text is not searched.
    return text.rfind(start, 0) == 0;
}

TEST_F(TransformWindowTest, TheResidualTableLiesBelowTheDesignedDialogWithItsControls) {
    QWidget* frame = Child<QGroupBox>(window, "frameResiduals");
    EXPECT_GE(frame->y(), Child<QPushButton>(window, "btnTransform")->geometry().bottom());
    EXPECT_GE(frame->y(), Child<ui::ClosurePlotPanel>(window, "pnlClosurePlot")->geometry().bottom());
    EXPECT_TRUE(window.rect().contains(frame->geometry()));
    for (const char* inside : {"lblFitSentence", "lblFitWarnings", "btnDisableSuggested", "Label7", "btnVertNone",
                               "btnVertShift", "btnVertPlane", "lblVerticalFit", "tblResiduals",
                               "chkQualityAppendix", "chkPointErrors"}) {
        QWidget* control = Child<QWidget>(window, inside);
        // The parent matters for the next check too: geometry() is measured in the parent's
        // coordinates and can be compared with the frame's own rectangle only when the frame is
        // that parent.
        EXPECT_EQ(control->parentWidget(), frame) << inside;
        EXPECT_TRUE(frame->rect().contains(control->geometry())) << inside;
    }
    EXPECT_EQ(Caption(window, "btnDisableSuggested"), "Disable Suggested");
    EXPECT_EQ(Caption(window, "chkQualityAppendix"), "Add the Quality Appendix to the Report");
    EXPECT_EQ(Caption(window, "chkPointErrors"), "Add the Standard Errors of the Points to the Report");
    // The Vertical choice between the warnings and the table, its options side by side.
    const QRect table = Child<QWidget>(window, "tblResiduals")->geometry();
    EXPECT_GE(Child<QWidget>(window, "Label7")->geometry().top(), Child<QWidget>(window, "lblFitWarnings")->geometry().bottom());
    EXPECT_LE(Child<QWidget>(window, "lblVerticalFit")->geometry().bottom(), table.top());
    // right() of a QRect is its last pixel, x + width - 1, so a neighbour that starts right beside
    // it passes.
    EXPECT_GE(Child<QWidget>(window, "btnVertShift")->x(), Child<QWidget>(window, "btnVertNone")->geometry().right());
    EXPECT_GE(Child<QWidget>(window, "btnVertPlane")->x(), Child<QWidget>(window, "btnVertShift")->geometry().right());
    EXPECT_GE(Child<QWidget>(window, "lblVerticalFit")->x(), Child<QWidget>(window, "btnVertPlane")->geometry().right());
    EXPECT_EQ(Text(window, "Label7"), "Vertical :");
    for (const auto& [name, caption] : {std::pair{"btnVertNone", "None"}, {"btnVertShift", "Shift"}, {"btnVertPlane", "Plane"}})
        EXPECT_EQ(Caption(window, name), caption);
    // The two report boxes side by side.
    const QRect appendix = Child<QWidget>(window, "chkQualityAppendix")->geometry();
    const QRect errors = Child<QWidget>(window, "chkPointErrors")->geometry();
    EXPECT_EQ(errors.y(), appendix.y());
    EXPECT_GE(errors.x(), appendix.right());
    const QAbstractItemModel* model = Residuals(window)->model();
    // No vertical model is chosen here, so the table ends before the columns for heights. The
    // assertion also stops the test before headers are read that do not exist.
    ASSERT_EQ(model->columnCount(), ResidualColumnCount);
    for (int c = 0; c < ResidualColumnCount; ++c)
        EXPECT_EQ(model->headerData(c, Qt::Horizontal).toString().toStdString(),
                  ResidualColumnTitle(static_cast<ResidualColumn>(c)));
}

TEST_F(TransformWindowTest, TheResidualTableFollowsTheDialogAndARowClickedShowsItsPoint) {
    Run([this](QDialog& d) {
        ASSERT_EQ(Residuals(d)->model()->rowCount(), 5);
        EXPECT_TRUE(StartsWith(Sentence(d), "No point stands out as a blunder (largest T = ")) << Sentence(d);
        EXPECT_FALSE(Child<QPushButton>(d, "btnDisableSuggested")->isEnabled());
        EXPECT_EQ(Text(d, "lblFitWarnings"), "");
        // The same figure as the label of pair 1 for four parameters: the table uses that fit
        // while no method is chosen.
        EXPECT_EQ(Cell(d, 0, DXColumn), "-0.0093");
        EXPECT_EQ(Residuals(d)->currentIndex().row(), 0);

        GoTo(d, 2);
        EXPECT_EQ(Residuals(d)->currentIndex().row(), 1);
        Click(d, "btnDisable");
        EXPECT_EQ(Cell(d, 1, EnabledColumn), "No");
        // P2 gets its closure as a disabled point, -0.0178 as in its label, and the row of P1
        // moves from -0.0093 to -0.0108: the whole table follows the new solution.
        EXPECT_EQ(Cell(d, 1, DXColumn), "-0.0178");
        EXPECT_EQ(Cell(d, 0, DXColumn), "-0.0108");
        Click(d, "btnSixParm");
        EXPECT_EQ(Cell(d, 0, DXColumn), "-0.0110");
        Click(d, "btnEnable");
        Click(d, "chkEnableWeights");
        GoTo(d, 1);
        LeaveWeightBox(d, "3");
        EXPECT_EQ(Cell(d, 0, WeightColumn), "3.0000");

        // Sorted by the point numbers, downwards: P5 on top.
        ClickHeader(d, PointColumn);
        // The first click on a header sorts upwards and the second turns the order round, giving
        // P5, P4, P3, P2, P1.
        ClickHeader(d, PointColumn);
        EXPECT_EQ(Cell(d, 0, PointColumn), "P5");
        EXPECT_EQ(Residuals(d)->currentIndex().row(), 4);  // the pair shown, P1, stays selected
        // Row 1 is P4 in this order, while the second pair is P2. The title below shows that the
        // row is traced back to its pair, not used as a pair's index.
        ClickRow(d, 1);
        EXPECT_EQ(Title(d), " Control Point 4 of 5 ");
        EXPECT_EQ(Text(d, "lblPtNum"), "Number : P4");
        EXPECT_TRUE(Child<ui::ClosurePlotPanel>(d, "pnlClosurePlot")->Plot().Points[3].Current);
        Click(d, "btnNextPt");
        // Next goes on from pair 4 to pair 5 in the pairs' own order, which here means one row up
        // in the table.
        EXPECT_EQ(Residuals(d)->currentIndex().row(), 0);
        d.reject();
    });
}

TEST_F(TransformWindowTest, DisableSuggestedDisablesTheLikelyBlunder) {
    // The planted error is 0.05 in the X of the target at index 12, so the point to be named is
    // P13.
    state = test::StateWithPairs(test::NoisyGrid(5, 5, {{12, 0.05, 0.0}}));
    SolveTransformation(state.session, state.setup, state.analysis);
    Run([this](QDialog& d) {
        auto* button = Child<QPushButton>(d, "btnDisableSuggested");
        auto* panel = Child<ui::ClosurePlotPanel>(d, "pnlClosurePlot");
        EXPECT_TRUE(StartsWith(Sentence(d), "Point P13 is the likely blunder (T = ")) << Sentence(d);
        EXPECT_TRUE(button->isEnabled());
        EXPECT_EQ(Cell(d, RowOf(d, "P13"), FlagColumn), "Suspect");
        EXPECT_TRUE(panel->Plot().Points[12].Suspect);

        button->click();
        // Looks at all 25 pairs, so a button that disabled the right one and others besides would
        // fail.
        for (std::size_t k = 0; k < 25; ++k) EXPECT_EQ(state.session.ControlPoints[k].Enabled, k != 12) << k;
        // The dialog moves to the pair it has just disabled, so the user sees what was switched
        // off and can enable it again.
        EXPECT_EQ(Title(d), " Control Point 13 of 25 ");
        EXPECT_TRUE(Child<QRadioButton>(d, "btnDisable")->isChecked());
        EXPECT_EQ(Cell(d, RowOf(d, "P13"), EnabledColumn), "No");
        // The suggestion is gone once the pair is out of the fit: the sentence, the button and the
        // marks in the plot all come from the new solution.
        EXPECT_TRUE(StartsWith(Sentence(d), "No point stands out as a blunder")) << Sentence(d);
        EXPECT_FALSE(button->isEnabled());
        for (const PlotPoint& p : panel->Plot().Points) EXPECT_FALSE(p.Suspect) << p.Number;
        d.reject();
    });
}

TEST_F(TransformWindowTest, TheFitsWarningsAreShownUnderTheSentence) {
    state = test::StateWithPairs(test::FivePairsInMetres());
    SolveTransformation(state.session, state.setup, state.analysis);
    Run([](QDialog& d) {
        EXPECT_NE(Text(d, "lblFitWarnings").find("close to 0.3048, the metres in a foot"), std::string::npos)
            << Text(d, "lblFitWarnings");
        d.reject();
    });
}

// Three warnings under 4 parameters (a scale of 0.3048, control almost on
// one line, 6-parameter scale factors apart): the label shows what its two
// lines hold and says how many more its tool tip holds, one a line.
TEST_F(TransformWindowTest, WarningsBeyondTheLabelsLinesAreInItsToolTip) {
    std::vector<test::PairCoordinates> pairs = test::LineAndOneOff(0.02);
    for (test::PairCoordinates& p : pairs) {
        p.xTarget *= 0.3048;
        p.yTarget *= 0.3048;
    }
    state = test::StateWithPairs(pairs);
    state.setup.TransformMethod = TransformKind::Four;
    SolveTransformation(state.session, state.setup, state.analysis);
    // Asserted outside the script, so a failure ends the test before the three warnings are read
    // by index.
    ASSERT_EQ(state.analysis.Four.Warnings.size(), 3u);
    Run([this](QDialog& d) {
        const QLabel* label = Child<QLabel>(d, "lblFitWarnings");
        const std::vector<std::string>& warnings = state.analysis.Four.Warnings;
        EXPECT_EQ(label->toolTip().toStdString(), warnings[0] + "\n" + warnings[1] + "\n" + warnings[2]);
        const std::string shown = label->text().toStdString();
        EXPECT_TRUE(shown.starts_with(warnings[0])) << shown;
        // Whether all three fit depends on how wide the font runs, so either ending will do: the
        // last warning itself, or the note that there are more.
        EXPECT_TRUE(shown.ends_with(warnings[2]) || shown.ends_with(" more: hold the pointer here)")) << shown;
        d.reject();
    });
}

TEST_F(TransformWindowTest, TheQualityAppendixBoxFollowsTheState) {
    // Pairs each check box with the setting it stands for. The pointer to member lets one loop
    // read and write either setting through state.setup.
    const std::pair<const char*, bool FitSetup::*> boxes[] = {{"chkQualityAppendix", &FitSetup::QualityAppendix},
                                                              {"chkPointErrors", &FitSetup::PointErrors}};
    for (const auto& [box, option] : boxes) {
        SCOPED_TRACE(box);
        Run([this, box, option](QDialog& d) {
            EXPECT_FALSE(Child<QCheckBox>(d, box)->isChecked());
            Click(d, box);
            EXPECT_TRUE(state.setup.*option);
            Click(d, box);
            EXPECT_FALSE(state.setup.*option);
            d.reject();
        });
        // Set from outside while the dialog is hidden: the next showing has to check the box from
        // the state and not from its own last click.
        state.setup.*option = true;
        Run([box](QDialog& d) { EXPECT_TRUE(Child<QCheckBox>(d, box)->isChecked()); });
        state.setup.*option = false;
    }
}

// A point far from the control: after the report window opens, a warning
// names it; the standard errors are in the report when asked.
TEST_F(TransformWindowTest, TransformWarnsOfPointsOutsideTheControlArea) {
    test::AppendPoint(state.session.SourcePoints, "FAR", 3000, 500);
    test::AppendPoint(state.session.SourcePoints, "MID", 1500, 1500);
    const int result = Run([](QDialog& d) {
        Click(d, "btnFourParm");
        Click(d, "chkPointErrors");
        // chkTransformAll is not clicked, so the control points are not among the points
        // transformed. That leaves FAR and MID, the 2 of the message below.
        Click(d, "btnTransform");
    });
    EXPECT_EQ(result, QDialog::Accepted);
    // A point outside the area does not stop the Transform: the report is shown all the same, and
    // the message is a Warning and not the Critical of a refusal.
    ASSERT_EQ(reports.ShownReports.size(), 1u);
    ASSERT_EQ(prompts.Messages.size(), 1u);
    EXPECT_EQ(prompts.Messages[0].Icon, QMessageBox::Warning);
    EXPECT_EQ(prompts.Messages[0].Text.toStdString(),
              "1 of 2 transformed points lies outside the area of the enabled control points; the transformation is "
              "extrapolated there: FAR.");
    EXPECT_NE(state.report.Text.find("STANDARD ERRORS OF THE TRANSFORMED POINTS"), std::string::npos);
}

// Sorting moves the selected row; the table scrolls so that it stays in
// view, whichever column sorts and in either direction.
TEST_F(TransformWindowTest, SortingKeepsTheSelectedRowInView) {
    state = test::StateWithPairs(test::NoisyGrid(10, 10));
    SolveTransformation(state.session, state.setup, state.analysis);
    Run([](QDialog& d) {
        QTableView* table = Residuals(d);
        const auto inView = [table] {
            // Lets pending layout and scrolling finish before positions are measured; the
            // rectangles could otherwise still be those from before the sort.
            QApplication::processEvents();
            return table->viewport()->rect().contains(table->visualRect(table->currentIndex()));
        };
        ClickRow(d, 97);
        ASSERT_EQ(Text(d, "lblPtNum"), "Number : P98");
        ASSERT_TRUE(inView());
        // A column listed twice is sorted one way and then the other. P98 starts at row 97, so
        // several of these orders have to carry it far from where it was.
        for (const int column : {PointColumn, PointColumn, DXColumn, TestColumn, TestColumn}) {
            ClickHeader(d, column);
            EXPECT_EQ(Cell(d, table->currentIndex().row(), PointColumn), "P98") << column;
            EXPECT_TRUE(inView()) << column << " row " << table->currentIndex().row();
        }
        d.reject();
    });
}

// The dialog keeps its width but may grow taller: the residual table takes
// the height gained, with the appendix box below it inside its frame.
TEST_F(TransformWindowTest, ATallerDialogShowsMoreRowsOfTheResidualTable) {
    // Shown directly and not through Run, because nothing is answered here; the test hides the
    // window itself at the end.
    window.show();
    const int width = window.width();
    const int least = window.height();
    EXPECT_EQ(window.minimumHeight(), least);
    EXPECT_EQ(window.minimumWidth(), width);
    EXPECT_EQ(window.maximumWidth(), width);
    EXPECT_GT(window.maximumHeight(), least);
    QTableView* table = Residuals(window);
    const int tableHeight = table->height();
    window.resize(width, least + 200);
    EXPECT_EQ(window.height(), least + 200);
    // The whole 200 pixels go to the table, so nothing else in the dialog has stretched.
    EXPECT_EQ(table->height(), tableHeight + 200);
    QWidget* frame = Child<QGroupBox>(window, "frameResiduals");
    EXPECT_TRUE(window.rect().contains(frame->geometry()));
    const QWidget* box = Child<QWidget>(window, "chkQualityAppendix");
    EXPECT_TRUE(frame->rect().contains(box->geometry()));
    EXPECT_GE(box->y(), table->geometry().bottom());
    window.resize(width, least);
    // Shrinking back has to give the height up again, or the boxes below the table would be pushed
    // out of the frame.
    EXPECT_EQ(table->height(), tableHeight);
    window.hide();
}

// Ten thousand control points: the table holds them all, sorts them and
// follows a click and a Disable.
TEST_F(TransformWindowTest, TheResidualTableCarriesTenThousandPoints) {
    state = test::StateWithPairs(test::NoisyGrid(100, 100));
    SolveTransformation(state.session, state.setup, state.analysis);
    Run([this](QDialog& d) {
        ASSERT_EQ(Residuals(d)->model()->rowCount(), 10000);
        ClickHeader(d, TestColumn);
        ClickHeader(d, TestColumn);  // the largest T on top
        // The number is kept as text because the Disable solves and sorts again, after which row 0
        // holds another point.
        const std::string top = Cell(d, 0, PointColumn);
        ClickRow(d, 0);
        EXPECT_EQ(Text(d, "lblPtNum"), "Number : " + top);
        Click(d, "btnDisable");
        EXPECT_EQ(Cell(d, RowOf(d, top.c_str()), EnabledColumn), "No");
        EXPECT_EQ(Cell(d, 9999, PointColumn), top);  // no T: last
        // One of the 10000 pairs is out, and the count comes from a solve made after the Disable.
        EXPECT_EQ(state.analysis.Parameters.EnabledCount, 9999);
        d.reject();
    });
}

}  // namespace
}  // namespace qv

namespace qv {
namespace {

// The columns for heights follow the first ResidualColumnCount ones and are in the table only
// while a vertical model is chosen.
constexpr int VerticalUseColumn = static_cast<int>(ResidualColumn::VerticalUse);
constexpr int VerticalWeightColumn = static_cast<int>(ResidualColumn::VerticalWeight);
constexpr int DHColumn = static_cast<int>(ResidualColumn::DH);
constexpr int VerticalFlagColumn = static_cast<int>(ResidualColumn::VerticalFlag);

// Twelve pairs with heights, P6's height 8 cm wrong, and the benchmark BM1
// levelled without a target position.
class TransformWindowHeightsTest : public TransformWindowTest {
protected:
    // GoogleTest builds a fixture without arguments, so the default gives the tests None and a
    // derived class passes another model. The base class has already solved the five pairs; this
    // state replaces them, with the model set before the solve so that the heights are fitted too.
    explicit TransformWindowHeightsTest(VerticalModel model = VerticalModel::None) {
        state = test::StateWithHeights(test::NoisyGrid(4, 3), 5, 0.08);
        state.setup.Vertical = model;
        SolveTransformation(state.session, state.setup, state.analysis);
    }

    static int Columns(QWidget& d) { return Residuals(d)->model()->columnCount(); }
    static int Rows(QWidget& d) { return Residuals(d)->model()->rowCount(); }
};

class TransformWindowPlaneTest : public TransformWindowHeightsTest {
protected:
    TransformWindowPlaneTest() : TransformWindowHeightsTest(VerticalModel::Plane) {}

    // Makes a cell of the table current, as the arrow keys would.
    static void MakeCurrent(QWidget& d, int row, int column) {
        Residuals(d)->setCurrentIndex(Residuals(d)->model()->index(row, column));
    }

    // Types text into the cell's editor and presses Enter; the table solves once the events are handled.
    static void TypeInCell(QWidget& d, int row, int column, const QString& text) {
        QTableView* table = Residuals(d);
        MakeCurrent(d, row, column);
        table->edit(table->currentIndex());
        // The open editor is a child of the viewport, so finding one shows that the cell can be
        // edited. The assertion leaves this helper only; the calling test goes on.
        auto* editor = table->viewport()->findChild<QLineEdit*>();
        ASSERT_NE(editor, nullptr);
        editor->setText(text);
        PressKey(*editor, Qt::Key_Return);
        // The editor hands its text over, then the table its change: both queued.
        for (int i = 0; i < 2; ++i) QApplication::processEvents();
    }
};

TEST_F(TransformWindowHeightsTest, TheVerticalChoiceAddsTheHeightsAndSolvesAgain) {
    Run([this](QDialog& d) {
        // None: the dialog as without heights.
        EXPECT_TRUE(Child<QRadioButton>(d, "btnVertNone")->isChecked());
        EXPECT_EQ(Columns(d), ResidualColumnCount);
        EXPECT_EQ(Rows(d), 12);
        EXPECT_EQ(Text(d, "lblVerticalFit"), "");

        state.analysis.Parameters.EnabledCount = -1;  // a solve sets it again
        Click(d, "btnVertPlane");
        EXPECT_EQ(state.setup.Vertical, VerticalModel::Plane);
        // Choosing a vertical model solves the positions as well: the count of enabled pairs is
        // written anew over the marker.
        EXPECT_EQ(state.analysis.Parameters.EnabledCount, 12);
        EXPECT_EQ(state.analysis.Vertical.model, VerticalModel::Plane);
        ASSERT_EQ(Columns(d), ResidualColumnCount + VerticalColumnCount);
        const QAbstractItemModel* model = Residuals(d)->model();
        for (int c = ResidualColumnCount; c < Columns(d); ++c)
            EXPECT_EQ(model->headerData(c, Qt::Horizontal).toString().toStdString(),
                      ResidualColumnTitle(static_cast<ResidualColumn>(c)));
        // Twelve pairs and the benchmark. BM1 comes last and has a height residual but an empty
        // DX, as it has no target position to compare.
        ASSERT_EQ(Rows(d), 13);
        EXPECT_EQ(Cell(d, 12, PointColumn), "BM1");
        EXPECT_EQ(Cell(d, 12, DXColumn), "");
        EXPECT_NE(Cell(d, 12, DHColumn), "");
        EXPECT_EQ(Cell(d, RowOf(d, "P6"), VerticalFlagColumn), "Suspect");
        const std::string fit = Text(d, "lblVerticalFit");
        EXPECT_TRUE(StartsWith(fit, "Plane: c = ")) << fit;
        // The fit uses 13 points, the benchmark among them, and the suggestion is about the height
        // of P6 alone.
        EXPECT_NE(fit.find("(13 points)\nPoint P6: switch off its height (vertical residual "), std::string::npos) << fit;
        auto* button = Child<QPushButton>(d, "btnDisableSuggested");
        EXPECT_TRUE(button->isEnabled());
        EXPECT_EQ(button->toolTip().toStdString(),
                  "Switch off the height of point P6 (its position stays as it is) and calculate the transformation "
                  "again.");

        // The benchmark's row has no pair to show.
        GoTo(d, 2);
        ClickRow(d, 12);
        EXPECT_EQ(Title(d), " Control Point 2 of 12 ");

        Click(d, "btnVertShift");
        EXPECT_TRUE(StartsWith(Text(d, "lblVerticalFit"), "Shift: c = ")) << Text(d, "lblVerticalFit");
        Click(d, "btnVertNone");
        EXPECT_EQ(state.setup.Vertical, VerticalModel::None);
        EXPECT_EQ(Columns(d), ResidualColumnCount);
        EXPECT_EQ(Rows(d), 12);
        EXPECT_EQ(Text(d, "lblVerticalFit"), "");
        // P6's height is still wrong, but with None no heights are fitted and there is nothing
        // left to suggest.
        EXPECT_FALSE(button->isEnabled());
        Click(d, "btnVertShift");
        d.reject();
    });
    // The next showing keeps the choice.
    Run([](QDialog& d) {
        EXPECT_TRUE(Child<QRadioButton>(d, "btnVertShift")->isChecked());
        EXPECT_EQ(Columns(d), ResidualColumnCount + VerticalColumnCount);
        d.reject();
    });
}

TEST_F(TransformWindowPlaneTest, TheVerticalUseAndWeightAreChangedInTheTable) {
    Run([this](QDialog& d) {
        // The space bar on the switch of P2's height.
        MakeCurrent(d, 1, VerticalUseColumn);
        EXPECT_EQ(Residuals(d)->model()->data(Residuals(d)->currentIndex(), Qt::CheckStateRole), Qt::Checked);
        QKeyEvent space(QEvent::KeyPress, Qt::Key_Space, Qt::NoModifier, " ");
        QApplication::sendEvent(Residuals(d), &space);
        // The table takes up the change once queued events are handled, so the state is read after
        // this call.
        QApplication::processEvents();
        EXPECT_FALSE(state.session.VerticalPairs[1].Used);
        EXPECT_TRUE(state.session.ControlPoints[1].Enabled);
        // 13 heights less the one of P2. The position of P2 stays enabled: the two switches are
        // separate.
        EXPECT_EQ(state.analysis.Vertical.usedCount, 12);
        const QModelIndex p2 = Residuals(d)->model()->index(1, VerticalUseColumn);
        EXPECT_EQ(Residuals(d)->model()->data(p2, Qt::CheckStateRole), Qt::Unchecked);
        EXPECT_EQ(Residuals(d)->model()->data(p2, Qt::AccessibleTextRole).toString().toStdString(), "No");

        // A click on the check box of P3's height.
        const QRect p3 = Residuals(d)->visualRect(Residuals(d)->model()->index(2, VerticalUseColumn));
        // The check box is drawn at the left end of the cell, so the click goes about half a row
        // height in from that edge and not to the centre.
        MouseClick(Residuals(d)->viewport(), QPoint(p3.left() + p3.height() / 2 + 2, p3.center().y()));
        QApplication::processEvents();
        EXPECT_FALSE(state.session.VerticalPairs[2].Used);
        EXPECT_EQ(state.analysis.Vertical.usedCount, 11);

        // The benchmark's weight typed in its cell.
        TypeInCell(d, 12, VerticalWeightColumn, "2.5");
        // The benchmark is row 12 of the table and index 12 of the vertical pairs; it has no
        // control pair at that index, since those end at 11.
        EXPECT_EQ(state.session.VerticalPairs[12].Weight, 2.5);
        EXPECT_EQ(state.analysis.Vertical.points[12].weight, 2.5);
        EXPECT_EQ(Cell(d, 12, VerticalWeightColumn), "2.5000");
        EXPECT_TRUE(prompts.Messages.empty());

        // Refused as a pair's weight is, with the stored weight kept.
        for (const char* refused : {"0", "x"}) {
            TypeInCell(d, 12, VerticalWeightColumn, refused);
            EXPECT_EQ(state.session.VerticalPairs[12].Weight, 2.5) << refused;
            EXPECT_EQ(Cell(d, 12, VerticalWeightColumn), "2.5000") << refused;
        }
        // One message for each refused text; the accepted 2.5 gave none.
        ASSERT_EQ(prompts.Messages.size(), 2u);
        EXPECT_EQ(prompts.Messages[0].Title, "Quorvel Error");
        EXPECT_EQ(prompts.Messages[0].Icon, QMessageBox::Critical);
        EXPECT_EQ(prompts.Messages[0].Text.toStdString(), WeightRefusal);

        // The positions' cells cannot be edited.
        MakeCurrent(d, 0, WeightColumn);
        Residuals(d)->edit(Residuals(d)->currentIndex());
        // No editor opened: in the table only the heights' weights can be typed, while a pair's
        // weight is entered in its own box.
        EXPECT_EQ(Residuals(d)->viewport()->findChild<QLineEdit*>(), nullptr);
        d.reject();
    });
}

TEST_F(TransformWindowPlaneTest, DisableSuggestedSwitchesOffTheWrongHeightOnly) {
    Run([this](QDialog& d) {
        auto* button = Child<QPushButton>(d, "btnDisableSuggested");
        // The positions show no blunder, so an enabled button can only mean the height of P6.
        EXPECT_TRUE(StartsWith(Sentence(d), "No point stands out as a blunder")) << Sentence(d);
        button->click();
        // Index 5 is P6. All 13 heights are checked, and then the pairs, whose positions must all
        // stay enabled.
        for (std::size_t k = 0; k < 13; ++k) EXPECT_EQ(state.session.VerticalPairs[k].Used, k != 5) << k;
        for (const ControlPoint& pair : state.session.ControlPoints) EXPECT_TRUE(pair.Enabled);
        EXPECT_EQ(Title(d), " Control Point 6 of 12 ");
        // Enable stays checked because it speaks of the position; the height's own switch is in
        // the table.
        EXPECT_TRUE(Child<QRadioButton>(d, "btnEnable")->isChecked());
        const int p6 = RowOf(d, "P6");
        EXPECT_EQ(Residuals(d)->currentIndex().row(), p6);
        EXPECT_EQ(Residuals(d)->model()->data(Residuals(d)->model()->index(p6, VerticalUseColumn), Qt::CheckStateRole),
                  Qt::Unchecked);
        EXPECT_EQ(Cell(d, p6, EnabledColumn), "Yes");
        EXPECT_EQ(Text(d, "lblVerticalFit").find("switch off"), std::string::npos) << Text(d, "lblVerticalFit");
        EXPECT_FALSE(button->isEnabled());
        d.reject();
    });
}

}  // namespace
}  // namespace qv
