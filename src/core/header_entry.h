// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: the Quorvel developers

#pragma once

#include "core/options.h"
#include "core/settings.h"

namespace qv {

// Stores the texts entered in the header dialog in the state, each without
// its leading and trailing blanks, so that an item of blanks stores nothing.
void StoreHeaderValues(Options& options, const HeaderValues& values);

}  // namespace qv
