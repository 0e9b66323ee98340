// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: the Quorvel developers

// Renders the main window in its three looks (after start-up, with files
// loaded, and in Computed mode after a Transform), the transformation dialog
// and the report window, over the sample job. The pictures are written as PNG files into the
// folder QUORVEL_SHOTS names, when it is set.
#include <cstdlib>

#include <QPixmap>

#include "ui/main_window_fixture.h"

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
