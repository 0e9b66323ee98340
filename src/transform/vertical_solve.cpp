// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: the Quorvel developers

#include "transform/vertical_solve.h"

#include "core/source_positions.h"
#include "transform/solver.h"
#include "transform/vertical_fit.h"

namespace qv {
namespace {

// The method whose solution places the vertical control points.
TransformKind PlacingMethod(const FitSetup& setup) {
    // Kinds other than Six, an unset one included, come out as Four, so Carried has just these two
    // to tell apart.
    return setup.TransformMethod == TransformKind::Six ? TransformKind::Six : TransformKind::Four;
}

PlanePoint Carried(const TransformParameters& parameters, TransformKind method, PlanePoint source) {
    if (method == TransformKind::Six) return ApplySixParameter(parameters.SixParameter, source.X, source.Y);
    return ApplyFourParameter(parameters.FourParameter, source.X, source.Y);
}

// A plane cannot place a point without a position: its elevation is carried as read.
bool PlacedByPlane(const VerticalParameters& parameters, const PointRecord& point) {
    return parameters.model != VerticalModel::Plane || HasPosition(point);
}

// Counts the points whose nonzero elevation the plane cannot adjust. An elevation of 0 counts as
// none, and an unavailable fit or a count of zero gives an empty string, which SolveVertical takes
// as no warning.
std::string UnplacedElevationsWarning(const Session& session, const VerticalFit& fit) {
    if (!fit.available) return {};
    std::size_t unplaced = 0;
    const PointList& list = session.SourcePoints;
    for (int i = 1; i <= list.Count(); ++i)
        if (list[i].Elevation[0] != 0 && !PlacedByPlane(fit.parameters, list[i])) ++unplaced;
    if (unplaced == 0) return {};
    return std::to_string(unplaced) + (unplaced == 1 ? " point has" : " points have") +
           " an elevation but no position: the plane cannot place them, so their elevations are carried as read.";
}

}  // namespace

void SolveVertical(const Session& session, const FitSetup& setup, FitAnalysis& analysis) {
    analysis.Vertical = VerticalFit{};
    const TransformKind method = PlacingMethod(setup);
    // The reset above comes first, so leaving here gives a default fit and not the result of an
    // earlier solve.
    if (setup.Vertical == VerticalModel::None || !analysis.Available(method)) return;
    std::vector<VerticalControlPoint> points;
    points.reserve(session.VerticalPairs.size());
    for (const VerticalPair& pair : session.VerticalPairs) {
        const PlanePoint at = Carried(analysis.Parameters, method, SourcePositionAsRead(session, pair.SourceIndex));
        // Unused pairs go in too, with their flag, so points holds one entry per pair in the order
        // of session.VerticalPairs.
        points.push_back({session.SourcePoints[pair.SourceIndex].PointNumber.str(), at.X, at.Y,
                          SourceElevationAsRead(session, pair.SourceIndex),
                          session.TargetPoints[pair.TargetIndex].Elevation[0], pair.Weight, pair.Used});
    }
    analysis.Vertical = FitVertical(points, setup.Vertical, {setup.VerticalSigma, setup.FitTests.Alpha});
    // Has to follow FitVertical, whose result replaces the whole of analysis.Vertical; the check
    // also reads the availability and the model found there.
    if (std::string warning = UnplacedElevationsWarning(session, analysis.Vertical); !warning.empty())
        analysis.Vertical.warnings.push_back(std::move(warning));
}

void AdjustElevations(Session& session, const VerticalParameters& parameters) {
    if (parameters.model == VerticalModel::None) return;
    PointList& list = session.SourcePoints;
    for (int i = 1; i <= list.Count(); ++i) {
        PointRecord& point = list[i];
        if (!PlacedByPlane(parameters, point)) continue;
        // Starts from the elevation as read and not from the current one, so a second run at the
        // same positions does not add the adjustment twice.
        point.Elevation[0] = AdjustedElevation(parameters, point.X[0], point.Y[0], SourceElevationAsRead(session, i));
    }
}

// Subtracts from the current elevation, so unlike AdjustElevations it must run once per inverse:
// with a difference of 5, 105 becomes 100, and a second run would give 95.
void RemoveElevationAdjustment(Session& session, const VerticalParameters& parameters) {
    if (parameters.model == VerticalModel::None) return;
    PointList& list = session.SourcePoints;
    for (int i = 1; i <= list.Count(); ++i) {
        PointRecord& point = list[i];
        // Without the test for 0, a point that has no elevation would come out as -5 under a
        // difference of 5 and pass for a height.
        if (point.Elevation[0] == 0 || !PlacedByPlane(parameters, point)) continue;
        point.Elevation[0] = point.Elevation[0] - HeightDifferenceAt(parameters, point.X[0], point.Y[0]);
    }
}

}  // namespace qv
