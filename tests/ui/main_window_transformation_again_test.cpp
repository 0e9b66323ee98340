// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: the Quorvel developers

// The transformation dialog opened again from Computed mode (File,
// Transformation...): a Transform rebuilds the report as a first Compute
// would, a Cancel leaves the computed job as it was.
#include <algorithm>
#include <cstdio>
#include <string_view>

#include <QComboBox>

#include "core/file_format.h"
#include "core/file_io.h"
#include "core/session.h"
#include "support/control_pairs.h"
#include "ui/main_window_fixture.h"

namespace qv {
namespace {

class MainWindowTransformationAgain : public test::MainWindowTest {
protected:
    MainWindowTransformationAgain() {
        prompts.Dialog = [this, play = prompts.Dialog](QDialog& dialog) {
            if (dialog.objectName() != "frmQvlTransform") return play(dialog);
            for (const char* name : transformClicks) test::Child<QAbstractButton>(dialog, name)->click();
        };
    }

    void LoadTheJob() {
        AddThroughDialog("btnAddOld", File("source.csv", test::SourceText));
        AddThroughDialog("btnAddNew", File("target.csv", test::TargetText));
    }

    // Compute with the clicks in the transformation dialog.
    void ComputeWith(std::vector<const char*> clicks) {
        transformClicks = std::move(clicks);
        Click("btnCompute");
    }

    void TransformAgainWith(std::vector<const char*> clicks) {
        transformClicks = std::move(clicks);
        ASSERT_TRUE(Item("mnuFilTransform")->isEnabled());
        Trigger("mnuFilTransform");
    }

    // The export in the format of the list's index, under a name no format claims.
    std::string Exported(int format = 0) {
        Child<QComboBox>("cbxFileFmt")->setCurrentIndex(format);
        const std::string name = dir.Path() + "/exported.out";
        Type("xFileName", QString::fromStdString(name));
        Click("btnExport");
        return ReadFileBytes(name).value_or("");
    }

    // The export in every format, without and then with all control points.
    std::vector<std::string> EveryExport() {
        std::vector<std::string> files;
        for (bool control : {false, true}) {
            Button("chkIncCtrl")->setChecked(control);
            for (int format = 0; format < ExportFormatCount; ++format) files.push_back(Exported(format));
        }
        return files;
    }

    bool PairEnabled(std::string_view number) const {
        for (const ControlPoint& pair : state.session.ControlPoints)
            if (state.session.TargetPoints[pair.TargetIndex].PointNumber.view() == number) return pair.Enabled;
        ADD_FAILURE() << "no pair " << number;
        return false;
    }

