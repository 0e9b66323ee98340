#pragma once

#include <cstddef>
#include <thread>

namespace qv {

// Asks the system to back a large block that has not been touched yet with
// huge pages: a million-point list or file then costs a few hundred page
// faults instead of a hundred thousand. Blocks under a few megabytes, and
// systems without the feature, are left as they are.
void AdviseHugePages(void* block, std::size_t bytes);

// Has another thread back a large untouched block with memory (on huge pages)
// while this one goes on filling it from its start: the system clears each
// page before its first use, which is the main cost of a large new block, and
// the helper keeps ahead of the writer. Waits for the helper when destroyed,
// so the block must outlive the object. Small blocks are left alone, and
// where the system cannot do it nothing changes but the speed.
class BackgroundPrefault {
public:
    BackgroundPrefault(void* block, std::size_t bytes);
    ~BackgroundPrefault();
    BackgroundPrefault(const BackgroundPrefault&) = delete;
    BackgroundPrefault& operator=(const BackgroundPrefault&) = delete;

private:
    std::thread helper_;
};

}  // namespace qv
