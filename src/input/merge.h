#pragma once

#include <compare>
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "core/app_state.h"
#include "core/point_number_index.h"
#include "input/reading.h"

namespace qv {

// The key by which points are ordered: the last nine characters of the point
// number padded on the left with zeros, letter case folded.
// Packed into two integers, first byte highest, so that keys compare fast.
struct SortKey {
    std::uint64_t High = 0;  // characters 1 to 8
    unsigned char Low = 0;   // character 9
    auto operator<=>(const SortKey&) const = default;
};
SortKey PointSortKey(std::string_view pointNumber);

// Merges readings into WorkingPoints, with the results of the plain walk:
// in input order a search through the records, in point-number order a walk
// along the chain that places a new point after every point whose key is
// equal or smaller. That walk keeps the chain sorted by key and, among equal
// keys, by creation, so the merge finds points through a hash index and
// links the chain once, by sorting, when the pass is finished. The list must
// have been built in the same order mode from its first point on.
class PointMerger {
public:
    explicit PointMerger(AppState& state);

    // Stores the reading as a new shot of its point (creating the point when
    // needed); false when the reading is not a valid point.
    bool MergeReading(const Reading& reading);

    // Readies the index for a reading merged a little later (when no
    // prefixes are discarded, which would change the number looked up).
    void Prefetch(const Reading& reading) const;

    // Links the chain of a list kept in point-number order; called once the
    // pass's readings are merged.
    void Finish();

private:
    int AddPoint(const Reading& reading, std::string pointNumber);
    void AddShot(PointRecord& point, const Reading& reading) const;

    AppState& state_;
    PointList& list_;
    PointNumberIndex byNumber_;  // exact numbers in input order, letter case ignored in point-number order
    std::vector<std::pair<SortKey, int>> keys_;  // point-number order: every record's key, made as it is added
    bool added_ = false;
};

}  // namespace qv
