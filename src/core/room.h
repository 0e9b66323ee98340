// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: the Quorvel developers

#pragma once

#include <cstddef>
#include <cstdlib>
#include <memory>
#include <new>
#include <string>

namespace qv {

// Room for the large blocks that a job fills once (point lists, the merge's
// keys and index, report and export texts). Every such block goes through
// the functions and types here, which decide how its memory is made ready:
// blocks of several megabytes are backed by huge pages where the system
// offers them, so that a million-point block costs a few hundred page faults
// instead of a hundred thousand. Smaller blocks, and systems without the
// feature, are left as they are; nothing changes but the speed.

// Asks for huge pages for the whole huge pages inside a block not touched yet
// (per system: core/posix/huge_pages.cpp, core/windows/huge_pages.cpp).
void AdviseHugePages(void* block, std::size_t bytes);

// Makes room for at least moreBytes beyond the text's end in one step, so
// that the text is not moved while it grows to that size.
void ReserveRoom(std::string& text, std::size_t moreBytes);

// The allocator of large vectors: each new block is advised before the
// vector moves its elements into it.
template <typename T>
struct RoomAllocator {
    using value_type = T;

    RoomAllocator() = default;
    template <typename U>
    RoomAllocator(const RoomAllocator<U>&) noexcept {}

    T* allocate(std::size_t n) {
        T* block = std::allocator<T>().allocate(n);
        AdviseHugePages(block, n * sizeof(T));
        return block;
    }
    void deallocate(T* block, std::size_t n) noexcept { std::allocator<T>().deallocate(block, n); }

    friend bool operator==(const RoomAllocator&, const RoomAllocator&) noexcept { return true; }
};

// n zeroed elements of a trivial type, for tables whose probes land anywhere.
// Fresh memory from the system comes zeroed, so the pages cost nothing until
// used, and then only the pages used.
template <typename T>
class ZeroedArray {
public:
    explicit ZeroedArray(std::size_t n) : items_(static_cast<T*>(std::calloc(n, sizeof(T)))), size_(n) {
        if (!items_) throw std::bad_alloc();
        AdviseHugePages(items_.get(), n * sizeof(T));
    }

    std::size_t size() const { return size_; }
    T& operator[](std::size_t i) { return items_.get()[i]; }
    const T& operator[](std::size_t i) const { return items_.get()[i]; }
    const T* data() const { return items_.get(); }

private:
    struct Free {
        void operator()(T* items) const { std::free(items); }
    };
    std::unique_ptr<T, Free> items_;
    std::size_t size_;
};

}  // namespace qv
