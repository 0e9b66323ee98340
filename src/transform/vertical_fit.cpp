// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: the Quorvel developers

#include "transform/vertical_fit.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "core/number_format.h"
#include "transform/control_geometry.h"
#include "transform/residual_tests.h"

namespace qv {
namespace {

struct ModelName {
    VerticalModel model;
    std::string_view name;
};

constexpr ModelName ModelNames[] = {
    {VerticalModel::None, "none"}, {VerticalModel::Shift, "shift"}, {VerticalModel::Plane, "plane"}};

// The unknowns of a model: c, or c, sN and sE.
int ParameterCount(VerticalModel model) {
    return model == VerticalModel::Plane ? 3 : 1;
}

bool Finite(const VerticalControlPoint& p) {
    return std::isfinite(p.easting) && std::isfinite(p.northing) && std::isfinite(p.sourceHeight) &&
           std::isfinite(p.targetHeight);
}

// Why the points cannot be fitted at all: a value that is not finite, or a
// point in use whose weight is not above 0; empty when they can.
std::string InvalidPointReason(const std::vector<VerticalControlPoint>& points) {
    for (const VerticalControlPoint& p : points) {
        if (!Finite(p)) return "Point " + p.number + " has a position or height that is not a number.";
        if (p.used && !(std::isfinite(p.weight) && p.weight > 0.0))
            return "Point " + p.number + " has a vertical weight that is not above 0.";
    }
    return {};
}

// The weighted sums of the points in use, reduced to their weighted centroid:
// the centroid's position and height difference, and the moments of the
// positions about it (the normal equations of the plane, which the centroid
// splits into c on its own and the 2 x 2 of the slopes).
struct ReducedSums {
    double weightSum = 0.0;
    double easting = 0.0;
    double northing = 0.0;
    double heightDifference = 0.0;
    SpreadMoments moments;  // xx: E E, yy: N N, xy: E N
    double eastingHeight = 0.0;   // sum w dE (dH - mean)
    double northingHeight = 0.0;  // sum w dN (dH - mean)
};

double HeightDifference(const VerticalControlPoint& p) {
    return p.targetHeight - p.sourceHeight;
}

ReducedSums SumsOf(const std::vector<VerticalControlPoint>& points) {
    ReducedSums s;
    for (const VerticalControlPoint& p : points) {
        if (!p.used) continue;
        s.weightSum += p.weight;
        s.easting += p.weight * p.easting;
        s.northing += p.weight * p.northing;
        s.heightDifference += p.weight * HeightDifference(p);
    }
    s.easting /= s.weightSum;
    s.northing /= s.weightSum;
    s.heightDifference /= s.weightSum;
    for (const VerticalControlPoint& p : points) {
        if (!p.used) continue;
        const double dE = p.easting - s.easting;
        const double dN = p.northing - s.northing;
        const double dH = HeightDifference(p) - s.heightDifference;
        s.moments.xx += p.weight * dE * dE;
        s.moments.yy += p.weight * dN * dN;
        s.moments.xy += p.weight * dE * dN;
        s.eastingHeight += p.weight * dE * dH;
        s.northingHeight += p.weight * dN * dH;
    }
    return s;
}

double Determinant(const SpreadMoments& m) {
    return m.xx * m.yy - m.xy * m.xy;
}

// c at the origin and the slopes of the model from the sums: the shift is the
// weighted mean height difference; the plane's slopes solve the 2 x 2 of the
// moments, and c moves the centroid's mean to the origin.
VerticalParameters SolveParameters(VerticalModel model, const ReducedSums& s, double originEasting,
                                   double originNorthing) {
    VerticalParameters p;
    p.model = model;
    p.originEasting = originEasting;
    p.originNorthing = originNorthing;
    p.shift = s.heightDifference;
    if (model != VerticalModel::Plane) return p;
    const SpreadMoments& m = s.moments;
    const double determinant = Determinant(m);
    p.slopeEast = (m.yy * s.eastingHeight - m.xy * s.northingHeight) / determinant;
    p.slopeNorth = (m.xx * s.northingHeight - m.xy * s.eastingHeight) / determinant;
    p.shift = s.heightDifference + p.slopeNorth * (originNorthing - s.northing) +
              p.slopeEast * (originEasting - s.easting);
    return p;
}

bool FiniteParameters(const VerticalParameters& p) {
    return std::isfinite(p.shift) && std::isfinite(p.slopeNorth) && std::isfinite(p.slopeEast);
}

// r = 1 - w a^T N^-1 a, with a and N reduced to the centroid: 1 - w (1 / W +
// D^T M^-1 D) for the plane, D the reduced position, 1 - w / W for the
// shift; held to [0, 1] against rounding. Not a number when the products of
// the moments overflow.
double RedundancyOf(const VerticalControlPoint& p, VerticalModel model, const ReducedSums& s) {
    double leverage = 1.0 / s.weightSum;
    if (model == VerticalModel::Plane) {
        const SpreadMoments& m = s.moments;
        const double dE = p.easting - s.easting;
        const double dN = p.northing - s.northing;
        leverage += (m.yy * dE * dE - 2.0 * m.xy * dE * dN + m.xx * dN * dN) / Determinant(m);
    }
    return std::clamp(1.0 - p.weight * leverage, 0.0, 1.0);
}

// "there are none.", "there is 1.", "there are 2."
std::string ThereAre(int count) {
    if (count == 0) return "there are none.";
    if (count == 1) return "there is 1.";
    return "there are " + std::to_string(count) + ".";
}

// Why the model cannot be fitted to the points before any sum is formed;
// empty when it can be tried.
std::string UnavailableReason(const std::vector<VerticalControlPoint>& points, VerticalModel model, int used) {
    if (std::string invalid = InvalidPointReason(points); !invalid.empty()) return invalid;
    if (model == VerticalModel::Shift && used < 1)
        return "The vertical shift needs 1 vertical control point in use; " + ThereAre(used);
    if (model == VerticalModel::Plane && used < 3)
        return "The inclined plane needs 3 vertical control points in use, not on one line; " + ThereAre(used);
    return {};
}

// The sums the model reads are finite.
bool FiniteSums(VerticalModel model, const ReducedSums& s) {
    if (!std::isfinite(s.heightDifference)) return false;
    if (model != VerticalModel::Plane) return true;
    return std::isfinite(s.easting) && std::isfinite(s.northing) && std::isfinite(Determinant(s.moments)) &&
           std::isfinite(s.eastingHeight) && std::isfinite(s.northingHeight);
}

// A residual is known only to the rounding of the heights it is made of:
// within this many times eps (|H source| + |H target| + |dH|) it is none,
// so that heights that fit exactly name no blunder by their rounding.
constexpr double ResidualRoundings = 16.0;

double TestedResidual(const VerticalPointFit& point, const VerticalControlPoint& control, const VerticalParameters& p) {
    const double rounding = std::numeric_limits<double>::epsilon() *
                            (std::abs(control.sourceHeight) + std::abs(control.targetHeight) +
                             std::abs(HeightDifferenceAt(p, control.easting, control.northing)));
    return std::abs(point.residual) <= ResidualRoundings * rounding ? 0.0 : point.residual;
}

// The tests of the points in use: their figures go to the points, the
// suspect is named by its position.
void TestPoints(VerticalFit& fit, const std::vector<VerticalControlPoint>& controls,
                const std::vector<double>& redundancy, const FitTestSettings& tests) {
    const TestedFit tested{1, ParameterCount(fit.model), tests.Sigma, tests.Alpha};
    std::vector<TestedPoint> usedPoints;
    std::vector<std::size_t> positions;
    for (std::size_t i = 0; i < fit.points.size(); ++i) {
        const VerticalPointFit& p = fit.points[i];
        if (!p.used) continue;
        const double e = TestedResidual(p, controls[i], fit.parameters);
        usedPoints.push_back({p.weight, p.weight * (e * e), redundancy[i]});
        positions.push_back(i);
    }
    fit.statistics = UntestedStatistics(static_cast<int>(usedPoints.size()), tested);
    if (!ValidTestLevel(tested)) {
        fit.statistics.status = StatisticsStatus::InvalidOptions;
    } else {
        TestResiduals(fit.statistics, usedPoints, tested);
    }
    std::vector<PointStatistics>& results = fit.statistics.points;
    if (fit.statistics.status == StatisticsStatus::Computed) {
        for (std::size_t j = 0; j < positions.size(); ++j) {
            VerticalPointFit& p = fit.points[positions[j]];
            p.test = std::move(results[j]);
            const double r = usedPoints[j].redundancy;
            if (r < RedundancyFloor) continue;
            const double ifDisabled = p.residual / r;
            if (std::isfinite(ifDisabled)) p.residualIfDisabled = ifDisabled;
        }
        if (fit.statistics.suspect) fit.suspect = positions[*fit.statistics.suspect];
    }
    results.clear();
}

// RMS and the largest residual of the points in use; the RMS overflows only
// for residuals beyond 1e154, which the caller takes as out of range.
void SummariseResiduals(VerticalFit& fit) {
    double sum = 0.0;
    for (std::size_t i = 0; i < fit.points.size(); ++i) {
        const VerticalPointFit& p = fit.points[i];
        if (!p.used) continue;
        sum += p.residual * p.residual;
        if (!fit.largestResidual || std::fabs(p.residual) > std::fabs(fit.points[*fit.largestResidual].residual))
            fit.largestResidual = i;
    }
    fit.rms = std::sqrt(sum / fit.usedCount);
}

std::string Height(double value) {
    return FormatCoordinate(value, 3, false);
}

// The mean size of the source and of the target heights in use, the larger.
double MeanElevation(const std::vector<VerticalControlPoint>& points, int used) {
    double source = 0.0;
    double target = 0.0;
    for (const VerticalControlPoint& p : points) {
        if (!p.used) continue;
        source += std::fabs(p.sourceHeight);
        target += std::fabs(p.targetHeight);
    }
    return std::max(source, target) / used;
}

std::vector<std::string> WarningsOf(const VerticalFit& fit, const std::vector<VerticalControlPoint>& points) {
    std::vector<std::string> warnings;
    const VerticalParameters& p = fit.parameters;
    const double slope = std::hypot(p.slopeNorth, p.slopeEast);
    if (slope > SteepVerticalSlope)
        warnings.push_back("The inclined plane slopes " + SlopePpmText(slope) + " (north " +
                           SlopePpmText(p.slopeNorth) + ", east " + SlopePpmText(p.slopeEast) +
                           "), more than 100 ppm: check the heights of the vertical control points.");
    const double mean = MeanElevation(points, fit.usedCount);
    if (std::fabs(p.shift) > ShiftElevationShare * mean)
        warnings.push_back("The vertical shift " + Height(p.shift) + " is more than half the mean elevation " +
                           Height(mean) +
                           ": the heights of one system may be in other units, or missing in one of them.");
    return warnings;
}

// The residuals of every point under the fitted parameters; false when one
// lies beyond the range of the numbers.
bool SetResiduals(VerticalFit& fit, const std::vector<VerticalControlPoint>& points) {
    for (std::size_t i = 0; i < points.size(); ++i) {
        const VerticalControlPoint& c = points[i];
        const double calculated = c.sourceHeight + HeightDifferenceAt(fit.parameters, c.easting, c.northing);
        fit.points[i].residual = calculated - c.targetHeight;
        if (!std::isfinite(fit.points[i].residual)) return false;
    }
    return true;
}

// Back to the state of a model that could not be fitted: heights as read,
// no residuals.
void Unfitted(VerticalFit& fit) {
    fit.parameters = {};
    fit.rms = 0.0;
    fit.largestResidual.reset();
    for (VerticalPointFit& p : fit.points) p.residual = 0.0;
}

const char* const OutOfRangeReason =
    "The vertical control points' positions, heights or weights lie beyond the range of the numbers.";

}  // namespace

std::string_view VerticalModelName(VerticalModel model) {
    for (const ModelName& m : ModelNames)
        if (m.model == model) return m.name;
    return {};
}

std::optional<VerticalModel> ParseVerticalModel(std::string_view name) {
    for (const ModelName& m : ModelNames)
        if (m.name == name) return m.model;
    return std::nullopt;
}

double SlopePpm(double slope) {
    return slope * 1e6;
}

std::string SlopePpmText(double slope) {
    return FormatCoordinate(SlopePpm(slope), 2, false) + " ppm";
}

double HeightDifferenceAt(const VerticalParameters& parameters, double easting, double northing) {
    if (parameters.model == VerticalModel::None) return 0.0;
    return parameters.shift + parameters.slopeNorth * (northing - parameters.originNorthing) +
           parameters.slopeEast * (easting - parameters.originEasting);
}

double AdjustedElevation(const VerticalParameters& parameters, double easting, double northing, double elevation) {
    if (elevation == 0.0) return 0.0;
    return elevation + HeightDifferenceAt(parameters, easting, northing);
}

VerticalFit FitVertical(const std::vector<VerticalControlPoint>& points, VerticalModel model,
                        const FitTestSettings& tests) {
    VerticalFit fit;
    fit.model = model;
    fit.tests = tests;
    if (model == VerticalModel::None) return fit;
    for (const VerticalControlPoint& p : points) {
        VerticalPointFit& point = fit.points.emplace_back();
        point.number = p.number;
        point.used = p.used;
        point.weight = p.weight;
        if (p.used) ++fit.usedCount;
    }
    fit.unavailableReason = UnavailableReason(points, model, fit.usedCount);
    if (!fit.unavailableReason.empty()) return fit;

    const ReducedSums sums = SumsOf(points);
    if (!FiniteSums(model, sums)) {
        fit.unavailableReason = OutOfRangeReason;
        return fit;
    }
    if (model == VerticalModel::Plane && OnOneLine(sums.moments)) {
        fit.unavailableReason =
            "The vertical control points in use lie on one line: the inclined plane cannot be fitted.";
        return fit;
    }
    const auto origin = std::find_if(points.begin(), points.end(), [](const VerticalControlPoint& p) { return p.used; });
    fit.parameters = SolveParameters(model, sums, origin->easting, origin->northing);
    const bool inRange = FiniteParameters(fit.parameters) && SetResiduals(fit, points);
    if (inRange) SummariseResiduals(fit);
    std::vector<double> redundancy(points.size(), 0.0);
    for (std::size_t i = 0; i < points.size(); ++i)
        if (points[i].used) redundancy[i] = RedundancyOf(points[i], model, sums);
    const bool finiteRedundancy =
        std::all_of(redundancy.begin(), redundancy.end(), [](double r) { return std::isfinite(r); });
    if (!inRange || !std::isfinite(fit.rms) || !finiteRedundancy) {
        Unfitted(fit);
        fit.unavailableReason = OutOfRangeReason;
        return fit;
    }
    fit.available = true;
    TestPoints(fit, points, redundancy, tests);
    fit.warnings = WarningsOf(fit, points);
    return fit;
}

}  // namespace qv
