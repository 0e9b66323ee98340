// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: the Quorvel developers

#pragma once

// The main window over a fresh program state, driven by object names, with
// every dialog it opens played by a script.

#include <gtest/gtest.h>

#include <deque>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMimeData>
#include <QUrl>

#include "core/app_state.h"
#include "core/startup.h"
#include "support/temp_dir.h"
#include "ui/find_control.h"
#include "ui/main_window.h"
#include "ui/scripted_prompts.h"
#include "ui/widget_factory.h"

namespace qv::test {

// Five source points; the target holds the first four turned by 90 degrees
// and shifted: X' = 10000 - Y, Y' = X + 500, elevations unchanged. The exact
// 4-parameter fit takes point 5 (1300, 2200) to (7800, 1800).
inline const char* const SourceText =
    "1,1000,2000,900\n2,1100,2100,901\n3,1200,1900,902\n4,1050,2050,903\n5,1300,2200,904\n";
inline const char* const TargetText = "1,8000,1500,900\n2,7900,1600,901\n3,8100,1700,902\n4,7950,1550,903\n";
// The target split in files of two points, one point and one point.
inline const char* const TargetPart12 = "1,8000,1500,900\n2,7900,1600,901\n";
inline const char* const TargetPart3 = "3,8100,1700,902\n";
inline const char* const TargetPart4 = "4,7950,1550,903\n";

class MainWindowTest : public ::testing::Test {
protected:
    MainWindowTest() : state(InitialState({})), settingsPath(dir.Path() + "/Quorvel.ini") {
        ui::UseProgramFont();
        prompts.Dialog = [this](QDialog& dialog) { PlayDialog(dialog); };
    }

    // Builds the window and runs its start-up with the command-line files.
    void Start(const std::vector<std::string>& commandLineFiles = {}) {
        window = std::make_unique<ui::MainWindow>(state, prompts, settingsPath);
        window->StartUp(commandLineFiles);
    }

    std::string File(const std::string& name, const std::string& text) const { return dir.Write(name, text); }

    template <typename T>
    T* Child(const char* name) const {
        return test::Child<T>(*window, name);
    }

    QAbstractButton* Button(const char* name) const { return Child<QAbstractButton>(name); }
    QAction* Item(const char* name) const { return Child<QAction>(name); }
    QMenu* Menu(const char* name) const { return Child<QMenu>(name); }
    QLineEdit* Box(const char* name) const { return Child<QLineEdit>(name); }

    // Texts as std::string, which failures print readably.
    std::string Caption(const char* name) const { return Button(name)->text().toStdString(); }
    std::string ItemCaption(const char* name) const { return Item(name)->text().toStdString(); }
    std::string LabelText(const char* name) const { return Child<QLabel>(name)->text().toStdString(); }
    std::string BoxText(const char* name) const { return Box(name)->text().toStdString(); }

    // Shown as far as the control itself says (the window is never shown).
    bool Shown(const char* name) const { return !Child<QWidget>(name)->isHidden(); }
    bool Enabled(const char* name) const { return Child<QWidget>(name)->isEnabled(); }
    bool Checked(const char* name) const { return Button(name)->isChecked(); }

    void Click(const char* name) const { Button(name)->click(); }
    void Trigger(const char* name) const { Item(name)->trigger(); }
    void Type(const char* box, const QString& text) const { Box(box)->setText(text); }

    // The user coming back to the window from another.
    void Activate() const {
        QEvent activate(QEvent::WindowActivate);
        QApplication::sendEvent(window.get(), &activate);
    }

    // Answers the add dialog of the button with the file.
    void AddThroughDialog(const char* button, const std::string& file) {
        prompts.OpenAnswers.push_back(QString::fromStdString(file));
        Click(button);
    }

    // Drags urls onto a control and drops them there; whether the drag was accepted.
    bool Drop(const char* target, const QList<QUrl>& urls) const {
        QMimeData data;
        data.setUrls(urls);
        QWidget* widget = Child<QWidget>(target);
        QDragEnterEvent enter(QPoint(2, 2), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(widget, &enter);
        QDropEvent drop(QPointF(2, 2), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(widget, &drop);
        return enter.isAccepted();
    }

    // Compute, with the transformation dialog left by Transform (4-parameter) or Cancel.
    // Point 5 lies outside the area of the control: after a Transform of
    // these files the warning on it comes last, checked here and taken away,
    // so that a test sees only the messages of its own steps.
    void Compute(bool transform) {
        transformButton = transform ? "btnTransform" : "btnCancel";
        const std::size_t before = prompts.Messages.size();
        Click("btnCompute");
        if (!transform || !state.report.Computed || prompts.Messages.size() <= before) return;
        const ScriptedPrompts::ShownMessage& last = prompts.Messages.back();
        const std::string text = last.Text.toStdString();
        if (!text.starts_with("1 of ") || !text.ends_with(PointFiveOutside)) return;
        EXPECT_EQ(last.Icon, QMessageBox::Warning);
        prompts.Messages.pop_back();
    }

    // The warning's end; before it, "1 of" the points transformed: 1, or 2 while point 4 is no control point.
    static constexpr const char* PointFiveOutside =
        " outside the area of the enabled control points; the transformation is extrapolated there: 5.";

    TempDir dir;
    AppState state;
    ScriptedPrompts prompts;
    std::string settingsPath;
    std::unique_ptr<ui::MainWindow> window;

    // The user's answers in the dialogs, by dialog.
    const char* transformButton = "btnCancel";
    std::deque<const char*> fileTypeButtons;  // none left: the close box
    QString prefixBox;
    const char* prefixButton = "btnCancel";
    std::vector<QString> fileTypeNamesShown, prefixFileNamesShown;
    std::vector<QStringList> prefixListsShown;
    std::function<void(QDialog&)> dialogShown;  // sees each dialog before it is answered

private:
    template <typename T>
    static T* In(QDialog& dialog, const char* name) {
        return test::Child<T>(dialog, name);
    }

    void PlayDialog(QDialog& dialog) {
        const QString name = dialog.objectName();
        if (dialogShown) dialogShown(dialog);
        if (name == "frmQvlTransform") {
            if (std::string(transformButton) == "btnTransform") In<QAbstractButton>(dialog, "btnFourParm")->click();
            In<QAbstractButton>(dialog, transformButton)->click();
        } else if (name == "frmQvlFtype") {
            fileTypeNamesShown.push_back(In<QLabel>(dialog, "lblInFile")->text());
            if (fileTypeButtons.empty()) {
                dialog.close();
                return;
            }
            In<QAbstractButton>(dialog, fileTypeButtons.front())->click();
            fileTypeButtons.pop_front();
        } else if (name == "frmQvlPrefix") {
            prefixFileNamesShown.push_back(In<QLabel>(dialog, "inFName")->text());
            auto* list = In<QComboBox>(dialog, "PrefixList");
            QStringList items;
            for (int i = 0; i < list->count(); ++i) items << list->itemText(i);
            prefixListsShown.push_back(items);
            In<QLineEdit>(dialog, "txtSkip")->setText(prefixBox);
            In<QAbstractButton>(dialog, prefixButton)->click();
        }
        // The report window and the About box are closed as they open.
    }
};

}  // namespace qv::test
