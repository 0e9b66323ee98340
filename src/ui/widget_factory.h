// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: the Quorvel developers

#pragma once

#include <QString>

class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QWidget;

namespace qv::ui {

// Controls made with their object name, text, tool tip and designed place in
// twips, as the window tables give them.
QLabel* MakeLabel(QWidget* parent, const char* name, const QString& text, int left, int top, int width, int height);
QPushButton* MakeButton(QWidget* parent, const char* name, const QString& caption, const QString& toolTip, int left,
                        int top, int width, int height);
QRadioButton* MakeOption(QWidget* parent, const char* name, const QString& caption, int left, int top, int width,
                         int height);
QCheckBox* MakeCheckBox(QWidget* parent, const char* name, const QString& caption, const QString& toolTip, int left,
                        int top, int width, int height);
QLineEdit* MakeTextBox(QWidget* parent, const char* name, const QString& text, int left, int top, int width,
                       int height);
QComboBox* MakeList(QWidget* parent, const char* name, const QString& toolTip, int left, int top, int width,
                    int height);

// A frame with a caption in bold at 9.75 pt; what is placed in it keeps the
// window's font.
QGroupBox* MakeCaptionedFrame(QWidget* parent, const char* name, const QString& caption, int left, int top, int width,
                              int height);

// A frame without border or caption that groups controls (option buttons).
QWidget* MakeBareFrame(QWidget* parent, const char* name, int left, int top, int width, int height);

// A fixed-size dialog window without minimise and maximise buttons: its
// object name, caption and client size in twips.
void MakeFixedDialog(QWidget* window, const char* name, const QString& caption, int width, int height);

// Gives the widgets inside a captioned frame the window's font rather than the caption's.
void UseWindowFont(QGroupBox* frame);

// Makes the program's window font, Liberation Sans at the size the designed
// captions fit, the application's font.
void UseProgramFont();

// The bold face of the window's font at a size in points.
void MakeBold(QWidget* widget, double points);

}  // namespace qv::ui
