// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: the Quorvel developers

#include "core/point_number_index.h"

#include <algorithm>
#include <bit>
#include <utility>

#include "core/text.h"

namespace qv {

// The size is a power of two, so that a mask can wrap the probes: 100 expected numbers give 256
// slots. The list is held by reference and must outlive the index.
PointNumberIndex::PointNumberIndex(const PointList& list, bool ignoreCase, std::size_t expectedCount)
    : list_(list), ignoreCase_(ignoreCase), slots_(std::bit_ceil(std::max<std::size_t>(64, 2 * expectedCount))) {}

std::uint32_t PointNumberIndex::Hash(std::string_view pointNumber) const {
    std::uint64_t hash = 14695981039346656037ull;  // FNV-1a
    for (char c : pointNumber) {
        const unsigned char byte = static_cast<unsigned char>(c);
        // Case is folded before hashing, since numbers that Same calls equal must hash alike.
        hash = (hash ^ (ignoreCase_ ? FoldCase(byte) : byte)) * 1099511628211ull;
    }
    return static_cast<std::uint32_t>(hash ^ (hash >> 32));
}

bool PointNumberIndex::Same(std::string_view a, std::string_view b) const {
    return ignoreCase_ ? EqualsIgnoreCase(a, b) : a == b;
}

int PointNumberIndex::Find(std::string_view pointNumber) const {
    const std::uint32_t hash = Hash(pointNumber);
    const std::size_t mask = slots_.size() - 1;
    for (std::size_t i = hash & mask;; i = (i + 1) & mask) {
        const Slot& slot = slots_[i];
        // A free slot ends the probe. This terminates because Add leaves at least half the slots
        // free, and nothing is ever removed.
        if (slot.Index == 0) return 0;
        if (slot.Hash == hash && Same(list_[slot.Index].PointNumber, pointNumber)) return slot.Index;
    }
}

void PointNumberIndex::Prefetch(std::string_view pointNumber) const {
    __builtin_prefetch(&slots_[Hash(pointNumber) & (slots_.size() - 1)]);
}

void PointNumberIndex::Add(int index) {
    // With 64 slots the 33rd number doubles the table, as 33 * 2 exceeds 64.
    if ((used_ + 1) * 2 > slots_.size()) Grow();
    // The record must already hold its number in the list, which is hashed here and compared by
    // Find.
    Place(Slot{Hash(list_[index].PointNumber), index});
}

void PointNumberIndex::Place(Slot slot) {
    const std::size_t mask = slots_.size() - 1;
    std::size_t i = slot.Hash & mask;
    while (slots_[i].Index != 0) i = (i + 1) & mask;
    slots_[i] = slot;
    ++used_;
}

void PointNumberIndex::Grow() {
    SlotTable old = std::exchange(slots_, SlotTable(slots_.size() * 2));
    // Place counts every entry again as it moves over.
    used_ = 0;
    for (std::size_t i = 0; i < old.size(); ++i)
        if (old[i].Index != 0) Place(old[i]);
}

}  // namespace qv
