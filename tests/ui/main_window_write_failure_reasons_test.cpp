// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: the Quorvel developers

// A file the desktop program cannot write is told with the system's reason.
#include <cerrno>
#include <cstring>

#include <QComboBox>

#include "ui/main_window_fixture.h"

namespace qv {
namespace {

// Drives the main window towards files it cannot write and checks the newest message it shows.
// Each test starts the window, names an output, clicks the button and then compares the last entry
// of prompts.Messages, so a check has to follow its action directly. One test expects the system's
// text for a missing folder on the last line. The other expects the program's own sentence there,
// because the refused path is an input file.
class MainWindowWriteFailureReasons : public test::MainWindowTest {
protected:
    // A name in a folder that does not exist.
    std::string Unwritable(const char* name) const { return dir.Path() + "/no such folder/" + name; }

    void LoadTheJob() {
        AddThroughDialog("btnAddOld", File("source.csv", test::SourceText));
        AddThroughDialog("btnAddNew", File("target.csv", test::TargetText));
    }

    void ExpectLastError(const std::string& text) const {
        // A fatal assertion leaves only this helper, not the calling test, but that is enough to
        // keep back() off an empty list.
        ASSERT_FALSE(prompts.Messages.empty());
        EXPECT_EQ(prompts.Messages.back().Icon, QMessageBox::Critical);
        EXPECT_EQ(prompts.Messages.back().Text.toStdString(), text);
    }

    const std::string noFolder = std::strerror(ENOENT);
};

TEST_F(MainWindowWriteFailureReasons, ReportExportAndSettings) {
    // Set before Start(), so that the window comes up with this path already in place.
    settingsPath = Unwritable("Quorvel.ini");
    Start();
    Click("btnSaveAll");
    ExpectLastError("Unable To Write Settings File:\n" + settingsPath + "\n" + noFolder);

    const std::string report = Unwritable("job.rpt");
    Type("rFileName", QString::fromStdString(report));
    LoadTheJob();
    Compute(true);
    ExpectLastError("Unable To Write Report File:\n" + report + "\n" + noFolder);

    const std::string exported = Unwritable("out.csv");
    Child<QComboBox>("cbxFileFmt")->setCurrentIndex(0);
    Type("xFileName", QString::fromStdString(exported));
    Click("btnExport");
    ExpectLastError("Unable To Write Export File:\n" + exported + "\n" + noFolder);

    // The report window's Save To File.
    const std::string saved = Unwritable("saved.rpt");
    // The answer and the dialog script are both laid ready before the click, because the saving
    // happens while the report dialog is up.
    prompts.SaveAnswers.push_back(QString::fromStdString(saved));
    dialogShown = [](QDialog& dialog) {
        if (dialog.objectName() == "frmQvlOutput") test::Child<QAbstractButton>(dialog, "btnSave")->click();
    };
    Click("btnCompute");  // now Report
    ExpectLastError("Unable To Write Report File:\n" + saved + "\n" + noFolder);
}

TEST_F(MainWindowWriteFailureReasons, TheProgramsOwnRefusalHasNoSystemReason) {
    Start();
    LoadTheJob();
    Compute(true);
    Child<QComboBox>("cbxFileFmt")->setCurrentIndex(0);
    const std::string input = dir.Path() + "/source.csv";
    Type("xFileName", QString::fromStdString(input));
    Click("btnExport");
    ExpectLastError("Unable To Write Export File:\n" + input + "\nIt is one of the input files.");
}

}  // namespace
}  // namespace qv
