// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: the Quorvel developers

#pragma once

#include <QWidget>

namespace qv::ui {

// Window positions are designed in twips: 15 twips make one pixel at 96 dpi.
// Higher resolutions are left to Qt's scaling.
constexpr int Px(int twips) {
    return (twips + 7) / 15;
}

// Places the widget at a designed position and size, in twips, inside its parent.
inline void PlaceTwips(QWidget* widget, int left, int top, int width, int height) {
    widget->setGeometry(Px(left), Px(top), Px(width), Px(height));
}

}  // namespace qv::ui
