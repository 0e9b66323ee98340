// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: the Quorvel developers

// The export name and format in the main window: Select keeps the format
// chosen, and a name whose extension marks another format is written only
// after the user says so.
#include <QComboBox>

#include "core/file_io.h"
#include "ui/main_window_fixture.h"

namespace qv {
namespace {

class MainWindowExportName : public test::MainWindowTest {
protected:
    void ComputeTheJob() {
        Start();
        Activate();
        AddThroughDialog("btnAddOld", File("source.csv", test::SourceText));
        AddThroughDialog("btnAddNew", File("target.csv", test::TargetText));
        Compute(true);
    }
    QComboBox* Formats() const { return Child<QComboBox>("cbxFileFmt"); }
};

TEST_F(MainWindowExportName, SelectKeepsTheChosenFormat) {
    ComputeTheJob();
    Formats()->setCurrentIndex(5);
    const std::string name = dir.Path() + "/points.sdms";
    prompts.SaveAnswers.push_back(QString::fromStdString(name));
    Click("btnGetXName");
    Activate();  // the main window active again after the file dialog
    EXPECT_EQ(Formats()->currentIndex(), 5);
    EXPECT_TRUE(Item("mnuFileFmt_5")->isChecked());
    EXPECT_TRUE(Enabled("btnExport"));
    Click("btnExport");
    EXPECT_TRUE(prompts.Messages.empty());
    EXPECT_NE(ReadFileBytes(name).value_or(""), "");
}

TEST_F(MainWindowExportName, ANameOfAnotherFormatIsWrittenOnlyWhenTheUserSaysSo) {
    ComputeTheJob();
    const std::string name = dir.Path() + "/points.csv";
    Formats()->setCurrentIndex(0);
    Type("xFileName", QString::fromStdString(name));
    Click("btnExport");
    const std::string comma = ReadFileBytes(name).value_or("");
    ASSERT_NE(comma, "");
    EXPECT_TRUE(prompts.Messages.empty());

    Formats()->setCurrentIndex(5);
    prompts.MessageAnswers = {QMessageBox::No};
    Click("btnExport");
    ASSERT_EQ(prompts.Messages.size(), 1u);
    EXPECT_EQ(prompts.Messages[0].Icon, QMessageBox::Question);
    EXPECT_EQ(prompts.Messages[0].Buttons, QMessageBox::Yes | QMessageBox::No);
    EXPECT_EQ(prompts.Messages[0].Text.toStdString(),
              "The name points.csv ends in .csv, the extension of Comma-Delimited files, but the chosen format is "
              "SDMS Points.\nWrite SDMS Points records to this file?");
    EXPECT_EQ(ReadFileBytes(name).value_or(""), comma);

    prompts.MessageAnswers = {QMessageBox::Yes};
    Click("btnExport");
    EXPECT_EQ(prompts.Messages.size(), 2u);
    const std::string sdms = ReadFileBytes(name).value_or("");
    EXPECT_NE(sdms, comma);
    EXPECT_NE(sdms, "");
}

}  // namespace
}  // namespace qv
