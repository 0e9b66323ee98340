// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: the Quorvel developers

#include "view/closure_plot.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <limits>
#include <optional>

#include "core/number_format.h"
#include "core/source_positions.h"
#include "transform/solver.h"
#include "transform/transform_points.h"

namespace qv {
namespace {

// The share of the panel's side left free around the points.
constexpr double MarginShare = 0.125;
// The share of the panel's side the longest arrow takes at most.
constexpr double ArrowShare = 0.2;
// The shortest closure drawn as an arrow: half the last of the dialog's four decimals.
constexpr double SmallestArrow = 0.00005;
// How far inside the panel's edge an arrow that would leave it stops, in pixels.
constexpr double EdgeInset = 3.0;

struct Extent {
    double MinX = std::numeric_limits<double>::infinity();
    double MinY = std::numeric_limits<double>::infinity();
    double MaxX = -std::numeric_limits<double>::infinity();
    double MaxY = -std::numeric_limits<double>::infinity();

    void Take(double x, double y) {
        MinX = std::min(MinX, x);
        MinY = std::min(MinY, y);
        MaxX = std::max(MaxX, x);
        MaxY = std::max(MaxY, y);
    }
};

// The shortest plain decimal text of a number ("2000", "0.05").
std::string PlainNumber(double value) {
    char text[64];
    const auto end = std::to_chars(text, text + sizeof text, value, std::chars_format::fixed).ptr;
    return std::string(text, end);
}

const char* MethodName(TransformKind method) {
    return method == TransformKind::Six ? "6-parameter" : "4-parameter";
}

// The share of an arrow from a (inside the panel) along d that stays within
// [EdgeInset, side - EdgeInset] in one coordinate.
double ShareInside(double a, double d, double side) {
    if (a + d > side - EdgeInset) return (side - EdgeInset - a) / d;
    if (a + d < EdgeInset) return (EdgeInset - a) / d;
    return 1.0;
}

// Shortens an arrow that leaves the panel to end at its edge; true when it did.
bool StopAtEdge(PlotPoint& point, double side) {
    const double dx = point.ArrowX - point.X;
    const double dy = point.ArrowY - point.Y;
    const double share = std::max(0.0, std::min(ShareInside(point.X, dx, side), ShareInside(point.Y, dy, side)));
    if (!(share < 1.0)) return false;
    point.ArrowX = point.X + dx * share;
    point.ArrowY = point.Y + dy * share;
    return true;
}

// step times ten to the power k, as the nearest double (0.05 is 5 / 100).
double Decimal(double step, int k) {
    const double power = std::pow(10.0, std::abs(k));  // exact up to 10^22
    return k >= 0 ? step * power : step / power;
}

// The points the transformation carries that are no control points, in
// panel pixels, each pixel of the panel at most once.
std::vector<PlanePoint> CarriedPixels(const Session& session, const FitSetup& setup, double side, double scale, double centreX,
                                      double centreY) {
    std::vector<PlanePoint> pixels;
    const int width = static_cast<int>(std::ceil(side));
    if (width <= 0) return pixels;
    std::vector<bool> taken(static_cast<std::size_t>(width) * static_cast<std::size_t>(width), false);
    for (int i = 1; i <= session.SourcePoints.Count(); ++i) {
        const PointRecord& record = session.SourcePoints[i];
        if (record.IsControl || !CarriedByTransformation(setup, record)) continue;
        const PlanePoint at = SourcePositionAsRead(session, i);
        const double x = std::floor(side / 2.0 + (at.X - centreX) * scale);
        const double y = std::floor(side / 2.0 - (at.Y - centreY) * scale);
        if (!(x >= 0.0 && x < width && y >= 0.0 && y < width)) continue;
        const std::size_t cell = static_cast<std::size_t>(y) * static_cast<std::size_t>(width) + static_cast<std::size_t>(x);
        if (taken[cell]) continue;
        taken[cell] = true;
        pixels.push_back({x + 0.5, y + 0.5});
    }
    return pixels;
}

}  // namespace

double RoundDown125(double value) {
    int k = static_cast<int>(std::floor(std::log10(value)));
    if (Decimal(1.0, k) > value) --k;
    if (Decimal(10.0, k) <= value) ++k;
    for (const double step : {5.0, 2.0})
        if (Decimal(step, k) <= value) return Decimal(step, k);
    return Decimal(1.0, k);
}

std::string NoSolutionNote(TransformKind method) {
    return std::string("No ") + MethodName(method) + " solution from the enabled control points.";
}

ClosurePlot MakeClosurePlot(const Options& options, const Session& session, const FitSetup& setup, const FitAnalysis& analysis, const TransformDialogState& dialog, double side) {
    ClosurePlot plot;
    const int count = static_cast<int>(session.ControlPoints.size());
    if (count == 0) return plot;

    Extent extent;
    for (const ControlPoint& pair : session.ControlPoints) {
        const PointRecord& source = session.SourcePoints[pair.SourceIndex];
        extent.Take(source.X[0], source.Y[0]);
    }
    const double span = std::max(extent.MaxX - extent.MinX, extent.MaxY - extent.MinY);
    const double inner = side * (1.0 - 2.0 * MarginShare);
    const double scale = span > 0.0 ? inner / span : 1.0;  // pixels per unit of the source system
    const double centreX = (extent.MinX + extent.MaxX) / 2.0;
    const double centreY = (extent.MinY + extent.MaxY) / 2.0;
    plot.Carried = CarriedPixels(session, setup, side, scale, centreX, centreY);

    const TransformKind method = ShownMethod(setup);
    const bool available = MethodAvailable(analysis, method);
    const std::optional<std::size_t> suspect = analysis.Of(method).Suspect;
    double longestEnabled = 0.0;
    double longestOfAll = 0.0;
    for (int n = 1; n <= count; ++n) {
        const ControlPoint& pair = session.ControlPoints[static_cast<std::size_t>(n - 1)];
        const PointRecord& source = session.SourcePoints[pair.SourceIndex];
        PlotPoint& point = plot.Points.emplace_back();
        point.Pair = n;
        point.Number = source.PointNumber.str();
        point.X = side / 2.0 + (source.X[0] - centreX) * scale;
        point.Y = side / 2.0 - (source.Y[0] - centreY) * scale;
        point.ArrowX = point.X;
        point.ArrowY = point.Y;
        point.Enabled = pair.Enabled;
        point.Current = n == dialog.CurrentPoint;
        point.Suspect = available && suspect == static_cast<std::size_t>(n - 1);
        const double length = analysis.Points[static_cast<std::size_t>(n - 1)].Under(method).Length;
        longestOfAll = std::max(longestOfAll, length);
        if (pair.Enabled) longestEnabled = std::max(longestEnabled, length);
    }

    if (!available) {
        plot.Note = NoSolutionNote(method);
        return plot;
    }
    const double longest = longestEnabled >= SmallestArrow ? longestEnabled : longestOfAll;
    // Closures the dialog's four decimals show as 0 are not blown up into arrows.
    if (!(longest >= SmallestArrow) || !std::isfinite(longest)) {
        plot.Note = "Every closure error is below 0.0001.";
        return plot;
    }
    plot.Arrows = true;
    plot.Exaggeration = RoundDown125(ArrowShare * side / (longest * scale));
    const double pixelsPerUnit = scale * plot.Exaggeration;
    for (std::size_t i = 0; i < plot.Points.size(); ++i) {
        const PointClosure& closure = analysis.Points[i].Under(method);
        PlotPoint& point = plot.Points[i];
        point.ArrowX = point.X + closure.dX * pixelsPerUnit;
        point.ArrowY = point.Y - closure.dY * pixelsPerUnit;
        if (StopAtEdge(point, side)) point.ArrowText = FormatCoordinate(closure.Length, 4, false);
    }
    plot.BarLength = RoundDown125(longest);
    plot.BarPixels = plot.BarLength * pixelsPerUnit;
    plot.BarText = "arrows x " + PlainNumber(plot.Exaggeration) + ", bar " + PlainNumber(plot.BarLength) +
                   (options.TgtUnits ? " ft" : " m");
    return plot;
}

int PlotPointAt(const ClosurePlot& plot, double x, double y, double radius) {
    int nearest = 0;
    double best = radius * radius;
    for (const PlotPoint& point : plot.Points) {
        const double d = (point.X - x) * (point.X - x) + (point.Y - y) * (point.Y - y);
        if (d <= best) {
            best = d;
            nearest = point.Pair;
        }
    }
    return nearest;
}

}  // namespace qv
