// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: the Quorvel developers

#include "transform/saved_transformation.h"

#include "core/source_positions.h"

namespace qv {
namespace {

// Copies the chosen method's solution, with the job's systems, texts and enabled control points,
// out of the live session into a SavedTransformation, and reads such a value back when it is
// applied. SavedTransformationOf checks the session's state before it fills the value, and takes
// the control points from the helper here. That helper matches session.ControlPoints with
// analysis.Points by index, so the analysis must come from the same list of pairs.
std::vector<SavedControlPoint> EnabledControlPoints(const Session& session, const FitSetup& setup, const FitAnalysis& analysis) {
    std::vector<SavedControlPoint> points;
    for (std::size_t n = 0; n < session.ControlPoints.size(); ++n) {
        const ControlPoint& pair = session.ControlPoints[n];
        if (!pair.Enabled) continue;
        // The index counts disabled pairs too: with the second of three disabled, entries 0 and 2
        // are read.
        const ControlPointFit& fit = analysis.Points[n];
        points.push_back({std::string(session.SourcePoints[pair.SourceIndex].PointNumber.view()), fit.Weight,
                          fit.Under(setup.TransformMethod), SourcePositionAsRead(session, pair.SourceIndex)});
    }
    return points;
}

}  // namespace

std::optional<SavedTransformation> SavedTransformationOf(const Surroundings& surroundings, const Options& options, const Session& session, const FitSetup& setup, const FitAnalysis& analysis) {
    const TransformKind method = setup.TransformMethod;
    if (!session.PointsTransformed || session.SavedTransformationApplied) return std::nullopt;
    // The branch below takes every method but Four as Six, so None has to be turned away here.
    if (method == TransformKind::None || !MethodAvailable(analysis, method)) return std::nullopt;
    SavedTransformation saved;
    saved.Method = method;
    const TransformParameters& solved = analysis.Parameters;
    saved.Parameters.EnabledCount = solved.EnabledCount;
    if (method == TransformKind::Four) {
        saved.Parameters.FourParameter = solved.FourParameter;
        saved.MeanClosureError = solved.FourParameter.MeanClosureError;
    } else {
        saved.Parameters.SixParameter = solved.SixParameter;
        saved.MeanClosureError = solved.SixParameter.MeanClosureError;
    }
    // Filled by position in the order of SavedSystem: English, HzDat, VtDat, Coord. The last three
    // are all strings, so the compiler would not notice two of them swapped.
    saved.Source = {options.SrcUnits, options.SrcHzDat, options.SrcVtDat, options.SrcCoord};
    saved.Target = {options.TgtUnits, options.TgtHzDat, options.TgtVtDat, options.TgtCoord};
    saved.Created = surroundings.Today;
    saved.THNumber = options.THNumber;
    saved.SPNumber = options.SPNumber;
    saved.Comments = options.Comments;
    saved.ControlPoints = EnabledControlPoints(session, setup, analysis);
    const MethodFit& fit = analysis.Of(method);
    saved.StandardErrorOfUnitWeight = fit.StandardErrorOfUnitWeight;
    saved.DegreesOfFreedom = fit.DegreesOfFreedom;
    if (analysis.Vertical.available) saved.Vertical = analysis.Vertical.parameters;
    return saved;
}

AffineParameters AffineOf(const SavedTransformation& saved) {
    if (saved.Method == TransformKind::Four) {
        const FourParameterSolution& p = saved.Parameters.FourParameter;
        // A quarter turn, a1 = 0 and b1 = 1, gives the rows (0, -1) and (1, 0): the point (1, 0)
        // goes to (a0, b0 + 1).
        return {p.a0, p.a1, -p.b1, p.b0, p.b1, p.a1};
    }
    const SixParameterSolution& p = saved.Parameters.SixParameter;
    return {p.a0, p.a1, p.a2, p.b0, p.b1, p.b2};
}

PlanePoint ApplyForward(const SavedTransformation& saved, double x, double y) {
    if (saved.Method == TransformKind::Four) return ApplyFourParameter(saved.Parameters.FourParameter, x, y);
    return ApplySixParameter(saved.Parameters.SixParameter, x, y);
}

std::string SavedTransformationRefusal(const Session& session) {
    if (session.SourcePoints.Count() == 0) return "No Source Points To Transform.";
    // The first condition met decides the message: with target points loaded and the points
    // transformed too, this one is given.
    if (session.TargetPoints.Count() > 0)
        return "A saved transformation carries the source points alone:\nClear All, then load only the points to "
               "transform.";
    if (session.PointsTransformed)
        return "The points are transformed already:\nClear All, then load the points to transform.";
    return {};
}

// Inverse swaps the two systems: saved from feet to metres, it takes metres and gives feet.
bool TakesEnglishUnits(const SavedTransformation& saved, ApplyDirection direction) {
    return direction == ApplyDirection::Forward ? saved.Source.English : saved.Target.English;
}

bool GivesEnglishUnits(const SavedTransformation& saved, ApplyDirection direction) {
    return direction == ApplyDirection::Forward ? saved.Target.English : saved.Source.English;
}

}  // namespace qv
