// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: the Quorvel developers

#pragma once

class QPlainTextEdit;
class QWidget;

namespace qv::ui {

// The windows are designed in twips for a narrower font than the program's:
// these make a caption or a text show whole where its designed box is too small.

// Makes a label, check box or option button as wide as its caption needs (a
// wrapping label as high as its lines need); never smaller than designed.
void GrowToText(QWidget* widget);

// Makes the font of a text box smaller, a quarter point at a time, until its
// widest line fits the box without wrapping.
void ShrinkToWidth(QPlainTextEdit* box);

}  // namespace qv::ui
