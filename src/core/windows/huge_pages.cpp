// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: the Quorvel developers

#include "core/room.h"

namespace qv {

// Windows gives large pages only to a process holding the "lock pages in
// memory" right, and only through VirtualAlloc: blocks stay as they are.
void AdviseHugePages(void*, std::size_t) {}

}  // namespace qv
