// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: the Quorvel developers

#include "input/merge_spread.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <string>
#include <vector>

#include "core/number_format.h"
#include "core/text.h"

namespace qv {
namespace {

// The widest plausible spread: 100 times the median spread, but at least 1
// and at most 100, in the system's units.
constexpr double MedianFactor = 100.0;
constexpr double LeastLimit = 1.0;
constexpr double GreatestLimit = 100.0;

// How many point numbers the warning names.
constexpr std::size_t NamedPoints = 5;

const PointList& SystemList(const Session& session, FileKind kind) {
    return kind == FileKind::Source ? session.SourcePoints : session.TargetPoints;
}

const std::vector<std::string>& SystemFiles(const Session& session, FileKind kind) {
    return kind == FileKind::Source ? session.SourceFileNames : session.TargetFileNames;
}

// The median of values (not empty), of an even count the mean of the middle
// two; the values are reordered.
double Median(std::vector<double>& values) {
    const std::size_t middle = values.size() / 2;
    std::nth_element(values.begin(), values.begin() + static_cast<std::ptrdiff_t>(middle), values.end());
    const double upper = values[middle];
    if (values.size() % 2 != 0) return upper;
    return (*std::max_element(values.begin(), values.begin() + static_cast<std::ptrdiff_t>(middle)) + upper) / 2;
}

// A point the file gave another reading with a position.
struct MergedPoint {
    int Index;
    double Spread;
    bool ReadBefore;  // it held readings with a position before the file
};

// The points of the list whose readings with a position grew in number past
// one since they were counted (positionsBefore, by record index).
std::vector<MergedPoint> MergedPoints(const PointList& list, const std::vector<int>& positionsBefore) {
    std::vector<MergedPoint> merged;
    for (int i : Walk(list)) {
        const std::size_t record = static_cast<std::size_t>(i);
        const int before = record < positionsBefore.size() ? positionsBefore[record] : 0;
        if (list[i].HorizontalShotCount < 2 || list[i].HorizontalShotCount == before) continue;
        merged.push_back({i, HorizontalSpread(list[i]), before > 0});
    }
    return merged;
}

// Keeps the points whose spread is wider than the points' spreads make plausible.
void KeepImplausible(std::vector<MergedPoint>& merged) {
    std::vector<double> spreads;
    spreads.reserve(merged.size());
    for (const MergedPoint& point : merged) spreads.push_back(point.Spread);
    const double plausible = PlausibleSpread(std::move(spreads));
    std::erase_if(merged, [plausible](const MergedPoint& point) { return !(point.Spread > plausible); });
}

// "1, 2, 3, 4, 5 and 12 more", "7 and 9", "7".
std::string PointNames(const PointList& list, const std::vector<MergedPoint>& points) {
    std::vector<std::string> names;
    for (std::size_t n = 0; n < std::min(points.size(), NamedPoints); ++n)
        names.push_back(list[points[n].Index].PointNumber.str());
    return NamesOfCount(names, points.size());
}

// "a.csv, b.csv".
std::string FileNames(const std::vector<std::string>& files, std::size_t count) {
    std::string names;
    for (std::size_t n = 0; n < count; ++n) names += (n > 0 ? ", " : "") + files[n];
    return names;
}

}  // namespace

double HorizontalSpread(const PointRecord& point) {
    double minX = INFINITY, maxX = -INFINITY, minY = INFINITY, maxY = -INFINITY;
    int positions = 0;
    for (int k = 1; k <= point.ShotCount; ++k) {
        const double x = point.X[static_cast<std::size_t>(k)];
        const double y = point.Y[static_cast<std::size_t>(k)];
        if (x == 0.0 || y == 0.0) continue;
        minX = std::min(minX, x);
        maxX = std::max(maxX, x);
        minY = std::min(minY, y);
        maxY = std::max(maxY, y);
        ++positions;
    }
    return positions < 2 ? 0.0 : std::hypot(maxX - minX, maxY - minY);
}

double PlausibleSpread(std::vector<double> spreads) {
    if (spreads.empty()) return LeastLimit;
    return std::clamp(MedianFactor * Median(spreads), LeastLimit, GreatestLimit);
}

MergeSpreadCheck::MergeSpreadCheck(const Session& session, FileKind kind)
    : kind_(kind), filesBefore_(SystemFiles(session, kind).size()) {
    const PointList& list = SystemList(session, kind);
    positionsBefore_.reserve(list.Records.size());
    for (const PointRecord& point : list.Records) positionsBefore_.push_back(point.HorizontalShotCount);
}

std::vector<std::string> MergeSpreadCheck::WarningLines(const Options& options, const Session& session) const {
    const std::vector<std::string>& files = SystemFiles(session, kind_);
    if (files.size() <= filesBefore_) return {};
    const PointList& list = SystemList(session, kind_);
    std::vector<MergedPoint> points = MergedPoints(list, positionsBefore_);
    KeepImplausible(points);
    if (points.empty()) return {};

    double widest = 0.0;
    bool readBefore = false;
    for (const MergedPoint& point : points) {
        widest = std::max(widest, point.Spread);
        readBefore = readBefore || point.ReadBefore;
    }
    const bool source = kind_ == FileKind::Source;
    const bool english = source ? options.SrcUnits : options.TgtUnits;
    const std::string& file = files.back();
    const bool one = points.size() == 1;
    std::string first = "Warning: the readings of " + file + " merged into " + std::to_string(points.size()) +
                        (source ? " source" : " target") + (one ? " point" : " points") +
                        " lie farther apart than repeated shots of a point (up to " +
                        FormatCoordinate(widest, 3, false) + (english ? " feet" : " meters") + "):";
    std::string second = (one ? "point " : "points ") + PointNames(list, points);
    if (readBefore)
        second += ", also read from " + FileNames(files, filesBefore_) + "; is " + file + " a file of the " +
                  (source ? "target" : "source") + " system?";
    else
        second += ".";
    return {std::move(first), std::move(second)};
}

void KeepLoadWarning(Session& session, const std::vector<std::string>& lines) {
    if (lines.empty()) return;
    std::string warning;
    for (const std::string& line : lines) warning += (warning.empty() ? "" : " ") + line;
    session.LoadWarnings.push_back(std::move(warning));
}

}  // namespace qv
