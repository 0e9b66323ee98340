#pragma once

#include <cstddef>

namespace qv {

// Asks the system to back a large block that has not been touched yet with
// huge pages: a million-point list or file then costs a few hundred page
// faults instead of a hundred thousand. Blocks under a few megabytes, and
// systems without the feature, are left as they are.
void AdviseHugePages(void* block, std::size_t bytes);

}  // namespace qv
