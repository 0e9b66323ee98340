// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: the Quorvel developers

// Export's safeguards in the main window: a warning when the export loses
// data, and no report and export written to one file.
#include <QComboBox>

#include "core/file_io.h"
#include "ui/main_window_fixture.h"

namespace qv {
namespace {

class MainWindowExportSafeguards : public test::MainWindowTest {
protected:
    // The fixture's job; point 5, the one point exported, is described "N/W CORNER".
    void ComputeTheJob() {
        Start();
        Activate();
        AddThroughDialog("btnAddOld", File("source.csv", "1,1000,2000,900\n2,1100,2100,901\n3,1200,1900,902\n"
                                                         "4,1050,2050,903\n5,1300,2200,904,N/W CORNER\n"));
        AddThroughDialog("btnAddNew", File("target.csv", test::TargetText));
        Compute(true);
    }

    void ExportAs(int format, const std::string& name) const {
        Child<QComboBox>("cbxFileFmt")->setCurrentIndex(format);
        Type("xFileName", QString::fromStdString(name));
        ASSERT_TRUE(Enabled("btnExport"));
        Click("btnExport");
    }

    void ExpectMessage(std::size_t index, QMessageBox::Icon icon, const char* title, const std::string& text) const {
        ASSERT_GT(prompts.Messages.size(), index);
        const auto& message = prompts.Messages[index];
        EXPECT_EQ(message.Icon, icon);
        EXPECT_EQ(message.Title.toStdString(), title);
        EXPECT_EQ(message.Text.toStdString(), text);
        EXPECT_EQ(message.Buttons, QMessageBox::Ok);
    }
};

TEST_F(MainWindowExportSafeguards, AnExportThatLosesDataIsWrittenWithAWarning) {
    ComputeTheJob();
    const std::string out = dir.Path() + "/out.txt";
    ExportAs(0, out);  // the comma export keeps the description whole
    EXPECT_TRUE(prompts.Messages.empty());
    ExportAs(2, out);
    EXPECT_NE(ReadFileBytes(out).value_or("").find("/N/W CORNER\r\n"), std::string::npos);  // written all the same
    ASSERT_EQ(prompts.Messages.size(), 1u);
    ExpectMessage(0, QMessageBox::Warning, "Quorvel Warning",
                  "Warning: read back, a Geopak \"/\" description holding \"/\" loses the text before it in 1 point "
                  "(5).");
}

TEST_F(MainWindowExportSafeguards, TheReportFileIsNeverTheExportFile) {
    const std::string report = dir.Path() + "/job.rpt";
    Start();
    Type("rFileName", QString::fromStdString(report));
    AddThroughDialog("btnAddOld", File("source.csv", test::SourceText));
    AddThroughDialog("btnAddNew", File("target.csv", test::TargetText));
    Compute(true);
    const std::string written = ReadFileBytes(report).value_or("");
    ASSERT_NE(written, "");

    // By its own name or another path to it.
    const std::string paths[] = {report, dir.Path() + "/./job.rpt"};
    for (const std::string& path : paths) ExportAs(0, path);
    ASSERT_EQ(prompts.Messages.size(), 2u);
    for (std::size_t i = 0; i < 2; ++i)
        ExpectMessage(i, QMessageBox::Critical, "Quorvel Error",
                      "Unable To Write Export File:\n" + paths[i] + "\nIt is the report file.");
    EXPECT_EQ(ReadFileBytes(report).value_or(""), written);
}

TEST_F(MainWindowExportSafeguards, TheExportFileIsNeverTheReportFile) {
    ComputeTheJob();
    const std::string out = dir.Path() + "/out.csv";
    ExportAs(0, out);
    const std::string exported = ReadFileBytes(out).value_or("");
    ASSERT_NE(exported, "");

    // The report window's Save To File, with the export file chosen.
    prompts.SaveAnswers.push_back(QString::fromStdString(out));
    dialogShown = [](QDialog& dialog) {
        if (dialog.objectName() == "frmQvlOutput") test::Child<QAbstractButton>(dialog, "btnSave")->click();
    };
    Click("btnCompute");  // now Report
    ASSERT_EQ(prompts.Messages.size(), 1u);
    ExpectMessage(0, QMessageBox::Critical, "Quorvel Error",
                  "Unable To Write Report File:\n" + out + "\nIt is the export file.");
    EXPECT_EQ(ReadFileBytes(out).value_or(""), exported);
}

}  // namespace
}  // namespace qv
