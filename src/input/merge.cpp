#include "input/merge.h"

#include <algorithm>

#include "core/huge_pages.h"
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

PointMerger::PointMerger(AppState& state)
    : state_(state),
      list_(state.WorkingPoints),
      // The records the loader reserved tell how many points the pass may bring.
      byNumber_(state.WorkingPoints, state.SortByPN, state.WorkingPoints.Records.capacity()) {
    // The first record of a number wins, as the walk or the search finds it first.
    const auto indexFirst = [this](int i) {
        if (byNumber_.Find(list_[i].PointNumber) == 0) byNumber_.Add(i);
    };
    if (state_.SortByPN) {
        for (int i : Walk(list_)) indexFirst(i);
        keys_.reserve(state.WorkingPoints.Records.capacity());
        AdviseHugePages(keys_.data(), keys_.capacity() * sizeof(keys_[0]));
        for (int i = 1; i <= list_.Count(); ++i) keys_.emplace_back(PointSortKey(list_[i].PointNumber), i);
    } else {
        for (int i = 1; i <= list_.Count(); ++i) indexFirst(i);
    }
}

int PointMerger::AddPoint(const Reading& reading, std::string pointNumber) {
    const int index = list_.Count() + 1;
    PointRecord& point = list_.Records.emplace_back();
    point.PointNumber = std::move(pointNumber);
    point.InputFormat = state_.CurrentFormat;
    point.RawText = reading.RawText;
    point.Feature = reading.Feature;
    // In input order the new point ends the chain; in point-number order Finish links it.
    if (state_.SortByPN) {
        keys_.emplace_back(PointSortKey(point.PointNumber), index);
    } else {
        list_[index - 1].Next = index;
    }
    added_ = true;
    return index;
}

void PointMerger::Finish() {
    if (!state_.SortByPN || !added_) return;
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

// Mean of the slots 1..n of values whose shot carries the coordinate.
template <typename Carries>
static double MeanOfShots(const ShotSlots& values, int count, Carries carries) {
    double sum = 0.0;
    for (std::size_t k = 1; k < values.size(); ++k)
        if (carries(k)) sum += values[k];
    return sum / count;
}

void PointMerger::AddShot(PointRecord& point, const Reading& reading) const {
    const bool horizontal = reading.X != 0.0 && reading.Y != 0.0;
    const bool vertical = reading.Z != 0.0;
    const std::size_t n = static_cast<std::size_t>(++point.ShotCount);
    point.X.resize(n + 1, 0.0);
    point.Y.resize(n + 1, 0.0);
    point.Elevation.resize(n + 1, 0.0);
    if (point.Description.empty()) point.Description = reading.Description;
    if (horizontal) {
        point.X[n] = state_.UnitFactor * reading.X;
        point.Y[n] = state_.UnitFactor * reading.Y;
        ++point.HorizontalShotCount;
        const auto hasPosition = [&](std::size_t k) { return point.X[k] != 0.0 && point.Y[k] != 0.0; };
        point.X[0] = MeanOfShots(point.X, point.HorizontalShotCount, hasPosition);
        point.Y[0] = MeanOfShots(point.Y, point.HorizontalShotCount, hasPosition);
    }
    if (vertical) {
        point.Elevation[n] = state_.UnitFactor * reading.Z;
        ++point.VerticalShotCount;
        const auto hasElevation = [&](std::size_t k) { return point.Elevation[k] != 0.0; };
        point.Elevation[0] = MeanOfShots(point.Elevation, point.VerticalShotCount, hasElevation);
    }
}

void PointMerger::Prefetch(const Reading& reading) const {
    if (!state_.DiscardPrefixes.empty()) return;
    std::string_view pointNumber = reading.PointNumber;
    pointNumber.remove_prefix(std::min(pointNumber.find_first_not_of('0'), pointNumber.size()));
    byNumber_.Prefetch(pointNumber);
}

bool PointMerger::MergeReading(const Reading& reading) {
    if (reading.PointNumber.empty()) return false;
    if (!(reading.X != 0.0 && reading.Y != 0.0) && reading.Z == 0.0) return false;

    std::string pointNumber = DiscardPrefix(state_.DiscardPrefixes, reading.PointNumber);
    pointNumber.erase(0, pointNumber.find_first_not_of('0'));

    int index = byNumber_.Find(pointNumber);
    if (index == 0) {
        index = AddPoint(reading, std::move(pointNumber));
        byNumber_.Add(index);
    }
    PointRecord& point = list_[index];
    if (point.Feature.empty()) point.Feature = reading.Feature;
    AddShot(point, reading);
    if (point.HorizontalShotCount > 1 || point.VerticalShotCount > 1)
        (state_.LoadKind == FileKind::Source ? state_.SourceHasMultiShot : state_.TargetHasMultiShot) = true;
    return true;
}

}  // namespace qv
