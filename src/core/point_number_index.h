#pragma once

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <memory>
#include <string_view>

#include "core/point_list.h"

namespace qv {

// Finds the record of a point number in a list through an open-addressing
// hash table of record indexes; the point numbers themselves stay in the list.
// Numbers compare exactly, or with letter case ignored.
class PointNumberIndex {
public:
    // Room for expectedCount numbers is made at once.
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

    // n free slots from calloc, a large table on huge pages (its probes land
    // anywhere). Fresh memory from the system comes zeroed, so the table's
    // pages cost nothing until used, and then on the thread that uses them.
    class SlotTable {
    public:
        explicit SlotTable(std::size_t n);
        std::size_t size() const { return size_; }
        Slot& operator[](std::size_t i) { return slots_.get()[i]; }
        const Slot& operator[](std::size_t i) const { return slots_.get()[i]; }
        void swap(SlotTable& other) noexcept;

    private:
        struct Free {
            void operator()(Slot* slots) const { std::free(slots); }
        };
        std::unique_ptr<Slot, Free> slots_;
        std::size_t size_;
    };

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