    std::vector<const char*> transformClicks;
};

// Pair 1 disabled and the 6-parameter method, then Transform.
const std::vector<const char*> SixWithoutPair1 = {"btnDisable", "btnSixParm", "btnTransform"};
const std::vector<const char*> FourWithAllPairs = {"btnFourParm", "btnTransform"};

TEST_F(MainWindowTransformationAgain, ATransformRebuildsTheReportAsAFirstComputeWould) {
    Start();
    EXPECT_EQ(ItemCaption("mnuFilTransform"), "Transformation...");
    EXPECT_FALSE(Item("mnuFilTransform")->isEnabled());
    // What a first Compute gives with pair 1 disabled and the 6-parameter method.
    LoadTheJob();
    ComputeWith(SixWithoutPair1);
    const std::string firstReport = state.report.Text;
    const std::string firstExport = Exported();
    ASSERT_NE(firstExport, "");

    // The same job transformed the other way, then chosen again from Computed mode.
    Click("btnClr");
    LoadTheJob();
    ComputeWith(FourWithAllPairs);
    ASSERT_NE(state.report.Text, firstReport);
    ASSERT_NE(Exported(), firstExport);
    TransformAgainWith(SixWithoutPair1);
    EXPECT_EQ(state.report.Text, firstReport);
    EXPECT_EQ(Exported(), firstExport);
    EXPECT_EQ(std::count(prompts.DialogsShown.begin(), prompts.DialogsShown.end(), QString("frmQvlTransform")), 3);

    // The pairs, weights and method stay for the next opening.
    transformClicks = {"btnCancel"};
    Trigger("mnuFilTransform");
    EXPECT_FALSE(state.session.ControlPoints[0].Enabled);
    EXPECT_EQ(state.setup.TransformMethod, TransformKind::Six);
}

TEST_F(MainWindowTransformationAgain, ACancelLeavesTheComputedJobAsItWas) {
    Start();
    LoadTheJob();
    ComputeWith(FourWithAllPairs);
    const std::string report = state.report.Text;
    const std::string exported = Exported();
    TransformAgainWith({"btnDisable", "btnSixParm", "btnCancel"});
    EXPECT_EQ(state.report.Text, report);
    EXPECT_EQ(Exported(), exported);
    EXPECT_TRUE(state.session.ControlPoints[0].Enabled);
    EXPECT_EQ(state.setup.TransformMethod, TransformKind::Four);
    EXPECT_EQ(Caption("btnCompute"), "Report");
}

TEST_F(MainWindowTransformationAgain, AfterACancelAtComputeTheReopenedDialogTransforms) {
    Start();
    LoadTheJob();
    ComputeWith(FourWithAllPairs);
    const std::string transformedReport = state.report.Text;
    const std::string transformedExport = Exported();

    // The Cancel leaves the report file named as it was; the Transform writes it.
    Click("btnClr");
    const std::string named = File("named.rpt", "the user's report\r\n");
    Type("rFileName", QString::fromStdString(named));
    LoadTheJob();
    ComputeWith({"btnCancel"});
    EXPECT_EQ(ReadFileBytes(named).value_or(""), "the user's report\r\n");
    EXPECT_EQ(ExportRefusal(state.session), "No Transformed Points To Export.");
    TransformAgainWith(FourWithAllPairs);
    EXPECT_EQ(state.report.Text, transformedReport);
    EXPECT_EQ(ReadFileBytes(named).value_or(""), "\r\n" + transformedReport + "\r\n");
    EXPECT_EQ(Exported(), transformedExport);

    // A load returns to Settings mode, where the dialog opens only through Compute.
    AddThroughDialog("btnAddNew", File("more.csv", "9,1,2,3\n"));
    EXPECT_FALSE(Item("mnuFilTransform")->isEnabled());
}

// The report saved from the report window keeps what it was saved with: the
// next Transform rewrites only the report file named in the main window.
TEST_F(MainWindowTransformationAgain, AReportSavedFromTheReportWindowIsNotRewrittenByTheNextTransform) {
    Start();
    const std::string automatic = dir.Path() + "/automatic.rpt";
    const std::string saved = dir.Path() + "/saved.rpt";
    Type("rFileName", QString::fromStdString(automatic));
    LoadTheJob();
    prompts.SaveAnswers.push_back(QString::fromStdString(saved));
    dialogShown = [](QDialog& dialog) {
        if (dialog.objectName() == "frmQvlOutput") test::Child<QAbstractButton>(dialog, "btnSave")->click();
    };
    ComputeWith(FourWithAllPairs);
    dialogShown = nullptr;
    const std::string four = ReadFileBytes(saved).value_or("");
    ASSERT_NE(four, "");
    EXPECT_EQ(ReadFileBytes(automatic).value_or(""), four);

    TransformAgainWith(SixWithoutPair1);
    EXPECT_EQ(ReadFileBytes(saved).value_or(""), four);
    const std::string six = ReadFileBytes(automatic).value_or("");
    EXPECT_NE(six, four);
    EXPECT_NE(six.find("SIX-PARAMETER TRANSFORMATION"), std::string::npos);
    EXPECT_EQ(BoxText("rFileName"), automatic);
    EXPECT_EQ(state.outputs.ReportFileName, automatic);
}

// A survey of twelve control points under a near-similarity far from the
// source grid, P7 off by a tenth of a foot (the suspect), and two points of
// the source alone.
std::string SurveyText(bool target) {
    std::string text;
    const std::vector<test::PairCoordinates> pairs = test::NoisyGrid(4, 3, {{6, 0.10, -0.08}});
    char line[96];
    for (std::size_t i = 0; i < pairs.size(); ++i) {
        const test::PairCoordinates& p = pairs[i];
        std::snprintf(line, sizeof line, "P%zu,%.6f,%.6f,%zu\n", i + 1, target ? p.xTarget : p.xSource,
                      target ? p.yTarget : p.ySource, 850 + i);
        text += line;
    }
    if (!target) text += "Q1,1012.25,3041.5,870\nQ2,1133.75,3088.125,871\n";
    return text;
}

// Each opening of the transformation dialog, by the clicks in it: the last
// is Transform or Cancel.
struct Reopening {
    const char* name;
    std::vector<const char*> first;  // at Compute
    std::vector<const char*> again;  // at File, Transformation...
};

// The reopened Transform gives the exports of a fresh job whose one dialog
// saw the clicks of both openings (the last of the first left out): every
// point transformed once from its coordinates as read, whatever the first
// opening disabled, transformed or left.
TEST_F(MainWindowTransformationAgain, AReopenedTransformExportsWhatAFreshJobExports) {
    const Reopening reopenings[] = {
        {"suggested point disabled, transformed again unchanged",
         {"btnDisableSuggested", "btnFourParm", "btnTransform"},
         {"btnTransform"}},
        {"suggested point disabled, then 6 parameters with the control points transformed",
         {"btnDisableSuggested", "btnFourParm", "btnTransform"},
         {"btnSixParm", "chkTransformAll", "btnTransform"},
        },
        {"control points transformed, then kept and pair 1 disabled",
         {"chkTransformAll", "btnSixParm", "btnTransform"},
         {"chkTransformAll", "btnDisable", "btnFourParm", "btnTransform"}},
        {"suggested point disabled and cancelled, then transformed",
         {"btnDisableSuggested", "btnCancel"},
         {"btnFourParm", "btnTransform"}},
    };
    Start();
    const std::string source = File("survey_local.csv", SurveyText(false));
    const std::string target = File("survey_grid.csv", SurveyText(true));
    const auto load = [&] {
        Click("btnClr");
        AddThroughDialog("btnAddOld", source);
        AddThroughDialog("btnAddNew", target);
    };
    for (const Reopening& r : reopenings) {
        SCOPED_TRACE(r.name);
        std::vector<const char*> both(r.first.begin(), r.first.end() - 1);
        both.insert(both.end(), r.again.begin(), r.again.end());
        load();
        ComputeWith(both);
        const bool suggested = std::find(both.begin(), both.end(), std::string_view("btnDisableSuggested")) != both.end();
        EXPECT_NE(PairEnabled("P7"), suggested);
        const std::vector<std::string> fresh = EveryExport();
        ASSERT_NE(fresh.front(), "");

        load();
        ComputeWith(r.first);
        TransformAgainWith(r.again);
        const std::vector<std::string> reopened = EveryExport();
        ASSERT_EQ(reopened.size(), fresh.size());
        for (std::size_t i = 0; i < fresh.size(); ++i)
            EXPECT_EQ(reopened[i], fresh[i]) << "format " << i % ExportFormatCount << (i < ExportFormatCount ? "" : " with control");
    }
}

}  // namespace
}  // namespace qv
