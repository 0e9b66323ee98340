// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: the Quorvel developers

#include "ui/help_window.h"

#include <QFile>
#include <QHBoxLayout>
#include <QPushButton>
#include <QTextBrowser>
#include <QUrl>
#include <QVBoxLayout>

#include "ui/program_icon.h"
#include "ui/resources.h"

namespace qv::ui {
namespace {

// Shows the help pages in a text browser below a row of buttons. The browser keeps the page
// history: Back and Forward drive it directly and are enabled by its signals, while Contents goes
// through ShowPage as callers of the window do.
const QUrl ContentsPage("qrc:/quorvel/help/contents.html");

QString HelpStyleSheet() {
    QFile styles(":/quorvel/help/help.css");
    styles.open(QIODevice::ReadOnly);
    return QString::fromUtf8(styles.readAll());
}

}  // namespace

HelpWindow::HelpWindow(QWidget* parent) : QWidget(parent, Qt::Window) {
    // Has to come before HelpStyleSheet, which reads a resource.
    UseProgramResources();
    setObjectName("frmQvlHelp");
    setWindowTitle("Quorvel Help");
    setWindowIcon(ProgramIcon());
    // The help window is closed for good, and does not keep the program running.
    setAttribute(Qt::WA_DeleteOnClose);
    setAttribute(Qt::WA_QuitOnClose, false);
    resize(640, 560);

    browser_ = new QTextBrowser(this);
    browser_->setObjectName("txtHelp");
    // A default style sheet affects only HTML loaded after it is set, so it is in place before the
    // first ShowPage.
    browser_->document()->setDefaultStyleSheet(HelpStyleSheet());

    auto* contents = new QPushButton("Contents", this);
    contents->setObjectName("btnContents");
    connect(contents, &QPushButton::clicked, this, [this] { ShowPage(ContentsPage); });
    auto* back = new QPushButton("Back", this);
    back->setObjectName("btnBack");
    // There is no history yet; backwardAvailable enables the button once there is.
    back->setEnabled(false);
    connect(back, &QPushButton::clicked, browser_, &QTextBrowser::backward);
    connect(browser_, &QTextBrowser::backwardAvailable, back, &QPushButton::setEnabled);
    auto* forward = new QPushButton("Forward", this);
    forward->setObjectName("btnForward");
    forward->setEnabled(false);
    connect(forward, &QPushButton::clicked, browser_, &QTextBrowser::forward);
    connect(browser_, &QTextBrowser::forwardAvailable, forward, &QPushButton::setEnabled);

    auto* buttons = new QHBoxLayout;
    buttons->addWidget(contents);
    buttons->addWidget(back);
    buttons->addWidget(forward);
    buttons->addStretch();
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(buttons);
    layout->addWidget(browser_);
}

void HelpWindow::ShowPage(const QUrl& page) {
    // Setting the same page again would scroll it to the top; skipping it keeps the reader's place
    // when F1 is pressed again.
    if (browser_->source() != page) browser_->setSource(page);
}

}  // namespace qv::ui
