#include "core/huge_pages.h"

#include <cstdint>
#include <system_error>
#include <sys/mman.h>

namespace qv {

namespace {

constexpr std::uintptr_t HugePage = 2 * 1024 * 1024;

// The whole huge pages inside the block, as [first, end); empty when there are none.
struct PageRange {
    std::uintptr_t first;
    std::uintptr_t end;
};

PageRange WholeHugePages(void* block, std::size_t bytes) {
    const std::uintptr_t start = reinterpret_cast<std::uintptr_t>(block);
    const std::uintptr_t first = (start + HugePage - 1) & ~(HugePage - 1);
    const std::uintptr_t end = (start + bytes) & ~(HugePage - 1);
    return {first, end > first ? end : first};
}

}  // namespace

void AdviseHugePages(void* block, std::size_t bytes) {
    const PageRange pages = WholeHugePages(block, bytes);
    if (pages.end == pages.first) return;
    ::madvise(reinterpret_cast<void*>(pages.first), pages.end - pages.first, MADV_HUGEPAGE);  // only advice: failure changes nothing
}

BackgroundPrefault::BackgroundPrefault(void* block, std::size_t bytes) {
    AdviseHugePages(block, bytes);
    const PageRange pages = WholeHugePages(block, bytes);
    if (pages.end - pages.first < 4 * HugePage) return;
    try {
        helper_ = std::thread([pages] {
            // Populating never changes what the writer has already written.
            // Page by page, since populating holds the process's memory map:
            // another thread that maps memory (a new thread, a large
            // allocation) waits only for one page, not for the whole block.
            for (std::uintptr_t page = pages.first; page < pages.end; page += HugePage)
                ::madvise(reinterpret_cast<void*>(page), HugePage, MADV_POPULATE_WRITE);
        });
    } catch (const std::system_error&) {
        // No thread to spare: the writer meets the pages itself.
    }
}

BackgroundPrefault::~BackgroundPrefault() {
    if (helper_.joinable()) helper_.join();
}

}  // namespace qv
