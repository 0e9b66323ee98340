// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: the Quorvel developers

// F1 in the windows the main window opens: each opens its own help page.
#include <map>

#include "ui/help.h"
#include "ui/main_window_fixture.h"

namespace qv {
namespace {

class MainWindowHelpPages : public test::MainWindowTest {};

TEST_F(MainWindowHelpPages, TheFileTypeTransformationAndReportWindowsHaveTheirOwnPages) {
    // A control of each window, by window.
    const std::map<QString, const char*> controls = {
        {"frmQvlFtype", "lblInFile"}, {"frmQvlTransform", "btnTransform"}, {"frmQvlOutput", "txtReport"}};
    std::map<QString, QUrl> pages;
    dialogShown = [&](QDialog& dialog) {
        const auto control = controls.find(dialog.objectName());
        if (control == controls.end()) return;
        pages[dialog.objectName()] = ui::HelpPageOf(ui::HelpContextOf(test::Child<QWidget>(dialog, control->second)));
    };
    fileTypeButtons = {"btnSource", "btnTarget"};
    Start({File("source.csv", test::SourceText), File("target.csv", test::TargetText)});
    Compute(true);

    const QString help = "qrc:/quorvel/help/";
    EXPECT_EQ(pages["frmQvlFtype"], QUrl(help + "files.html"));
    EXPECT_EQ(pages["frmQvlTransform"], QUrl(help + "transform.html"));
    EXPECT_EQ(pages["frmQvlOutput"], QUrl(help + "report.html"));
    EXPECT_EQ(ui::HelpPageOf(ui::HelpContextOf(Child<QWidget>("btnCompute"))), QUrl(help + "main.html"));
}

}  // namespace
}  // namespace qv
