// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: the Quorvel developers

#pragma once

namespace qv::ui {

// Makes the files compiled into the program (icon, help pages, projection
// list) readable under ":/quorvel/". Called by each reader of them; the
// first call registers them.
void UseProgramResources();

}  // namespace qv::ui
