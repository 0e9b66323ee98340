#pragma once

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <initializer_list>
#include <memory>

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
    ShotSlots& operator=(const ShotSlots& other) {
        if (this != &other) Assign(other.begin(), other.size());
        return *this;
    }
    ShotSlots& operator=(ShotSlots&& other) noexcept {
        if (this != &other) Take(other);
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

    double* data() { return heap_ ? heap_.get() : inline_; }
    const double* data() const { return heap_ ? heap_.get() : inline_; }

    void Reserve(size_type n) {
        if (n <= capacity_) return;
        const size_type capacity = std::max<size_type>(n, 2 * capacity_);
        auto heap = std::make_unique<double[]>(capacity);
        std::copy(begin(), end(), heap.get());
        heap_ = std::move(heap);
        capacity_ = static_cast<std::uint32_t>(capacity);
    }
    void Assign(const double* values, size_type n) {
        Reserve(n);
        std::copy(values, values + n, data());
        size_ = static_cast<std::uint32_t>(n);
    }
    void Take(ShotSlots& other) {
        if (other.heap_) {
            heap_ = std::move(other.heap_);
            capacity_ = other.capacity_;
            size_ = other.size_;
        } else {
            heap_.reset();
            capacity_ = InlineSlots;
            Assign(other.inline_, other.size_);
        }
        other.capacity_ = InlineSlots;
        other.size_ = 0;
    }

    std::unique_ptr<double[]> heap_;
    std::uint32_t size_ = 1;
    std::uint32_t capacity_ = InlineSlots;
    double inline_[InlineSlots] = {0.0, 0.0};
};

}  // namespace qv
