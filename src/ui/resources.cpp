// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: the Quorvel developers

#include "ui/resources.h"

#include <QtGlobal>

// Outside any namespace: the resources of a static library are registered
// by a function of the global namespace.
static void RegisterProgramResources() { Q_INIT_RESOURCE(quorvel); }

namespace qv::ui {

void UseProgramResources() {
    static const bool registered = (RegisterProgramResources(), true);
    (void)registered;
}

}  // namespace qv::ui
