// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: the Quorvel developers

// The progress dialog of a load: after half a second of the load, whether
// the file was named on the command line (before the main window shows) or
// added through the window; its Cancel; and nothing else taking a press
// while it shows. The load's clock is played by the test.
#include <cstdint>
#include <cstdlib>
#include <functional>

#include <QAccessible>
#include <QCheckBox>
#include <QMenuBar>
#include <QPixmap>
#include <QProgressDialog>
#include <QPushButton>
#include <QTimer>

#include "ui/main_window_fixture.h"

namespace qv {
namespace {

// Some 3 MiB of points: the loader tells its progress once each MiB read.
std::string ThreeMebibytesOfPoints() {
    std::string text;
    for (int i = 1; text.size() < 3u << 20; ++i)
        text += std::to_string(i) + "," + std::to_string(10000 + i % 1000) + ".125," +
                std::to_string(20000 + i / 1000) + ".250,900\n";
    return text;
}

QWidget* TopLevel(const char* name) {
    for (QWidget* top : QApplication::topLevelWidgets())
        if (top->objectName() == name) return top;
    return nullptr;
}

// The dialog as drawn, into the folder QUORVEL_SHOTS names when it is set.
void ShootProgress(QWidget& progress, const char* name) {
    QApplication::processEvents();
    const QPixmap shot = progress.grab();
    EXPECT_EQ(shot.size(), progress.size());
    if (const char* folder = std::getenv("QUORVEL_SHOTS"); folder != nullptr && *folder != '\0') {
        EXPECT_TRUE(shot.save(QString::fromLocal8Bit(folder) + "/" + name + ".png"));
    }
}

class LoadProgress : public test::MainWindowTest {
protected:
    // The window over a clock that reads 0 when a load begins and
    // `later` milliseconds at every reading after.
    void StartAtClock(std::int64_t later, const std::vector<std::string>& commandLineFiles = {}) {
        window = std::make_unique<ui::MainWindow>(state, prompts, settingsPath);
        clockRead_ = 0;
        window->Interaction().SetClock([this, later] { return clockRead_++ == 0 ? 0 : later; });
        duringLoad.setSingleShot(true);
        duringLoad.setInterval(0);
        window->StartUp(commandLineFiles);
    }

    // Runs `look` at the first moment events are processed, which during a load is only while its
    // progress dialog shows.
    void WhileLoading(std::function<void(QProgressDialog&)> look) {
        QObject::connect(&duringLoad, &QTimer::timeout, [this, look = std::move(look)] {
            auto* progress = qobject_cast<QProgressDialog*>(TopLevel("dlgLoadProgress"));
            ASSERT_NE(progress, nullptr);
            lookedWhileLoading = true;
            look(*progress);
        });
        duringLoad.start();
    }

    std::string bigFile = File("big.csv", ThreeMebibytesOfPoints());
    QTimer duringLoad;
    bool lookedWhileLoading = false;

private:
    int clockRead_ = 0;
};

TEST_F(LoadProgress, ShowsAfterHalfASecondOfACommandLineLoadBeforeTheMainWindow) {
    const struct {
        std::int64_t later;
        bool shown;
    } cases[] = {{499, false}, {500, true}, {2000, true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.later);
        window.reset();
        state = InitialState({});
        lookedWhileLoading = false;
        bool mainWindowShown = true;
        WhileLoading([&](QProgressDialog& progress) {
            EXPECT_TRUE(progress.isVisible());
            EXPECT_EQ(progress.windowModality(), Qt::ApplicationModal);
            EXPECT_EQ(progress.labelText().toStdString(), "Loading " + bigFile);
            mainWindowShown = window->isVisible();
            ShootProgress(progress, "load_progress_command_line");
        });
        fileTypeButtons = {"btnSource"};
        StartAtClock(c.later, {bigFile});
        EXPECT_EQ(lookedWhileLoading, c.shown);
        if (c.shown) {
            EXPECT_FALSE(mainWindowShown);
        }
        EXPECT_EQ(state.session.SourceFileNames, std::vector<std::string>{bigFile});
        EXPECT_EQ(TopLevel("dlgLoadProgress"), nullptr);  // gone with the load
        duringLoad.stop();
        duringLoad.disconnect();
    }
}

TEST_F(LoadProgress, ShowsAfterHalfASecondOfALoadThroughTheWindowAndCancelStopsIt) {
    const struct {
        std::int64_t later;
        bool cancel;
        bool shown;
        std::size_t filesLoaded;
    } cases[] = {{499, false, false, 1}, {500, false, true, 1}, {500, true, true, 0}};
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.later) + (c.cancel ? " cancelled" : ""));
        window.reset();
        state = InitialState({});
        lookedWhileLoading = false;
        StartAtClock(c.later);
        window->show();
        WhileLoading([&](QProgressDialog& progress) {
            EXPECT_TRUE(progress.isVisible());
            EXPECT_TRUE(window->isVisible());
            if (c.cancel) progress.findChild<QPushButton*>()->click();
        });
        AddThroughDialog("btnAddOld", bigFile);
        EXPECT_EQ(lookedWhileLoading, c.shown);
        EXPECT_EQ(state.session.SourceFileNames.size(), c.filesLoaded);
        EXPECT_EQ(Caption("btnAddOld"), c.filesLoaded ? "Add" : "Load");
        EXPECT_TRUE(prompts.Messages.empty());  // a cancelled load is not told
        duringLoad.stop();
        duringLoad.disconnect();
    }
}

