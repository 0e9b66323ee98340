// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: the Quorvel developers

#pragma once

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <initializer_list>

namespace qv {

// The values of a point's shots: slot 0 and one slot per shot. Most points
// are read once, so two slots live inside the object and only points with
// more shots take memory of their own; a list of a million points then needs
// no allocation per point for its coordinates.
class ShotSlots {
public:
    using value_type = double;
    using size_type = std::size_t;
    using iterator = double*;
    using const_iterator = const double*;

    ShotSlots() = default;  // one slot holding 0
    ShotSlots(std::initializer_list<double> values) { Assign(values.begin(), values.size()); }
    ShotSlots(const ShotSlots& other) { Assign(other.begin(), other.size()); }
    ShotSlots(ShotSlots&& other) noexcept { Take(other); }
    ~ShotSlots() { Release(); }
    ShotSlots& operator=(const ShotSlots& other) {
        if (this != &other) Assign(other.begin(), other.size());
        return *this;
    }
    ShotSlots& operator=(ShotSlots&& other) noexcept {
        if (this != &other) {
            Release();
            Take(other);
        }
        return *this;
    }
    ShotSlots& operator=(std::initializer_list<double> values) {
        Assign(values.begin(), values.size());
        return *this;
    }

    size_type size() const { return size_; }
    bool empty() const { return size_ == 0; }
    double* begin() { return data(); }
    double* end() { return data() + size_; }
    const double* begin() const { return data(); }
    const double* end() const { return data() + size_; }
    double& operator[](size_type i) { return data()[i]; }
    double operator[](size_type i) const { return data()[i]; }
    double& back() { return data()[size_ - 1]; }

    // Grows with new slots of the value, or drops slots from the end.
    void resize(size_type n, double value = 0.0) {
        Reserve(n);
        std::fill(data() + std::min<size_type>(size_, n), data() + n, value);
        size_ = static_cast<std::uint32_t>(n);
    }
    void push_back(double value) { resize(size_ + 1, value); }

    friend bool operator==(const ShotSlots& a, const ShotSlots& b) {
        return std::equal(a.begin(), a.end(), b.begin(), b.end());
    }

private:
    static constexpr std::uint32_t InlineSlots = 2;

    bool OnHeap() const { return capacity_ > InlineSlots; }
    double* data() { return OnHeap() ? heap_ : inline_; }
    const double* data() const { return OnHeap() ? heap_ : inline_; }

    void Release() {
        if (OnHeap()) delete[] heap_;
        capacity_ = InlineSlots;
        size_ = 0;
    }
    void Reserve(size_type n) {
        if (n <= capacity_) return;
        const size_type capacity = std::max<size_type>(n, 2 * capacity_);
        double* heap = new double[capacity];
        std::copy(begin(), end(), heap);
        const size_type size = size_;
        Release();
        heap_ = heap;
        capacity_ = static_cast<std::uint32_t>(capacity);
        size_ = static_cast<std::uint32_t>(size);
    }
    void Assign(const double* values, size_type n) {
        Reserve(n);
        std::copy(values, values + n, data());
        size_ = static_cast<std::uint32_t>(n);
    }
    // Moves other's slots here (this holds none) and leaves other empty.
    void Take(ShotSlots& other) {
        if (other.OnHeap()) {
            heap_ = other.heap_;
        } else {
            std::copy(other.inline_, other.inline_ + other.size_, inline_);
        }
        capacity_ = other.capacity_;
        size_ = other.size_;
        other.capacity_ = InlineSlots;
        other.size_ = 0;
    }

    // The slots lie inside the object up to InlineSlots, beyond on the heap.
    union {
        double inline_[InlineSlots] = {0.0, 0.0};
        double* heap_;
    };
    std::uint32_t size_ = 1;
    std::uint32_t capacity_ = InlineSlots;
};

static_assert(sizeof(ShotSlots) == 24);

}  // namespace qv
