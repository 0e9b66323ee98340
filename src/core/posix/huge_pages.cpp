// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: the Quorvel developers

#include "core/room.h"

#include <cstdint>
#include <sys/mman.h>

namespace qv {

namespace {

constexpr std::uintptr_t HugePage = 2 * 1024 * 1024;

}  // namespace

void AdviseHugePages(void* block, std::size_t bytes) {
    const std::uintptr_t start = reinterpret_cast<std::uintptr_t>(block);
    const std::uintptr_t first = (start + HugePage - 1) & ~(HugePage - 1);
    const std::uintptr_t end = (start + bytes) & ~(HugePage - 1);
    if (end <= first) return;
    ::madvise(reinterpret_cast<void*>(first), end - first, MADV_HUGEPAGE);  // only advice: failure changes nothing
}

}  // namespace qv