// Presses from the mouse and keyboard stop at the application-modal progress
// dialog; presses that reach a control directly (the accessibility bus, a
// drop) find it disabled: the window's, its menu items' and the modeless
// header dialog's alike.
TEST_F(LoadProgress, NothingPressedDuringALoadChangesWhatIsLoaded) {
    StartAtClock(500);
    window->show();
    Activate();
    const std::string other = File("other.csv", test::SourceText);
    Click("btnHeader");
    QWidget* header = TopLevel("frmQvlHeader");
    ASSERT_NE(header, nullptr);
    const std::string titleBefore = state.options.THNumber;
    const bool fileListBefore = state.options.FileList;
    const bool sortBefore = state.options.SortByPN;

    WhileLoading([&](QProgressDialog&) {
        for (const char* name : {"btnClr", "btnAddNew", "btnAddOld", "btnCompute", "chkDoSort", "btnSrcMetU"}) {
            SCOPED_TRACE(name);
            QWidget* control = Child<QWidget>(name);
            EXPECT_FALSE(control->isEnabled());
            EXPECT_TRUE(QAccessible::queryAccessibleInterface(control)->state().disabled);
            Button(name)->click();
        }
        for (const char* name : {"mnuFilClr", "mnuNewFileAdd", "mnuSrcMetU", "mnuDoSort", "mnuHeaderInfo"}) {
            SCOPED_TRACE(name);
            EXPECT_FALSE(Item(name)->isEnabled());
            Trigger(name);
        }
        Drop("oldSysFiles", {QUrl::fromLocalFile(QString::fromStdString(other))});
        EXPECT_FALSE(header->isEnabled());
        test::Child<QLineEdit>(*header, "txtTH")->setText("99");
        for (const char* name : {"chkShowInputFiles", "btnClear", "btnContinue"})
            test::Child<QAbstractButton>(*header, name)->click();
    });
    AddThroughDialog("btnAddOld", bigFile);

    EXPECT_TRUE(lookedWhileLoading);
    EXPECT_EQ(state.session.SourceFileNames, std::vector<std::string>{bigFile});
    EXPECT_TRUE(state.session.TargetFileNames.empty());
    EXPECT_TRUE(state.options.SrcUnits);
    EXPECT_EQ(state.options.SortByPN, sortBefore);
    EXPECT_EQ(state.options.THNumber, titleBefore);
    EXPECT_EQ(state.options.FileList, fileListBefore);
    EXPECT_TRUE(header->isVisible());
    EXPECT_EQ(prompts.OpenQuestions.size(), 1u);  // only the add dialog of the load itself
    // After the load everything takes presses again.
    EXPECT_TRUE(header->isEnabled());
    for (const char* name : {"btnClr", "btnAddNew", "btnAddOld"}) EXPECT_TRUE(Enabled(name)) << name;
    for (const char* name : {"mnuFilClr", "mnuNewFileAdd", "mnuHlpAbout"}) EXPECT_TRUE(Item(name)->isEnabled()) << name;
    // and what a loaded source file disables stays disabled
    EXPECT_FALSE(Enabled("Frame1"));
    EXPECT_FALSE(Item("mnuSrcMetU")->isEnabled());
    EXPECT_FALSE(Enabled("chkDoSort"));
}

}  // namespace
}  // namespace qv
