// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: the Quorvel developers

#pragma once

#include <cstddef>
#include <cstdint>
#include <iosfwd>
#include <string>
#include <string_view>

namespace qv {

// A text of bytes in 16 bytes: up to 15 bytes are kept inside the object,
// longer texts on the heap. A point's number, description, feature and raw
// text are mostly short or empty, so a list of a million points holds them
// without an allocation each and in half the room of std::string.
class CompactText {
public:
    CompactText() noexcept { Tag() = 0; }
    CompactText(std::string_view text) { Tag() = 0; Assign(text); }
    CompactText(const char* text) : CompactText(std::string_view(text)) {}
    CompactText(const std::string& text) : CompactText(std::string_view(text)) {}
    CompactText(const CompactText& other) : CompactText(other.view()) {}
    CompactText(CompactText&& other) noexcept;
    ~CompactText() { Release(); }

    CompactText& operator=(const CompactText& other);
    CompactText& operator=(CompactText&& other) noexcept;
    CompactText& operator=(std::string_view text) { return Assign(text); }
    CompactText& operator=(const char* text) { return Assign(text); }
    CompactText& operator=(const std::string& text) { return Assign(text); }

    std::size_t size() const noexcept { return OnHeap() ? HeapSize() : Tag(); }
    bool empty() const noexcept { return size() == 0; }
    const char* data() const noexcept { return OnHeap() ? heap_.data : bytes_; }
    std::string_view view() const noexcept { return {data(), size()}; }
    operator std::string_view() const noexcept { return view(); }
    std::string str() const { return std::string(view()); }

    void clear() noexcept;
    CompactText& append(std::string_view text);
    void push_back(char c) { append(std::string_view(&c, 1)); }

    friend bool operator==(const CompactText& a, const CompactText& b) noexcept { return a.view() == b.view(); }
    friend bool operator==(const CompactText& a, std::string_view b) noexcept { return a.view() == b; }
    friend bool operator==(const CompactText& a, const std::string& b) noexcept { return a.view() == b; }
    friend bool operator==(const CompactText& a, const char* b) noexcept { return a.view() == b; }
    friend std::ostream& operator<<(std::ostream& out, const CompactText& text);

private:
    static constexpr std::size_t InlineCapacity = 15;
    static constexpr unsigned char HeapTag = 0x80;

    // Heap form: the bytes' address, then the size in the next seven bytes
    // (the last byte of the object is the tag). The room is the size rounded
    // up to a power of two, so appending one line at a time stays linear.
    struct Heap {
        char* data;
        unsigned char size[7];
        unsigned char tag;
    };

    unsigned char& Tag() noexcept { return reinterpret_cast<unsigned char&>(bytes_[InlineCapacity]); }
    unsigned char Tag() const noexcept { return static_cast<unsigned char>(bytes_[InlineCapacity]); }
    bool OnHeap() const noexcept { return Tag() == HeapTag; }
    std::size_t HeapSize() const noexcept;
    void SetHeapSize(std::size_t size) noexcept;
    static std::size_t RoomFor(std::size_t size) noexcept;

    CompactText& Assign(std::string_view text);
    void Release() noexcept;

    union {
        char bytes_[16];  // inline form: the text, and its size in the last byte
        Heap heap_;
    };
};

static_assert(sizeof(CompactText) == 16);

}  // namespace qv
