// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: the Quorvel developers

// The main window's file dialogs open in the folder of the last file loaded
// or written when they propose no name.
#include <QComboBox>
#include <QDir>

#include "ui/main_window_fixture.h"

namespace qv {
namespace {

class MainWindowFileDialogFolder : public test::MainWindowTest {
protected:
    std::string Folder(const std::string& name) const {
        QDir().mkpath(QString::fromStdString(dir.Path() + "/" + name));
        return dir.Path() + "/" + name + "/";
    }
};

TEST_F(MainWindowFileDialogFolder, FollowsTheLastFileLoadedOrWritten) {
    const std::string loaded = Folder("loaded"), exported = Folder("exported");
    Start();
    AddThroughDialog("btnAddOld", File("loaded/source.csv", test::SourceText));
    AddThroughDialog("btnAddNew", File("loaded/target.csv", test::TargetText));
    ASSERT_EQ(prompts.OpenQuestions.size(), 2u);
    EXPECT_EQ(prompts.OpenQuestions[0].Folder.toStdString(), "");  // nothing loaded or written yet
    EXPECT_EQ(prompts.OpenQuestions[1].Folder.toStdString(), loaded);

    Compute(true);
    Child<QComboBox>("cbxFileFmt")->setCurrentIndex(0);
    prompts.SaveAnswers.push_back(QString::fromStdString(exported + "out.csv"));
    Click("btnGetXName");
    ASSERT_EQ(prompts.SaveQuestions.size(), 1u);
    EXPECT_EQ(prompts.SaveQuestions[0].Folder.toStdString(), loaded);
    Click("btnExport");

    Click("btnClr");
    AddThroughDialog("btnAddOld", File("loaded/source.csv", test::SourceText));
    ASSERT_EQ(prompts.OpenQuestions.size(), 3u);
    EXPECT_EQ(prompts.OpenQuestions[2].Folder.toStdString(), exported);
}

}  // namespace
}  // namespace qv
