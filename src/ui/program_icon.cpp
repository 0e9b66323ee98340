// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: the Quorvel developers

#include "ui/program_icon.h"

#include "ui/resources.h"

namespace qv::ui {

QIcon ProgramIcon() {
    UseProgramResources();
    QIcon icon;
    for (int size : {16, 32, 48, 128}) icon.addFile(QString(":/quorvel/quorvel-%1.png").arg(size), QSize(size, size));
    return icon;
}

}  // namespace qv::ui
