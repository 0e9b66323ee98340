// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: the Quorvel developers

#include "core/room.h"

namespace qv {

void ReserveRoom(std::string& text, std::size_t moreBytes) {
    if (text.capacity() - text.size() >= moreBytes) return;
    text.reserve(text.size() + moreBytes);
    AdviseHugePages(text.data() + text.size(), text.capacity() - text.size());
}

}  // namespace qv
