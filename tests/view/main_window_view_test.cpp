// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: the Quorvel developers

#include <gtest/gtest.h>

#include "core/app_state.h"
#include "core/session.h"
#include "core/settings_mode.h"
#include "core/startup.h"
#include "view/main_window_view.h"

namespace qv {
namespace {

// One run through the window's states, where each stage builds on what the stage before left in
// the state, so the order of the steps matters. The view holds values worked out at the time of
// the call, so it has to be made again after a change before its fields are checked.
TEST(MainWindowView, FollowsTheWindowsStatesFromStartUpToComputeAndBack) {
    AppState state;
    MainWindowState window;
    ClearAll(state.session, state.setup, state.report, state.outputs);
    MainWindowView view = MakeMainWindowView(state.surroundings, state.options, state.session, state.setup, state.analysis, state.report, window);
    EXPECT_TRUE(view.frameSettings);
    EXPECT_FALSE(view.FrameExport);
    EXPECT_EQ(view.frameInputTop, 3840);
    EXPECT_EQ(view.frameInputHeight, 2520);
    EXPECT_FALSE(view.btnCompute);
    EXPECT_FALSE(view.btnExport);
    EXPECT_EQ(view.btnComputeCaption, "Compute");
    EXPECT_EQ(view.btnAddOld, "Load");
    EXPECT_EQ(view.mnuNewFileAdd, "Load A Target Input File");
    EXPECT_TRUE(view.unitOptions && view.sortOptions && view.mnuOptions && view.mnuReport);
    // Joined with || inside EXPECT_FALSE, this requires every one of the labels to be off. The &&
    // inside EXPECT_TRUE likewise requires all to be on. A failure does not tell which one was
    // wrong.
    EXPECT_FALSE(view.lblEngS || view.lblMetS || view.lblSorted || view.lblUnSorted || view.lblDP);
    EXPECT_FALSE(view.lblLoadSummary);
    EXPECT_TRUE(view.mnuCommaNE);
    EXPECT_FALSE(view.mnuFilTransform || view.lblCommaEN || view.lblCommaNE);
    EXPECT_EQ(view.lblCountCtl, "No Common Control Points in Memory");

    // A source file in English, the target system Metric, two control points.
    state.session.SourceFileNames = {"/job/a.csv"};
    // False stands for Metric here, as lblMetT shows below. The source units keep their default,
    // which gives lblEngS.
    state.options.TgtUnits = false;
    // Two pairs are one too few for Compute. The third, added further down, turns the button on.
    state.session.ControlPoints.resize(2);
    view = MakeMainWindowView(state.surroundings, state.options, state.session, state.setup, state.analysis, state.report, window);
    EXPECT_EQ(view.btnAddOld, "Add");
    EXPECT_EQ(view.mnuOldFileAdd, "Add A Source Input File");
    EXPECT_EQ(view.btnAddNew, "Load");
    // With a file loaded, the choices of units and sorting give way to labels that state what is
    // in force.
    EXPECT_FALSE(view.unitOptions || view.sortOptions || view.mnuCommaNE);
    EXPECT_TRUE(view.lblEngS && view.lblMetT && view.lblSorted && view.lblLoadSummary);
    EXPECT_FALSE(view.lblMetS || view.lblEngT || view.lblUnSorted);
    EXPECT_FALSE(view.btnCompute);
    state.session.ControlPoints.resize(3);
    // Made afresh, since view still holds the result for two pairs.
    EXPECT_TRUE(MakeMainWindowView(state.surroundings, state.options, state.session, state.setup, state.analysis, state.report, window).btnCompute);

    state.options.ModifyDP = true;  // the user's own decimals are in force
    // Only the horizontal count is set, so the 3 vertical places in the caption below are the
    // default.
    state.options.HDecimal = 4;
    EnterComputedMode(state.options, state.report, window);
    view = MakeMainWindowView(state.surroundings, state.options, state.session, state.setup, state.analysis, state.report, window);
    EXPECT_FALSE(view.frameSettings);
    EXPECT_TRUE(view.FrameExport);
    EXPECT_EQ(view.frameInputTop, 1770);
    EXPECT_EQ(view.frameInputHeight, 2175);
    // The source file is still loaded, so it is the computed mode that hides the summary.
    EXPECT_FALSE(view.lblLoadSummary);
    EXPECT_FALSE(view.mnuOptions || view.mnuReport);
    EXPECT_TRUE(view.lblDP);
    EXPECT_EQ(view.lblDPCaption, "Report Coordinates Will Show 4 Horizontal and 3 Vertical Decimal Places");
    // Entering the mode does not change the caption to "Report". That takes report.Computed, set
    // further down, which also turns on mnuFilTransform.
    EXPECT_EQ(view.btnComputeCaption, "Compute");
    EXPECT_TRUE(view.lblCommaEN);
    EXPECT_FALSE(view.lblCommaNE || view.mnuFilTransform);
    state.options.CommaNorthingFirst = true;
    EXPECT_TRUE(MakeMainWindowView(state.surroundings, state.options, state.session, state.setup, state.analysis, state.report, window).lblCommaNE);
    state.report.Computed = true;
    view = MakeMainWindowView(state.surroundings, state.options, state.session, state.setup, state.analysis, state.report, window);
    EXPECT_EQ(view.btnComputeCaption, "Report");
    EXPECT_TRUE(view.mnuFilTransform);
    EXPECT_EQ(view.btnComputeToolTip, "Open the previously-computed report dialog.");

    // A load after Compute: Settings mode, the General Settings menu still off.
    ReturnToSettingsMode(state.session, state.report);
    // The two overloads each reset their own part of the state: the one above the session and the
    // report, this one the window.
    ReturnToSettingsMode(window);
    view = MakeMainWindowView(state.surroundings, state.options, state.session, state.setup, state.analysis, state.report, window);
    EXPECT_TRUE(view.frameSettings);
    EXPECT_EQ(view.btnComputeCaption, "Compute");
    EXPECT_FALSE(view.mnuOptions || view.mnuFilTransform);
    EXPECT_TRUE(view.mnuReport);
    ClearAll(state.session, state.setup, state.report, state.outputs);
    // ClearAll is not given the window state, so the flag that brings the options menu back is set
    // here by hand.
    window.OptionsMenuEnabled = true;
    EXPECT_TRUE(MakeMainWindowView(state.surroundings, state.options, state.session, state.setup, state.analysis, state.report, window).mnuOptions);
}

// The code is one bit, shifted left by the list index: index 5 gives 32, index 6 gives 64, and -1,
// no choice, gives 0. A name of blanks keeps the button off although the code is still stored.
TEST(MainWindowView, ExportNeedsAFormatAndANameAndATransform) {
    AppState state;
    MainWindowState window;
    struct Case {
        int index;
        const char* name;
        std::uint8_t code;
        bool enabled;
    } const cases[] = {{5, "out.sdms", 32, true}, {5, "   ", 32, false}, {-1, "out.txt", 0, false}, {0, "x", 1, true},
                       {6, "x", 64, true}};
    for (const auto& c : cases) {
        UpdateExportFrame(state.outputs, window, c.index, c.name);
        EXPECT_EQ(state.outputs.ExportFormatCode, c.code) << c.index;
        EXPECT_EQ(window.ExportEnabled, c.enabled) << c.index << c.name;
    }
    // The refusal is worked out from the session alone, apart from ExportEnabled. An empty text
    // means that the export may go on.
    EXPECT_EQ(ExportRefusal(state.session), "No Transformed Points To Export.");
    state.session.PointsTransformed = true;
    EXPECT_EQ(ExportRefusal(state.session), "");
    // Going back to Settings mode withdraws the transformed points, so the export is refused
    // again.
    ReturnToSettingsMode(state.session, state.report);
    EXPECT_EQ(ExportRefusal(state.session), "No Transformed Points To Export.");
}

// The title is chosen by the format code, not by the list index. Code 0, no format, leaves out the
// parentheses.
TEST(MainWindowView, ExportNameDialogTitleNamesTheFormat) {
    EXPECT_EQ(ExportNameDialogTitle(32), "Save All Valid Points (SDMS Points Format) As");
    EXPECT_EQ(ExportNameDialogTitle(1), "Save All Valid Points (Plain Comma-Delimited Format) As");
    EXPECT_EQ(ExportNameDialogTitle(64), "Save All Valid Points (Korvid 80-Column Format) As");
    EXPECT_EQ(ExportNameDialogTitle(0), "Save All Valid Points As");
}

// A code already chosen wins over ExpFType and is turned back into its list index, so 32 gives 5
// although ExpFType is 2.
TEST(MainWindowView, TheExportListShowsTheChosenFormatAgainAndElseTheSettingsFilesFormat) {
    AppState state;
    state.options.ExpFType = 2;
    EXPECT_EQ(ExportFormatIndexShown(state.options, state.outputs), 2);  // nothing chosen yet
    state.outputs.ExportFormatCode = 32;
    EXPECT_EQ(ExportFormatIndexShown(state.options, state.outputs), 5);
    // The lowest code gives index 0, a real entry, which must not be taken for "nothing chosen".
    state.outputs.ExportFormatCode = 1;
    EXPECT_EQ(ExportFormatIndexShown(state.options, state.outputs), 0);
    // A fresh state has neither a chosen code nor a format from the settings, so no entry is
    // selected.
    state = AppState{};
    EXPECT_EQ(ExportFormatIndexShown(state.options, state.outputs), -1);
}

// The folder keeps its closing slash. A name without a folder gives an empty text, just as an
// empty name does.
TEST(MainWindowView, FileDialogsOpenInTheFolderOfTheLastFile) {
    EXPECT_EQ(FileDialogFolder(""), "");
    EXPECT_EQ(FileDialogFolder("/job/day 1/points.csv"), "/job/day 1/");
    EXPECT_EQ(FileDialogFolder("points.csv"), "");
}

// A number outside the range is replaced by the nearer limit, and text that is no number by the
// low one. Text within the range stays as typed, even "2.5" or " 3" with its blank, and the result
// is then empty.
TEST(DecimalBoxes, AreHeldToTheirRangeAndReadAsWholeNumbers) {
    struct Case {
        const char* text;
        int low, high;
        const char* held;  // null: the text stays
    } const cases[] = {{"7", 1, 4, "4"}, {"0", 1, 4, "1"}, {"-2", 1, 4, "1"}, {"", 1, 4, "1"}, {"2.5", 1, 4, nullptr},
                       {"x", 1, 4, "1"}, {"12", 0, 9, "9"}, {"-1", 0, 9, "0"}, {"0", 0, 9, nullptr}, {" 3", 1, 4, nullptr}};
    for (const auto& c : cases) {
        const auto held = HeldDecimalText(c.text, c.low, c.high);
        EXPECT_EQ(held.has_value(), c.held != nullptr) << c.text;
        // Both are tested because the check above does not stop the test when it fails, and
        // reading an empty result or a null text would be undefined.
        if (held && c.held) {
            EXPECT_EQ(*held, c.held) << c.text;
        }
    }
    // A half goes to the even neighbour: 2.5 gives 2, while 3.5 gives 4.
    EXPECT_EQ(DecimalBoxValue("2.5"), 2);
    EXPECT_EQ(DecimalBoxValue("3.5"), 4);
    EXPECT_EQ(DecimalBoxValue("4"), 4);
}

}  // namespace
}  // namespace qv
