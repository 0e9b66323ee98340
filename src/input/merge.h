#pragma once

#include <compare>
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "core/app_state.h"
#include "core/point_number_index.h"
#include "core/room.h"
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

// What the merge of one pass needs of the program state, copied when the
// pass starts so that the merge reads nothing the program may change meanwhile.
struct MergeSettings {
    std::vector<std::string> DiscardPrefixes;
    double UnitFactor = 1.0;
    bool SortByPN = true;
    std::uint8_t InputFormat = 0;  // the format code of the file read
};
MergeSettings MergeSettingsOf(const AppState& state);

// Merges readings into a list of its own, with the results of the plain walk:
// in input order a search through the records, in point-number order a walk
// along the chain that places a new point after every point whose key is
// equal or smaller. That walk keeps the chain sorted by key and, among equal
// keys, by creation, so the merge finds points through a hash index and
// links the chain once, by sorting, when the pass is finished. The list must
// have been built in the same order mode from its first point on.
//
// The mean of a point's readings is formed once, when the pass is finished,
// over all of its readings in order, so that a point read many times costs
// the same per reading.
class PointMerger {
public:
    // Merges into list (a copy of the system's list, or an empty one).
    PointMerger(PointList list, MergeSettings settings);
    PointMerger(const PointMerger&) = delete;
    PointMerger& operator=(const PointMerger&) = delete;

    // The number a reading is stored under: without the first prefix to
    // discard that it begins with, and without leading zeros.
    std::string StoredNumber(const Reading& reading) const;

    // Readies the index for a number that is merged a little later.
    void Prefetch(std::string_view storedNumber) const { byNumber_.Prefetch(storedNumber); }

    // Stores the reading as a new shot of its point (creating the point when
    // needed); false when the reading is not a valid point: it has no number,
    // or neither a position nor an elevation in the system's units.
    // storedNumber is StoredNumber(reading).
    bool MergeReading(const Reading& reading, std::string storedNumber);
    bool MergeReading(const Reading& reading) { return MergeReading(reading, StoredNumber(reading)); }

    // Links the chain of a list kept in point-number order and forms the
    // means of the points read more than once; called once the pass's
    // readings are merged.
    void Finish();

    // The list, for its header comment; its points are complete after Finish.
    PointList& List() { return list_; }

    // A point of the list has more than one horizontal or vertical reading
    // since a reading of this pass.
    bool MultiShot() const { return multiShot_; }

private:
    // A reading's coordinates as stored: in the system's units. The reading
    // carries a position when X and Y are not 0, an elevation when Z is not.
    struct Shot {
        double X, Y, Z;
        bool Horizontal() const { return X != 0.0 && Y != 0.0; }
        bool Vertical() const { return Z != 0.0; }
    };
    Shot ShotOf(const Reading& reading) const;

    int AddPoint(const Reading& reading, std::string pointNumber);
    void AddShot(int index, const Reading& reading, const Shot& shot);
    void FormPendingMeans();

    MergeSettings settings_;
    PointList list_;
    PointNumberIndex byNumber_;  // exact numbers in input order, letter case ignored in point-number order
    std::vector<std::pair<SortKey, int>, RoomAllocator<std::pair<SortKey, int>>> keys_;  // point-number order
    std::vector<bool> meanPending_;  // by record index: a second reading came in this pass
    std::vector<int> pendingMeans_;  // the records so marked, in the order marked
    bool added_ = false;
    bool multiShot_ = false;
};

}  // namespace qv
