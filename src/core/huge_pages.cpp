#include "core/huge_pages.h"

#include <cstdint>
#include <sys/mman.h>

namespace qv {

void AdviseHugePages(void* block, std::size_t bytes) {
    constexpr std::uintptr_t hugePage = 2 * 1024 * 1024;
    const std::uintptr_t start = reinterpret_cast<std::uintptr_t>(block);
    const std::uintptr_t first = (start + hugePage - 1) & ~(hugePage - 1);
    const std::uintptr_t end = (start + bytes) & ~(hugePage - 1);
    if (end <= first) return;
    ::madvise(reinterpret_cast<void*>(first), end - first, MADV_HUGEPAGE);  // only advice: failure changes nothing
}

}  // namespace qv
