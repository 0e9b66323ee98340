// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: the Quorvel developers

#include "ui/widget_factory.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QStyle>

#include "ui/twips.h"

namespace qv::ui {

// Builds Qt widgets at designed positions given in twips and sets the fonts they share. The widget
// makers pass a new widget through one template, which names it, places it inside its parent and
// returns it with its concrete type, so the caller can go on configuring it. The parent given to
// the constructor owns the widget. The font helpers copy the application font when they run, so
// the program font has to be set before them.
template <typename Widget>
static Widget* Placed(Widget* widget, const char* name, int left, int top, int width, int height) {
    widget->setObjectName(name);
    PlaceTwips(widget, left, top, width, height);
    return widget;
}

QLabel* MakeLabel(QWidget* parent, const char* name, const QString& text, int left, int top, int width, int height) {
    auto* label = Placed(new QLabel(text, parent), name, left, top, width, height);
    label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    return label;
}

QPushButton* MakeButton(QWidget* parent, const char* name, const QString& caption, const QString& toolTip, int left,
                        int top, int width, int height) {
    auto* button = Placed(new QPushButton(caption, parent), name, left, top, width, height);
    button->setToolTip(toolTip);
    // Buttons in a QDialog are auto-default otherwise, and Enter in a text box could then press
    // one.
    button->setAutoDefault(false);
    return button;
}

QRadioButton* MakeOption(QWidget* parent, const char* name, const QString& caption, int left, int top, int width,
                         int height) {
    return Placed(new QRadioButton(caption, parent), name, left, top, width, height);
}

QCheckBox* MakeCheckBox(QWidget* parent, const char* name, const QString& caption, const QString& toolTip, int left,
                        int top, int width, int height) {
    auto* box = Placed(new QCheckBox(caption, parent), name, left, top, width, height);
    box->setToolTip(toolTip);
    // A box designed lower than the style's check mark grows downwards to hold it.
    const int mark = box->style()->pixelMetric(QStyle::PM_IndicatorHeight, nullptr, box);
    // With a designed height of 195 twips, Px gives 13 pixels; a 16-pixel mark makes the box 16
    // high, with its top and width unchanged.
    if (box->height() < mark) box->resize(box->width(), mark);
    return box;
}

QLineEdit* MakeTextBox(QWidget* parent, const char* name, const QString& text, int left, int top, int width,
                       int height) {
    return Placed(new QLineEdit(text, parent), name, left, top, width, height);
}

QComboBox* MakeList(QWidget* parent, const char* name, const QString& toolTip, int left, int top, int width,
                    int height) {
    auto* list = Placed(new QComboBox(parent), name, left, top, width, height);
    list->setToolTip(toolTip);
    return list;
}

QGroupBox* MakeCaptionedFrame(QWidget* parent, const char* name, const QString& caption, int left, int top, int width,
                              int height) {
    auto* frame = Placed(new QGroupBox(caption, parent), name, left, top, width, height);
    // Children inherit this bold font until UseWindowFont gives them the plain one.
    MakeBold(frame, 9.75);
    return frame;
}

QWidget* MakeBareFrame(QWidget* parent, const char* name, int left, int top, int width, int height) {
    return Placed(new QWidget(parent), name, left, top, width, height);
}

void MakeFixedDialog(QWidget* window, const char* name, const QString& caption, int width, int height) {
    window->setObjectName(name);
    window->setWindowTitle(caption);
    // Setting the flags hides a window that is already visible, so this belongs before the first
    // show.
    window->setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint |
                           Qt::WindowCloseButtonHint);
    window->setFixedSize(Px(width), Px(height));
}

// Call this once the frame is filled, because it reaches only the direct children that exist by
// then; deeper widgets inherit from those. A child with a font of its own, such as one passed to
// MakeBold, keeps it.
void UseWindowFont(QGroupBox* frame) {
    // The weight is set, not left to come from the bold frame.
    QFont font = QApplication::font();
    font.setBold(false);
    for (QWidget* child : frame->findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
        if (!child->testAttribute(Qt::WA_SetFont)) child->setFont(font);
}

void UseProgramFont() {
    QFont font("Liberation Sans");
    font.setPixelSize(10);
    QApplication::setFont(font);
}

void MakeBold(QWidget* widget, double points) {
    QFont font = QApplication::font();
    font.setBold(true);
    // The point size replaces a pixel size copied from the application font; 9.75 points come to
    // 13 pixels at 96 dpi.
    font.setPointSizeF(points);
    widget->setFont(font);
}

}  // namespace qv::ui
