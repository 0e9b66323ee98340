// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: the Quorvel developers

// The main window's controls hold their captions and check marks at their
// designed places, in the program's font.
#include <algorithm>

#include <QCheckBox>
#include <QPushButton>
#include <QRadioButton>
#include <QStyle>
#include <QStyleOptionButton>

#include "ui/main_window_fixture.h"

namespace qv {
namespace {

using MainWindowLook = test::MainWindowTest;

// The room a check box or option button needs: its indicator, the gap and the caption.
QSize NeededSize(QAbstractButton& button, QStyle::PixelMetric width, QStyle::PixelMetric height) {
    QStyle* style = button.style();
    const int text = button.fontMetrics().horizontalAdvance(button.text());
    const int spacing = style->pixelMetric(QStyle::PM_CheckBoxLabelSpacing, nullptr, &button);
    // Indicator, gap and caption stand side by side, so their widths add up, while the height is
    // that of the taller part. An indicator of 13 by 13, a gap of 6 and a caption 80 wide and 16
    // high need 99 by 16.
    return {style->pixelMetric(width, nullptr, &button) + spacing + text,
            std::max(style->pixelMetric(height, nullptr, &button), button.fontMetrics().height())};
}

// Check boxes and option buttons are measured apart because a style may give their indicators
// different sizes. findChildren searches the whole tree, so controls inside frames are covered
// too.
TEST_F(MainWindowLook, CheckBoxesAndOptionButtonsHoldTheirMarkAndCaption) {
    Start();
    window->show();
    for (QCheckBox* box : window->findChildren<QCheckBox*>()) {
        const QSize needed = NeededSize(*box, QStyle::PM_IndicatorWidth, QStyle::PM_IndicatorHeight);
        EXPECT_GE(box->width(), needed.width()) << box->objectName().toStdString();
        EXPECT_GE(box->height(), needed.height()) << box->objectName().toStdString();
    }
    for (QRadioButton* option : window->findChildren<QRadioButton*>()) {
        const QSize needed =
            NeededSize(*option, QStyle::PM_ExclusiveIndicatorWidth, QStyle::PM_ExclusiveIndicatorHeight);
        EXPECT_GE(option->width(), needed.width()) << option->objectName().toStdString();
        EXPECT_GE(option->height(), needed.height()) << option->objectName().toStdString();
    }
}

// Labels have to be as high as the font's ascent, so one may be shorter than a full line by the
// descent. Push buttons need 8 pixels beyond their caption's width.
TEST_F(MainWindowLook, LabelsAndButtonsHoldTheirCaptions) {
    Start();
    window->show();
    for (QLabel* label : window->findChildren<QLabel*>()) {
        EXPECT_GE(label->width(), label->fontMetrics().horizontalAdvance(label->text()))
            << label->objectName().toStdString();
        EXPECT_GE(label->height(), label->fontMetrics().ascent()) << label->objectName().toStdString();
    }
    for (QPushButton* button : window->findChildren<QPushButton*>())
        EXPECT_GE(button->width(), button->fontMetrics().horizontalAdvance(button->text()) + 8)
            << button->objectName().toStdString();
}

}  // namespace
}  // namespace qv

namespace qv {
namespace {

TEST_F(MainWindowLook, TabStopsFollowTheDesignedOrder) {
    Start();
    const std::vector<QString> designed = {
        "btnCompute", "btnExit",     "btnClr",    "chkDoSort",  "btnIgnore",  "oldSysFiles", "btnAddOld",
        "btnAddNew",  "newSysFiles", "btnRptWrite", "btnGetRName", "rFileName", "chkModDec", "btnExport",
        "btnGetXName", "xFileName",  "cbxFileFmt", "btnSrcEngU", "btnTgtEngU", "chkModDecX", "txtExpDec",
        "txtHDec",    "txtVDec",     "btnHeader", "btnSaveAll", "chkIncCtrl"};
    // The designed controls in the order the focus chain meets them, from the first.
    std::vector<QString> chain;
    // The focus chain is a ring, so the walk can begin at btnCompute, where the designed order
    // does.
    QWidget* first = Child<QWidget>("btnCompute");
    QWidget* widget = first;
    // The body runs before the condition, since widget equals first at the start. The walk ends
    // when the ring closes or all 26 names are found; a missing control thus gives a shorter chain
    // and a mismatch, not an endless loop.
    do {
        // Frames and other widgets in the ring are passed over, so they may sit between two
        // designed controls.
        if (std::find(designed.begin(), designed.end(), widget->objectName()) != designed.end())
            chain.push_back(widget->objectName());
        widget = widget->nextInFocusChain();
    } while (widget != first && chain.size() < designed.size());
    EXPECT_EQ(chain, designed);
}

}  // namespace
}  // namespace qv
