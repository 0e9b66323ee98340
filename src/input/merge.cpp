#include "input/merge.h"

#include <algorithm>
#include <iterator>

#include "core/text.h"
#include "input/prefixes.h"

namespace qv {

SortKey PointSortKey(const std::string& pointNumber) {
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

PointMerger::PointMerger(AppState& state) : state_(state), list_(state.WorkingPoints) {
    if (state_.SortByPN) {
        for (int i : Walk(list_)) {
            const auto [run, added] = byKey_.try_emplace(PointSortKey(list_[i].PointNumber), KeyRun{i, i});
            if (!added) run->second.Last = i;
        }
    } else {
        for (int i = 1; i <= list_.Count(); ++i) byNumber_.try_emplace(list_[i].PointNumber, i);
    }
}

int PointMerger::FindSorted(const std::string& pointNumber, const SortKey& key, int& placeAfter) const {
    const auto run = byKey_.find(key);
    if (run != byKey_.end()) {
        for (int i = run->second.First;; i = list_[i].Next) {
            if (EqualsIgnoreCase(list_[i].PointNumber, pointNumber)) return i;
            if (i == run->second.Last) break;
        }
        placeAfter = run->second.Last;
        return 0;
    }
    const auto greater = byKey_.upper_bound(key);
    placeAfter = greater == byKey_.begin() ? 0 : std::prev(greater)->second.Last;
    return 0;
}

int PointMerger::FindInInputOrder(const std::string& pointNumber, int& placeAfter) const {
    const auto found = byNumber_.find(pointNumber);
    if (found != byNumber_.end()) return found->second;
    placeAfter = list_.Count();
    return 0;
}

int PointMerger::AddPoint(const Reading& reading, std::string pointNumber, int placeAfter) {
    const int index = list_.Count() + 1;
    PointRecord& point = list_.Records.emplace_back();
    point.PointNumber = std::move(pointNumber);
    point.InputFormat = state_.CurrentFormat;
    point.RawText = reading.RawText;
    point.Feature = reading.Feature;
    point.Next = list_[placeAfter].Next;
    list_[placeAfter].Next = index;
    return index;
}

// Mean of the slots 1..n of values whose shot carries the coordinate.
template <typename Carries>
static double MeanOfShots(const std::vector<double>& values, int count, Carries carries) {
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

bool PointMerger::MergeReading(const Reading& reading) {
    if (reading.PointNumber.empty()) return false;
    if (!(reading.X != 0.0 && reading.Y != 0.0) && reading.Z == 0.0) return false;

    std::string pointNumber = DiscardPrefix(state_.DiscardPrefixes, reading.PointNumber);
    pointNumber.erase(0, pointNumber.find_first_not_of('0'));

    int placeAfter = 0;
    int index;
    if (state_.SortByPN) {
        const SortKey key = PointSortKey(pointNumber);
        index = FindSorted(pointNumber, key, placeAfter);
        if (index == 0) {
            index = AddPoint(reading, std::move(pointNumber), placeAfter);
            const auto [run, added] = byKey_.try_emplace(key, KeyRun{index, index});
            if (!added) run->second.Last = index;
        }
    } else {
        index = FindInInputOrder(pointNumber, placeAfter);
        if (index == 0) {
            byNumber_.try_emplace(pointNumber, list_.Count() + 1);
            index = AddPoint(reading, std::move(pointNumber), placeAfter);
        }
    }

    PointRecord& point = list_[index];
    if (point.Feature.empty()) point.Feature = reading.Feature;
    AddShot(point, reading);
    if (point.HorizontalShotCount > 1 || point.VerticalShotCount > 1)
        (state_.LoadKind == FileKind::Source ? state_.SourceHasMultiShot : state_.TargetHasMultiShot) = true;
    return true;
}

}  // namespace qv
