// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: the Quorvel developers

#pragma once

#include <compare>
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "core/file_format.h"
#include "core/point_list.h"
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

// What the merge of one pass needs of the program state and of the load,
// copied when the pass starts so that the merge reads nothing the program
// may change meanwhile.
struct MergeSettings {
    std::vector<std::string> DiscardPrefixes;
    double UnitFactor = 1.0;  // from the file's units to the system's
    bool SortByPN = true;
    qv::InputFormat InputFormat = qv::InputFormat::Unrecognized;  // of the file read
    // New points to make room for at once, so that the new points are not
    // moved while they grow; room never filled is never touched and is given
    // back when the pass ends.
    std::size_t ExpectedPoints = 0;
};

// What one pass adds to a system's list, built apart from the list so that
// the list stays as it was until the addition is taken into it in one step
// (AddToList). A pass that only appends copies none of the list's points.
struct ListAddition {
    int BaseCount = 0;  // the points of the list when the pass began
    // The points new to the list as Records[1..], which become records
    // BaseCount+1.. of the list; while the list holds no point, the whole new
    // list with its header.
    PointList Points;
    // Copies of points of the list that took readings in the pass, with their
    // record indexes, in the order first reached.
    std::vector<int> ChangedIndexes;
    PointRecords ChangedPoints;
    // Records of the list (0 for its header) whose link changes, with their new Next.
    std::vector<std::pair<int, int>> Links;

    int NewPoints() const { return Points.Count(); }
};

// Takes the addition into the list it was built for, which must not have
// changed meanwhile.
void AddToList(PointList& list, ListAddition addition);

// Merges readings into what they add to a list, with the results of the
// plain walk: in input order a search through the records, in point-number
// order a walk along the chain that places a new point after every point
// whose key is equal or smaller. That walk keeps the chain sorted by key and,
// among equal keys, by creation, so the merge finds points through hash
// indexes and links the chain once, by sorting, when the pass is finished.
// The list must have been built in the same order mode from its first point on.
//
// The mean of a point's readings is formed once, when the pass is finished,
// over all of its readings in order, so that a point read many times costs
// the same per reading.
class PointMerger {
public:
    // Merges into an addition to list, which is only read and must stay
    // as it is while the merger lives.
    PointMerger(const PointList& list, MergeSettings settings);
    PointMerger(const PointMerger&) = delete;
    PointMerger& operator=(const PointMerger&) = delete;

    // The number a reading is stored under: without the first prefix to
    // discard that it begins with, and without leading zeros.
    std::string StoredNumber(const Reading& reading) const;

    // Readies the indexes for a number that is merged a little later.
    void Prefetch(std::string_view storedNumber) const;

    // Stores the reading as a new shot of its point (creating the point when
    // needed); false when the reading is not a valid point: it has no number,
    // or neither a position nor an elevation in the system's units.
    // storedNumber is StoredNumber(reading).
    bool MergeReading(const Reading& reading, std::string storedNumber);
    bool MergeReading(const Reading& reading) { return MergeReading(reading, StoredNumber(reading)); }

    // The points of the list and the addition together.
    int Count() const { return baseCount_ + newPoints_.Count(); }

    // The header record, for the header comment, while neither the list nor
    // the addition holds a point; null otherwise.
    PointRecord* EmptyListHeader();

    // Links the chain of a list kept in point-number order and forms the
    // means of the points read more than once; called once the pass's
    // readings are merged.
    void Finish();

    // The addition, complete after Finish, without large room beyond its
    // points; the merger is left spent.
    ListAddition TakeAddition();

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

    // Record indexes count through the list's records and on into the new
    // points. A point of the list is copied into the addition when a reading
    // first reaches it, and the copy is written from then on.
    bool InList(int index) const { return baseCount_ > 0 && index <= baseCount_; }
    PointRecord& Writable(int index) { return InList(index) ? CopyOfListPoint(index) : newPoints_[index - baseCount_]; }
    PointRecord& CopyOfListPoint(int index);
    void Link(int index, int next);

    int Find(std::string_view pointNumber) const;
    int AddPoint(const Reading& reading, std::string pointNumber);
    void AddShot(int index, PointRecord& point, const Reading& reading, const Shot& shot);
    void FormPendingMeans();

    MergeSettings settings_;
    const PointList& list_;
    int baseCount_;
    ListAddition addition_;
    PointList& newPoints_ = addition_.Points;
    std::vector<int> changedSlot_;  // by record of the list: 1 + the place of its copy, 0 while not copied
    // The numbers of the list's points and of the new points (by their indexes
    // in newPoints_): exact in input order, letter case ignored in point-number order.
    PointNumberIndex listNumbers_;
    PointNumberIndex newNumbers_;
    std::vector<std::pair<SortKey, int>, RoomAllocator<std::pair<SortKey, int>>> keys_;  // point-number order
    std::vector<bool> meanPending_;  // by record index: a second reading came in this pass
    std::vector<int> pendingMeans_;  // the records so marked, in the order marked
    bool added_ = false;
    bool multiShot_ = false;
};

}  // namespace qv
