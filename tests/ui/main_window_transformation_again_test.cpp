// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: the Quorvel developers

// The transformation dialog opened again from Computed mode (File,
// Transformation...): a Transform rebuilds the report as a first Compute
// would, a Cancel leaves the computed job as it was.
#include <algorithm>

#include <QComboBox>

#include "core/file_io.h"
#include "core/session.h"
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

    std::string Exported() {
        Child<QComboBox>("cbxFileFmt")->setCurrentIndex(0);
        const std::string name = dir.Path() + "/out.csv";
        Type("xFileName", QString::fromStdString(name));
        Click("btnExport");
        return ReadFileBytes(name).value_or("");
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
    const std::string firstReport = state.ReportText;
    const std::string firstExport = Exported();
    ASSERT_NE(firstExport, "");

    // The same job transformed the other way, then chosen again from Computed mode.
    Click("btnClr");
    LoadTheJob();
    ComputeWith(FourWithAllPairs);
    ASSERT_NE(state.ReportText, firstReport);
    ASSERT_NE(Exported(), firstExport);
    TransformAgainWith(SixWithoutPair1);
    EXPECT_EQ(state.ReportText, firstReport);
    EXPECT_EQ(Exported(), firstExport);
    EXPECT_EQ(std::count(prompts.DialogsShown.begin(), prompts.DialogsShown.end(), QString("frmQvlTransform")), 3);

    // The pairs, weights and method stay for the next opening.
    transformClicks = {"btnCancel"};
    Trigger("mnuFilTransform");
    EXPECT_FALSE(state.ControlPoints[0].Enabled);
    EXPECT_EQ(state.TransformMethod, TransformKind::Six);
}

TEST_F(MainWindowTransformationAgain, ACancelLeavesTheComputedJobAsItWas) {
    Start();
    LoadTheJob();
    ComputeWith(FourWithAllPairs);
    const std::string report = state.ReportText;
    const std::string exported = Exported();
    TransformAgainWith({"btnDisable", "btnSixParm", "btnCancel"});
    EXPECT_EQ(state.ReportText, report);
    EXPECT_EQ(Exported(), exported);
    EXPECT_TRUE(state.ControlPoints[0].Enabled);
    EXPECT_EQ(state.TransformMethod, TransformKind::Four);
    EXPECT_EQ(Caption("btnCompute"), "Report");
}

TEST_F(MainWindowTransformationAgain, AfterACancelAtComputeTheReopenedDialogTransforms) {
    Start();
    LoadTheJob();
    ComputeWith(FourWithAllPairs);
    const std::string transformedReport = state.ReportText;
    const std::string transformedExport = Exported();

    Click("btnClr");
    LoadTheJob();
    ComputeWith({"btnCancel"});
    EXPECT_EQ(ExportRefusal(state), "No Transformed Points To Export.");
    TransformAgainWith(FourWithAllPairs);
    EXPECT_EQ(state.ReportText, transformedReport);
    EXPECT_EQ(Exported(), transformedExport);

    // A load returns to Settings mode, where the dialog opens only through Compute.
    AddThroughDialog("btnAddNew", File("more.csv", "9,1,2,3\n"));
    EXPECT_FALSE(Item("mnuFilTransform")->isEnabled());
}

}  // namespace
}  // namespace qv
