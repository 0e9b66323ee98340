// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: the Quorvel developers

#include "transform/coverage.h"

#include "core/source_positions.h"
#include "core/text.h"
#include "transform/control_area.h"
#include "transform/transform_points.h"

namespace qv {
namespace {

// A count with its thousands set apart by commas: 1,037.
std::string Grouped(std::size_t count) {
    std::string digits = std::to_string(count);
    // Works from the right, so an inserted comma never shifts the places still to come: 1234567
    // gets one at 4, then at 1, giving 1,234,567. Stopping at i <= 3 avoids a leading comma and
    // keeps the unsigned i from wrapping.
    for (std::size_t i = digits.size(); i > 3; i -= 3) digits.insert(i - 3, 1, ',');
    return digits;
}

// Takes the positions from the analysis's solver points, so the area belongs to that solve and not
// to switches changed in the session since.
ControlArea AreaOfEnabledControl(const FitAnalysis& analysis) {
    std::vector<PlanePoint> controls;
    controls.reserve(analysis.SolverPoints.size());
    for (const SolverPoint& p : analysis.SolverPoints) controls.push_back({p.xSource, p.ySource});
    return ControlArea(std::move(controls));
}

}  // namespace

std::vector<bool> InsideControlArea(const Session& session, const FitAnalysis& analysis) {
    const ControlArea area = AreaOfEnabledControl(analysis);
    // One entry per record, header included, so that point indices can be used unshifted; entry 0
    // stays false.
    std::vector<bool> inside(session.SourcePoints.Records.size(), false);
    for (int i = 1; i <= session.SourcePoints.Count(); ++i)
        inside[static_cast<std::size_t>(i)] = area.Contains(SourcePositionAsRead(session, i));
    return inside;
}

namespace {

// Counts the source points carried(point) names, and those of them that
// inside(i) puts outside, naming the first few.
template <class Carried, class Inside>
Coverage CountOutside(const Session& session, Carried carried, Inside inside) {
    Coverage coverage;
    for (int i = 1; i <= session.SourcePoints.Count(); ++i) {
        const PointRecord& point = session.SourcePoints[i];
        if (!carried(point)) continue;
        ++coverage.TransformedCount;
        if (inside(i)) continue;
        ++coverage.OutsideCount;
        // Only the names are capped; OutsideCount goes on counting, and CoverageWarning derives
        // its "more" figure from the difference.
        if (coverage.FirstOutside.size() < CoverageNamesShown)
            coverage.FirstOutside.emplace_back(TrimBlanks(point.PointNumber));
    }
    return coverage;
}

}  // namespace

Coverage CoverageOf(const Session& session, const FitSetup& setup, const FitAnalysis& analysis) {
    const std::vector<bool> inside = InsideControlArea(session, analysis);
    return CountOutside(session, [&](const PointRecord& point) { return CarriedByTransformation(setup, point); },
        [&inside](int i) { return inside[static_cast<std::size_t>(i)]; });
}

Coverage AppliedCoverageOf(const Session& session, const SavedTransformation& saved, ApplyDirection direction) {
    std::vector<PlanePoint> controls;
    for (const SavedControlPoint& point : saved.ControlPoints)
        if (point.Source) controls.push_back(*point.Source);
    // Returns zero counts, for which CoverageWarning gives an empty text.
    if (controls.empty()) return {};
    const ControlArea area(std::move(controls));
    // The area is in the source system, so the positions tested must be too. For the inverse
    // direction they come from slot 0 of the records, which must therefore already hold the
    // carried-back coordinates when this runs.
    const auto position = [&, direction](int i) {
        if (direction == ApplyDirection::Forward) return SourcePositionAsRead(session, i);
        const PointRecord& point = session.SourcePoints[i];
        return PlanePoint{point.X[0], point.Y[0]};
    };
    return CountOutside(session, [](const PointRecord& point) { return HasPosition(point); },
        [&](int i) { return area.Contains(position(i)); });
}

std::string CoverageWarning(const Coverage& coverage) {
    if (coverage.OutsideCount == 0) return {};
    // The noun agrees with the total and the verb with the outside count: 1 of 12 gives "1 of 12
    // transformed points lies".
    std::string text = Grouped(coverage.OutsideCount) + " of " + Grouped(coverage.TransformedCount) +
                       (coverage.TransformedCount == 1 ? " transformed point" : " transformed points") +
                       (coverage.OutsideCount == 1 ? " lies" : " lie");
    text += " outside the area of the enabled control points; the transformation is extrapolated there: ";
    for (std::size_t n = 0; n < coverage.FirstOutside.size(); ++n) {
        if (n > 0) text += ", ";
        text += coverage.FirstOutside[n];
    }
    // With 7 points outside and 5 of them named, this adds "and 2 more"; with 5 or fewer outside,
    // all are named and nothing is added.
    if (coverage.OutsideCount > coverage.FirstOutside.size())
        text += " and " + Grouped(coverage.OutsideCount - coverage.FirstOutside.size()) + " more";
    return text + ".";
}

}  // namespace qv
