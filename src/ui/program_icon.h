// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: the Quorvel developers

#pragma once

#include <QIcon>

namespace qv::ui {

// The program's icon, two survey grids joined by a transformation, in 16,
// 32, 48 and 128 pixels.
QIcon ProgramIcon();

}  // namespace qv::ui
