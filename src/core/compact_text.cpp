// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: the Quorvel developers

#include "core/compact_text.h"

#include <algorithm>
#include <bit>
#include <cstring>
#include <ostream>

namespace qv {

std::size_t CompactText::HeapSize() const noexcept {
    std::size_t size = 0;
    // The lowest byte is stored first, so the loop starts at the highest: a size of 300 is held as
    // 44, 1 and five zeros, and reads back as 1 * 256 + 44.
    for (int i = 6; i >= 0; --i) size = size << 8 | heap_.size[i];
    return size;
}

void CompactText::SetHeapSize(std::size_t size) noexcept {
    for (int i = 0; i < 7; ++i, size >>= 8) heap_.size[i] = static_cast<unsigned char>(size);
}

// The room is not stored anywhere: append works it out again from the size, so each heap block
// must be allocated with exactly this result. Sizes up to 32 give 32, and 33 gives 64.
std::size_t CompactText::RoomFor(std::size_t size) noexcept {
    return std::bit_ceil(std::max<std::size_t>(size, 32));
}

CompactText::CompactText(CompactText&& other) noexcept {
    std::memcpy(bytes_, other.bytes_, sizeof bytes_);
    // The heap address was copied as plain bytes, so other must become an empty inline text, or
    // both destructors would delete the same block.
    other.Tag() = 0;
}

CompactText& CompactText::operator=(const CompactText& other) {
    return this == &other ? *this : Assign(other.view());
}

CompactText& CompactText::operator=(CompactText&& other) noexcept {
    if (this != &other) {
        Release();
        std::memcpy(bytes_, other.bytes_, sizeof bytes_);
        other.Tag() = 0;
    }
    return *this;
}

void CompactText::Release() noexcept {
    if (OnHeap()) delete[] heap_.data;
    Tag() = 0;
}

void CompactText::clear() noexcept {
    Release();
}

CompactText& CompactText::Assign(std::string_view text) {
    if (text.size() <= InlineCapacity) {
        // Copied through a buffer: the text may lie in this object's own heap bytes.
        char copy[InlineCapacity];
        std::memcpy(copy, text.data(), text.size());
        Release();
        std::memcpy(bytes_, copy, text.size());
        Tag() = static_cast<unsigned char>(text.size());
        return *this;
    }
    // The new block is filled before the old one is released, because text may point into the old
    // one; if new throws, the object still holds its former text.
    char* data = new char[RoomFor(text.size())];
    std::memcpy(data, text.data(), text.size());
    Release();
    heap_.data = data;
    SetHeapSize(text.size());
    heap_.tag = HeapTag;
    return *this;
}

CompactText& CompactText::append(std::string_view text) {
    const std::size_t old = size();
    const std::size_t total = old + text.size();
    // A heap text is always longer than 15 bytes, so a total this small means that the text is
    // inline and bytes_ can be extended directly.
    if (total <= InlineCapacity) {
        std::memmove(bytes_ + old, text.data(), text.size());
        Tag() = static_cast<unsigned char>(total);
        return *this;
    }
    // Grows in place while the block has room: 40 bytes lie in a block of 64, so 24 more fit and a
    // 25th moves the text to a block of 128.
    if (OnHeap() && RoomFor(old) >= total) {
        std::memmove(heap_.data + old, text.data(), text.size());
        SetHeapSize(total);
        return *this;
    }
    char* data = new char[RoomFor(total)];
    std::memcpy(data, this->data(), old);
    std::memcpy(data + old, text.data(), text.size());
    Release();
    heap_.data = data;
    SetHeapSize(total);
    heap_.tag = HeapTag;
    return *this;
}

std::ostream& operator<<(std::ostream& out, const CompactText& text) {
    return out << text.view();
}

}  // namespace qv
