// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: the Quorvel developers

#include "input/merge.h"

#include <algorithm>
#include <cmath>
#include <iterator>
#include <new>

#include "core/text.h"
#include "input/prefixes.h"

namespace qv {

SortKey PointSortKey(std::string_view pointNumber) {
    constexpr std::size_t width = 9;
    unsigned char padded[width];
    const std::size_t n = std::min(pointNumber.size(), width);
    std::fill(padded, padded + width - n, '0');
    for (std::size_t i = 0; i < n; ++i)
        padded[width - n + i] = FoldCase(static_cast<unsigned char>(pointNumber[pointNumber.size() - n + i]));
    SortKey key;
    for (std::size_t i = 0; i < width - 1; ++i) key.High = key.High << 8 | padded[i];
    key.Low = padded[width - 1];
    return key;
}

void AddToList(PointList& list, ListAddition addition) {
    if (addition.BaseCount == 0) {
        list = std::move(addition.Points);
        return;
    }
    for (std::size_t k = 0; k < addition.ChangedIndexes.size(); ++k)
        list[addition.ChangedIndexes[k]] = std::move(addition.ChangedPoints[k]);
    for (const auto& [index, next] : addition.Links) list[index].Next = next;
    PointRecords& added = addition.Points.Records;
    list.Records.insert(list.Records.end(), std::make_move_iterator(added.begin() + 1),
                        std::make_move_iterator(added.end()));
}

// A coordinate in the system's units. A product beyond the range of a double
// counts as 0, as a number beyond that range is read as 0.
static double InSystemUnits(double factor, double value) {
    const double converted = factor * value;
    return std::isfinite(converted) ? converted : 0.0;
}

PointMerger::Shot PointMerger::ShotOf(const Reading& reading) const {
    const double factor = settings_.UnitFactor;
    return {InSystemUnits(factor, reading.X), InSystemUnits(factor, reading.Y), InSystemUnits(factor, reading.Z)};
}

// Makes room for n elements in one step, so that they are not moved while the
// vector grows to that size. Room is only a help: when the system cannot give
// it, the vector grows as it fills.
template <typename Vector>
static void MakeRoomFor(Vector& items, std::size_t n) {
    try {
        items.reserve(n);
    } catch (const std::bad_alloc&) {
    }
}

PointMerger::PointMerger(const PointList& list, MergeSettings settings)
    : settings_(std::move(settings)),
      list_(list),
      baseCount_(list.Count()),
      listNumbers_(list, settings_.SortByPN, static_cast<std::size_t>(baseCount_)),
      newNumbers_(newPoints_, settings_.SortByPN, 0),
      meanPending_(list.Records.size(), false) {
    addition_.BaseCount = baseCount_;
    MakeRoomFor(newPoints_.Records, 1 + settings_.ExpectedPoints);
    // The first record of a number wins, as the walk or the search finds it first.
    const auto indexFirst = [this](int i) {
        if (listNumbers_.Find(list_[i].PointNumber) == 0) listNumbers_.Add(i);
    };
    if (settings_.SortByPN) {
        for (int i : Walk(list_)) indexFirst(i);
        MakeRoomFor(keys_, static_cast<std::size_t>(baseCount_) + settings_.ExpectedPoints);
        for (int i = 1; i <= baseCount_; ++i) keys_.emplace_back(PointSortKey(list_[i].PointNumber), i);
    } else {
        for (int i = 1; i <= baseCount_; ++i) indexFirst(i);
    }
}

PointRecord& PointMerger::CopyOfListPoint(int index) {
    if (changedSlot_.empty()) changedSlot_.assign(list_.Records.size(), 0);
    int& slot = changedSlot_[static_cast<std::size_t>(index)];
    if (slot == 0) {
        addition_.ChangedIndexes.push_back(index);
        addition_.ChangedPoints.push_back(list_[index]);
        slot = static_cast<int>(addition_.ChangedPoints.size());
    }
    return addition_.ChangedPoints[static_cast<std::size_t>(slot - 1)];
}

// A link of the list that changes is kept apart; one of the new points is set.
void PointMerger::Link(int index, int next) {
    if (!InList(index)) {
        newPoints_[index - baseCount_].Next = next;
    } else if (list_[index].Next != next) {
        addition_.Links.emplace_back(index, next);
    }
}

int PointMerger::Find(std::string_view pointNumber) const {
    if (baseCount_ > 0)
        if (const int index = listNumbers_.Find(pointNumber)) return index;
    const int index = newNumbers_.Find(pointNumber);
    return index == 0 ? 0 : baseCount_ + index;
}

void PointMerger::Prefetch(std::string_view storedNumber) const {
    if (baseCount_ > 0) listNumbers_.Prefetch(storedNumber);
    newNumbers_.Prefetch(storedNumber);
}

PointRecord* PointMerger::EmptyListHeader() {
    return Count() == 0 ? &newPoints_[0] : nullptr;
}

int PointMerger::AddPoint(const Reading& reading, std::string pointNumber) {
    const int index = Count() + 1;
    PointRecord& point = newPoints_.Records.emplace_back();
    point.PointNumber = std::move(pointNumber);
    point.InputFormat = settings_.InputFormat;
    point.RawText = reading.RawText;
    point.Feature = reading.Feature;
    newNumbers_.Add(index - baseCount_);
    meanPending_.push_back(false);
    // In input order the new point ends the chain; in point-number order Finish links it.
    if (settings_.SortByPN) {
        keys_.emplace_back(PointSortKey(point.PointNumber), index);
    } else {
        Link(index - 1, index);
    }
    added_ = true;
    return index;
}

void PointMerger::Finish() {
    FormPendingMeans();
    if (!settings_.SortByPN || !added_) return;
    // Files are often written in point-number order already.
    if (!std::is_sorted(keys_.begin(), keys_.end())) std::sort(keys_.begin(), keys_.end());
    addition_.Links.clear();  // every link is set anew
    int previous = 0;
    for (const auto& entry : keys_) {
        Link(previous, entry.second);
        previous = entry.second;
    }
    Link(previous, 0);
    added_ = false;
}

ListAddition PointMerger::TakeAddition() {
    PointRecords& records = newPoints_.Records;
    const std::size_t size = records.size();
    if (records.capacity() - size > size / 4 + 64) records.shrink_to_fit();
    return std::move(addition_);
}

// Mean of the slots 1..n of values whose shot carries the coordinate. When
// the plain sum overflows, the shares of the mean are added instead, which
// stay within range.
template <typename Carries>
static double MeanOfShots(const ShotSlots& values, int count, Carries carries) {
    double sum = 0.0;
    for (std::size_t k = 1; k < values.size(); ++k)
        if (carries(k)) sum += values[k];
    if (std::isfinite(sum)) return sum / count;
    double mean = 0.0;
    for (std::size_t k = 1; k < values.size(); ++k)
        if (carries(k)) mean += values[k] / count;
    return mean;
}

// Slot 0 of each coordinate that a shot carries: the mean of those shots.
static void FormMeans(PointRecord& point) {
    if (point.HorizontalShotCount > 0) {
        const auto hasPosition = [&](std::size_t k) { return point.X[k] != 0.0 && point.Y[k] != 0.0; };
        point.X[0] = MeanOfShots(point.X, point.HorizontalShotCount, hasPosition);
        point.Y[0] = MeanOfShots(point.Y, point.HorizontalShotCount, hasPosition);
    }
    if (point.VerticalShotCount > 0) {
        const auto hasElevation = [&](std::size_t k) { return point.Elevation[k] != 0.0; };
        point.Elevation[0] = MeanOfShots(point.Elevation, point.VerticalShotCount, hasElevation);
    }
}

void PointMerger::FormPendingMeans() {
    for (int index : pendingMeans_) {
        FormMeans(Writable(index));
        meanPending_[static_cast<std::size_t>(index)] = false;
    }
    pendingMeans_.clear();
}

void PointMerger::AddShot(int index, PointRecord& point, const Reading& reading, const Shot& shot) {
    const std::size_t n = static_cast<std::size_t>(++point.ShotCount);
    point.X.resize(n + 1, 0.0);
    point.Y.resize(n + 1, 0.0);
    point.Elevation.resize(n + 1, 0.0);
    if (point.Description.empty()) point.Description = reading.Description;
    if (shot.Horizontal()) {
        point.X[n] = shot.X;
        point.Y[n] = shot.Y;
        ++point.HorizontalShotCount;
    }
    if (shot.Vertical()) {
        point.Elevation[n] = shot.Z;
        ++point.VerticalShotCount;
    }
    if (n == 1) {
        FormMeans(point);
    } else if (!meanPending_[static_cast<std::size_t>(index)]) {
        meanPending_[static_cast<std::size_t>(index)] = true;
        pendingMeans_.push_back(index);
    }
    if (point.HorizontalShotCount > 1 || point.VerticalShotCount > 1) multiShot_ = true;
}

std::string PointMerger::StoredNumber(const Reading& reading) const {
    std::string pointNumber = DiscardPrefix(settings_.DiscardPrefixes, reading.PointNumber);
    pointNumber.erase(0, pointNumber.find_first_not_of('0'));
    return pointNumber;
}

bool PointMerger::MergeReading(const Reading& reading, std::string pointNumber) {
    const Shot shot = ShotOf(reading);
    if (reading.PointNumber.empty() || (!shot.Horizontal() && !shot.Vertical())) return false;

    int index = Find(pointNumber);
    if (index == 0) index = AddPoint(reading, std::move(pointNumber));
    PointRecord& point = Writable(index);
    if (point.Feature.empty()) point.Feature = reading.Feature;
    AddShot(index, point, reading, shot);
    return true;
}

}  // namespace qv
