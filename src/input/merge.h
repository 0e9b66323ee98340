#pragma once

#include <compare>
#include <cstdint>
#include <map>
#include <string>
#include <unordered_map>

#include "core/app_state.h"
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
SortKey PointSortKey(const std::string& pointNumber);

// Merges readings into WorkingPoints. The list's chain and the results are
// those of a walk along the chain from its head (point-number order) or a
// search through the records (input order); an index built once per pass
// finds the point, or the place of a new one, without that walk.
class PointMerger {
public:
    explicit PointMerger(AppState& state);

    // Stores the reading as a new shot of its point (creating the point when
    // needed); false when the reading is not a valid point.
    bool MergeReading(const Reading& reading);

private:
    // The point numbered pointNumber, or 0 with the record after which a new point goes.
    int FindSorted(const std::string& pointNumber, const SortKey& key, int& placeAfter) const;
    int FindInInputOrder(const std::string& pointNumber, int& placeAfter) const;
    int AddPoint(const Reading& reading, std::string pointNumber, int placeAfter);
    void AddShot(PointRecord& point, const Reading& reading) const;

    // The first and last record of a run of equal keys; the run is contiguous in the chain.
    struct KeyRun {
        int First;
        int Last;
    };

    AppState& state_;
    PointList& list_;
    std::map<SortKey, KeyRun> byKey_;
    std::unordered_map<std::string, int> byNumber_;
};

}  // namespace qv
