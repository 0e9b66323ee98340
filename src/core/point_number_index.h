// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: the Quorvel developers

#pragma once

#include <cstddef>
#include <cstdint>
#include <string_view>

#include "core/point_list.h"
#include "core/room.h"

namespace qv {

// Finds the record of a point number in a list through an open-addressing
// hash table of record indexes; the point numbers themselves stay in the list.
// Numbers compare exactly, or with letter case ignored.
class PointNumberIndex {
public:
    // The table starts with room for expectedCount numbers and doubles as it fills.
    PointNumberIndex(const PointList& list, bool ignoreCase, std::size_t expectedCount);

    // The first record added with this number, 0 when there is none.
    int Find(std::string_view pointNumber) const;

    // Starts loading the part of the table where Find will look for the
    // number, so that a Find a little later does not wait for memory.
    void Prefetch(std::string_view pointNumber) const;

    // Adds a record whose number is not indexed yet.
    void Add(int index);

private:
    // A record index with the hash of its number, so that probes rarely touch the list.
    struct Slot {
        std::uint32_t Hash = 0;
        std::int32_t Index = 0;  // 0 marks a free slot
    };

    using SlotTable = ZeroedArray<Slot>;

    std::uint32_t Hash(std::string_view pointNumber) const;
    bool Same(std::string_view a, std::string_view b) const;
    void Place(Slot slot);
    void Grow();

    const PointList& list_;
    bool ignoreCase_;
    SlotTable slots_;
    std::size_t used_ = 0;
};

}  // namespace qv
