#include "input/merge.h"

#include <algorithm>
#include <cmath>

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

MergeSettings MergeSettingsOf(const AppState& state) {
    return {state.DiscardPrefixes, state.UnitFactor, state.SortByPN, state.CurrentFormat};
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

PointMerger::PointMerger(PointList list, MergeSettings settings)
    : settings_(std::move(settings)),
      list_(std::move(list)),
      byNumber_(list_, settings_.SortByPN, static_cast<std::size_t>(list_.Count())),
      meanPending_(list_.Records.size(), false) {
    // The first record of a number wins, as the walk or the search finds it first.
    const auto indexFirst = [this](int i) {
        if (byNumber_.Find(list_[i].PointNumber) == 0) byNumber_.Add(i);
    };
    if (settings_.SortByPN) {
        for (int i : Walk(list_)) indexFirst(i);
        keys_.reserve(list_.Records.capacity());
        for (int i = 1; i <= list_.Count(); ++i) keys_.emplace_back(PointSortKey(list_[i].PointNumber), i);
    } else {
        for (int i = 1; i <= list_.Count(); ++i) indexFirst(i);
    }
}

int PointMerger::AddPoint(const Reading& reading, std::string pointNumber) {
    const int index = list_.Count() + 1;
    PointRecord& point = list_.Records.emplace_back();
    point.PointNumber = std::move(pointNumber);
    point.InputFormat = settings_.InputFormat;
    point.RawText = reading.RawText;
    point.Feature = reading.Feature;
    meanPending_.push_back(false);
    // In input order the new point ends the chain; in point-number order Finish links it.
    if (settings_.SortByPN) {
        keys_.emplace_back(PointSortKey(point.PointNumber), index);
    } else {
        list_[index - 1].Next = index;
    }
    added_ = true;
    return index;
}

void PointMerger::Finish() {
    FormPendingMeans();
    if (!settings_.SortByPN || !added_) return;
    // Files are often written in point-number order already.
    if (!std::is_sorted(keys_.begin(), keys_.end())) std::sort(keys_.begin(), keys_.end());
    int previous = 0;
    for (const auto& entry : keys_) {
        list_[previous].Next = entry.second;
        previous = entry.second;
    }
    list_[previous].Next = 0;
    added_ = false;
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
        FormMeans(list_[index]);
        meanPending_[static_cast<std::size_t>(index)] = false;
    }
    pendingMeans_.clear();
}

void PointMerger::AddShot(int index, const Reading& reading, const Shot& shot) {
    PointRecord& point = list_[index];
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

    int index = byNumber_.Find(pointNumber);
    if (index == 0) {
        index = AddPoint(reading, std::move(pointNumber));
        byNumber_.Add(index);
    }
    PointRecord& point = list_[index];
    if (point.Feature.empty()) point.Feature = reading.Feature;
    AddShot(index, reading, shot);
    return true;
}

}  // namespace qv
