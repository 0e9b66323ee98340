/*
 * Looks up record indexes by point number in an open-addressing hash table. Slots hold only
 * indexes, and the numbers are read from the list, so a record's number must not change once
 * added. Slot value 0 means empty, so record 0 cannot be indexed.
 */
#include "input/point_number_index.h"

#include "core/text.h"

namespace qv {

PointNumberIndex::PointNumberIndex(const PointList& list, bool ignoreCase)
    : list_(list), ignoreCase_(ignoreCase), slots_(64, 0) {}

// Numbers that Same holds equal must hash alike, hence the folding here.
std::size_t PointNumberIndex::Hash(std::string_view pointNumber) const {
    std::uint64_t hash = 14695981039346656037ull;  // FNV-1a
    for (char c : pointNumber) {
        const unsigned char byte = static_cast<unsigned char>(c);
        hash = (hash ^ (ignoreCase_ ? FoldCase(byte) : byte)) * 1099511628211ull;
    }
    // The mask keeps only low bits, so higher ones are mixed in.
    return static_cast<std::size_t>(hash ^ (hash >> 29));
}

bool PointNumberIndex::Same(std::string_view a, std::string_view b) const {
    return ignoreCase_ ? EqualsIgnoreCase(a, b) : a == b;
}

int PointNumberIndex::Find(std::string_view pointNumber) const {
    const std::size_t mask = slots_.size() - 1;
    for (std::size_t slot = Hash(pointNumber) & mask;; slot = (slot + 1) & mask) {
        const int index = slots_[slot];
        if (index == 0) return 0;
        if (Same(list_[index].PointNumber, pointNumber)) return index;
    }
}

void PointNumberIndex::Add(int index) {
    // At least half the slots stay empty, so that Find's probing ends: with 64 slots the 33rd Add
    // doubles them.
    if ((used_ + 1) * 2 > slots_.size()) Grow();
    Place(index);
}

void PointNumberIndex::Place(int index) {
    const std::size_t mask = slots_.size() - 1;
    std::size_t slot = Hash(list_[index].PointNumber) & mask;
    while (slots_[slot] != 0) slot = (slot + 1) & mask;
    slots_[slot] = index;
    ++used_;
}

void PointNumberIndex::Grow() {
    std::vector<std::int32_t> old(slots_.size() * 2, 0);
    old.swap(slots_);
    used_ = 0;
    for (int index : old)
        if (index != 0) Place(index);
}

}  // namespace qv
