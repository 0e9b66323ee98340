// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: the Quorvel developers

#include <gtest/gtest.h>

#include <QApplication>
#include <QDialog>
#include <QDir>
#include <QFile>
#include <QKeyEvent>
#include <QLineEdit>
#include <QRegularExpression>
#include <QTextBrowser>
#include <QUrl>

#include "ui/help.h"
#include "ui/resources.h"

namespace qv {
namespace {

// The open help window, or null.
QWidget* HelpWindow() {
    // Visibility is checked as well as the name, because a closed window stays among the top-level
    // widgets until it is deleted.
    for (QWidget* window : QApplication::topLevelWidgets())
        if (window->objectName() == "frmQvlHelp" && window->isVisible()) return window;
    return nullptr;
}

QUrl PageShown() {
    QWidget* window = HelpWindow();
    // Without a window the result is an empty URL, so a comparison with a real page fails instead
    // of crashing.
    if (window == nullptr) return {};
    return window->findChild<QTextBrowser*>("txtHelp")->source();
}

void CloseHelp() {
    if (QWidget* window = HelpWindow()) window->close();
    // A deletion put off with deleteLater waits for an event loop, which does not run here.
    // Sending those events now keeps a closed window from lingering into the next test.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

// The event goes straight to the widget, so neither focus nor a visible window is needed.
void PressF1(QWidget* widget) {
    QKeyEvent press(QEvent::KeyPress, Qt::Key_F1, Qt::NoModifier);
    QApplication::sendEvent(widget, &press);
}

// Contexts 7 and 12 share the report page, while 0 and 3 have no page of their own and get the
// main window's.
TEST(Help, EachContextHasItsPageAndOthersTheMainWindows) {
    const struct {
        int context;
        const char* page;
    } cases[] = {{2, "about.html"},  {4, "main.html"},   {5, "prefixes.html"}, {6, "header.html"},
                 {7, "report.html"}, {9, "export.html"}, {10, "files.html"},   {11, "transform.html"},
                 {12, "report.html"}, {0, "main.html"},  {3, "main.html"}};
    ui::UseProgramResources();
    for (const auto& c : cases) {
        const QUrl page = ui::HelpPageOf(c.context);
        EXPECT_EQ(page, QUrl(QString("qrc:/quorvel/help/") + c.page)) << c.context;
        // A qrc URL has the path "/quorvel/help/...", and a colon before it makes the file name
        // under which Qt opens the same resource.
        EXPECT_TRUE(QFile::exists(":" + page.path())) << c.page;
    }
}

TEST(Help, EveryLinkOfThePagesLeadsToAPage) {
    ui::UseProgramResources();
    const QDir folder(":/quorvel/help");
    const QStringList pages = folder.entryList({"*.html"});
    // Without a minimum, an empty folder would let the loop below pass with nothing checked.
    EXPECT_GE(pages.size(), 12);
    const QRegularExpression link(R"re(href="([^"]*)")re");
    for (const QString& page : pages) {
        QFile file(folder.filePath(page));
        ASSERT_TRUE(file.open(QIODevice::ReadOnly)) << page.toStdString();
        const QString html = QString::fromUtf8(file.readAll());
        EXPECT_TRUE(html.contains("<h1>")) << page.toStdString();
        // The link text is looked up as a file name just as it stands, so a link with an anchor,
        // or one to a website, would fail here.
        for (const auto& match : link.globalMatch(html))
            EXPECT_TRUE(folder.exists(match.captured(1))) << page.toStdString() << " -> " << match.captured(1).toStdString();
    }
}

TEST(Help, HelpContextOfTakesTheNearestContainerWithAContext) {
    QWidget window;
    auto* frame = new QWidget(&window);
    auto* inFrame = new QLineEdit(frame);
    auto* box = new QLineEdit(frame);
    ui::SetHelpContext(&window, ui::HelpContext::HeaderDialog);
    // The box has a context of its own, which wins over the window's. Its sibling and the frame
    // have none and take the window's.
    ui::SetHelpContext(box, ui::HelpContext::ReportFileBox);
    EXPECT_EQ(ui::HelpContextOf(inFrame), ui::HelpContext::HeaderDialog);
    EXPECT_EQ(ui::HelpContextOf(frame), ui::HelpContext::HeaderDialog);
    EXPECT_EQ(ui::HelpContextOf(box), ui::HelpContext::ReportFileBox);
    QWidget plain;
    QLineEdit inPlain(&plain);
    EXPECT_EQ(ui::HelpContextOf(&inPlain), ui::HelpContext::MainWindow);
    EXPECT_EQ(ui::HelpContextOf(nullptr), ui::HelpContext::MainWindow);
}

TEST(Help, OneHelpWindowShowsThePageOfEachRequest) {
    ui::ShowHelp(ui::HelpContext::PrefixDialog);
    QWidget* window = HelpWindow();
    ASSERT_NE(window, nullptr);
    EXPECT_EQ(PageShown(), ui::HelpPageOf(ui::HelpContext::PrefixDialog));
    ui::ShowHelp(ui::HelpContext::ExportFrame);
    // The pointer is the same, so the second request changed the page of the open window and did
    // not open another.
    EXPECT_EQ(HelpWindow(), window);
    EXPECT_EQ(PageShown(), ui::HelpPageOf(ui::HelpContext::ExportFrame));
    CloseHelp();
    EXPECT_EQ(HelpWindow(), nullptr);
}

TEST(Help, HelpOpenedInAModalDialogBelongsToIt) {
    QDialog dialog;
    dialog.setModal(true);
    dialog.show();
    ASSERT_EQ(QApplication::activeModalWidget(), &dialog);
    ui::ShowHelp(ui::HelpContext::PrefixDialog);
    ASSERT_NE(HelpWindow(), nullptr);
    // Qt blocks input to windows outside an active modal dialog but not to its children, so only
    // as a child can the help be used here.
    EXPECT_EQ(HelpWindow()->parentWidget(), &dialog);
    dialog.hide();
    // With the dialog hidden no modal window is active, so the next request must show the help
    // without a parent.
    ui::ShowHelp(ui::HelpContext::MainWindow);
    ASSERT_NE(HelpWindow(), nullptr);
    EXPECT_EQ(HelpWindow()->parentWidget(), nullptr);
    CloseHelp();
}

TEST(Help, F1OpensTheHelpOfTheWidgetButDoesNothingInTheHelpWindow) {
    // The key is installed on the application object, not on the window, so the box needs no
    // handling of its own.
    ui::InstallHelpKey(*qApp);
    QWidget window;
    auto* box = new QLineEdit(&window);
    ui::SetHelpContext(&window, ui::HelpContext::HeaderDialog);
    PressF1(box);
    EXPECT_EQ(PageShown(), ui::HelpPageOf(ui::HelpContext::HeaderDialog));

    // The page from the first press must stay, so that F1 does not take readers away from what
    // they are reading.
    PressF1(HelpWindow()->findChild<QTextBrowser*>("txtHelp"));
    EXPECT_EQ(PageShown(), ui::HelpPageOf(ui::HelpContext::HeaderDialog));
    CloseHelp();
}

}  // namespace
}  // namespace qv
