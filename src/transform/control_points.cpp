// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: the Quorvel developers

#include "transform/control_points.h"

#include <string_view>
#include <vector>

#include "core/parse_number.h"
#include "core/point_number_index.h"

namespace qv {
namespace {

// Pair numbers are 1-based here while the vector is 0-based, so n must pass this check before n -
// 1 is used as a subscript. With no control points every n fails.
bool ValidPair(const Session& session, int n) {
    return n >= 1 && n <= static_cast<int>(session.ControlPoints.size());
}

// Sets pair n's switch and both of its records' flags; true when it changed.
bool SwitchControlPoint(Session& session, int n, bool enabled) {
    if (!ValidPair(session, n)) return false;
    ControlPoint& pair = session.ControlPoints[static_cast<std::size_t>(n - 1)];
    // A request for the state the pair already has counts as no change, so the caller is not made
    // to solve again for the same set of points.
    if (pair.Enabled == enabled) return false;
    pair.Enabled = enabled;
    session.SourcePoints[pair.SourceIndex].IsControl = enabled;
    session.TargetPoints[pair.TargetIndex].IsControl = enabled;
    return true;
}

}  // namespace

// Works in three passes: index the target numbers, find the first source for each, then walk the
// targets and sort the matches into the lists. The lists are cleared before the early return, so
// an empty target list leaves no pairs from an earlier build.
void BuildControlPoints(Session& session) {
    session.ControlPoints.clear();
    session.CommonWithoutPosition.clear();
    session.VerticalPairs.clear();
    const PointList& targets = session.TargetPoints;
    if (targets.Count() == 0) return;

    // Each target number keyed by its first record; every source point, in
    // creation order, claims the number for itself when none has before.
    PointNumberIndex targetIndex(targets, false, static_cast<std::size_t>(targets.Count()));
    // Adding only numbers not yet found (0) makes a repeated number resolve to its lowest target
    // index, which serves below as the key for that number.
    for (int t = 1; t <= targets.Count(); ++t)
        if (targetIndex.Find(targets[t].PointNumber) == 0) targetIndex.Add(t);
    // Indexed by target record, with 0 meaning that no source carries the number; record indices
    // start at 1, so 0 is free for this.
    std::vector<int> firstSource(targets.Records.size(), 0);
    for (int i = 1; i <= session.SourcePoints.Count(); ++i) {
        const int t = targetIndex.Find(session.SourcePoints[i].PointNumber);
        // The test for 0 keeps the lowest source index: if sources 4 and 9 both carry the number
        // of target 2, entry 2 stays 4.
        if (t != 0 && firstSource[static_cast<std::size_t>(t)] == 0) firstSource[static_cast<std::size_t>(t)] = i;
    }

    for (int t : Walk(targets)) {
        // Looks up through the number's first record, not t itself, as only that entry was filled.
        // If targets 2 and 5 share a number, both read entry 2 and get the same source.
        const int s = firstSource[static_cast<std::size_t>(targetIndex.Find(targets[t].PointNumber))];
        if (s == 0) continue;
        // A point without a position (0 stands for none) would be paired at
        // (0, 0); it is named instead.
        const bool sourcePositioned = HasPosition(session.SourcePoints[s]);
        const bool targetPositioned = HasPosition(targets[t]);
        // Must come before the position check, whose continue would skip it: a target with an
        // elevation but no horizontal position still gives a vertical pair, and is then also
        // listed in CommonWithoutPosition. An elevation of 0 counts as none.
        if (sourcePositioned && session.SourcePoints[s].Elevation[0] != 0 && targets[t].Elevation[0] != 0)
            session.VerticalPairs.push_back({s, t});
        if (!sourcePositioned || !targetPositioned) {
            session.CommonWithoutPosition.push_back({s, t, sourcePositioned, targetPositioned});
            continue;
        }
        session.ControlPoints.push_back(ControlPoint{true, 1.0, s, t});
        session.SourcePoints[s].IsControl = true;
        session.TargetPoints[t].IsControl = true;
    }
}

bool DisableControlPoint(Session& session, int n) {
    return SwitchControlPoint(session, n, false);
}

bool EnableControlPoint(Session& session, int n) {
    return SwitchControlPoint(session, n, true);
}

WeightEntry ReadWeight(std::string_view text, char decimalSeparator, double& weight) {
    double number = 0.0;
    if (!ReadWholeNumber(text, decimalSeparator, number)) return WeightEntry::NotANumber;
    // Written as a negated comparison so that a NaN would be refused too. The caller's weight is
    // assigned only after both checks.
    if (!(number > 0.0)) return WeightEntry::NotPositive;
    weight = number;
    return WeightEntry::Stored;
}

// The first match in pair order wins, and n + 1 turns the subscript into the 1-based number that
// the switch and weight functions take.
int ControlPointNumbered(const Session& session, std::string_view number) {
    for (std::size_t n = 0; n < session.ControlPoints.size(); ++n)
        if (session.SourcePoints[session.ControlPoints[n].SourceIndex].PointNumber == number)
            return static_cast<int>(n + 1);
    return 0;
}

int VerticalPairNumbered(const Session& session, std::string_view number) {
    for (std::size_t n = 0; n < session.VerticalPairs.size(); ++n)
        if (session.SourcePoints[session.VerticalPairs[n].SourceIndex].PointNumber == number)
            return static_cast<int>(n + 1);
    return 0;
}

// Indexing the control points by target record first means each vertical pair needs one lookup
// instead of a search through ControlPoints.
std::vector<std::optional<std::size_t>> ControlPointsOfVerticalPairs(const Session& session) {
    // Each target record is in at most one pair of either kind.
    std::vector<std::optional<std::size_t>> controlOfTarget(session.TargetPoints.Records.size());
    for (std::size_t n = 0; n < session.ControlPoints.size(); ++n)
        controlOfTarget[static_cast<std::size_t>(session.ControlPoints[n].TargetIndex)] = n;
    std::vector<std::optional<std::size_t>> controls;
    controls.reserve(session.VerticalPairs.size());
    for (const VerticalPair& pair : session.VerticalPairs) {
        const std::optional<std::size_t> n = controlOfTarget[static_cast<std::size_t>(pair.TargetIndex)];
        // Testing n first guards the dereference; a target that is in no control point has an
        // empty entry.
        const bool same = n && session.ControlPoints[*n].SourceIndex == pair.SourceIndex;
        controls.push_back(same ? n : std::nullopt);
    }
    return controls;
}

// Unlike the control point switch, this returns true even when the value was already set, and it
// leaves the records' IsControl flags alone.
bool SetVerticalUse(Session& session, int n, bool used) {
    if (n < 1 || n > static_cast<int>(session.VerticalPairs.size())) return false;
    session.VerticalPairs[static_cast<std::size_t>(n - 1)].Used = used;
    return true;
}

WeightEntry SetVerticalWeight(Session& session, char decimalSeparator, int n, std::string_view text) {
    if (n < 1 || n > static_cast<int>(session.VerticalPairs.size())) return WeightEntry::NoSuchPair;
    // The stored weight is passed by reference, so ReadWeight writes straight into the pair and a
    // refused text leaves the old weight in place.
    return ReadWeight(text, decimalSeparator, session.VerticalPairs[static_cast<std::size_t>(n - 1)].Weight);
}

WeightEntry SetControlPointWeight(Session& session, char decimalSeparator, int n, std::string_view text) {
    if (!ValidPair(session, n)) return WeightEntry::NoSuchPair;
    return ReadWeight(text, decimalSeparator, session.ControlPoints[static_cast<std::size_t>(n - 1)].Weight);
}

}  // namespace qv
