// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: the Quorvel developers

#pragma once

#include <optional>
#include <string>
#include <vector>

#include "core/fit_setup.h"
#include "core/options.h"
#include "core/plane_point.h"
#include "core/session.h"
#include "core/surroundings.h"
#include "core/today.h"
#include "core/transform_state.h"
#include "transform/solver.h"

namespace qv {

// Which way a saved transformation carries points: from the source into the
// target system, or back from the target into the source system (stakeout).
enum class ApplyDirection { Forward, Inverse };

// A coordinate system as the job that saved the transformation named it.
struct SavedSystem {
    bool English = true;  // US survey feet; false: metres
    std::string HzDat, VtDat, Coord;
};

// An enabled control point of the solve with its weight and its closure
// under the method saved.
struct SavedControlPoint {
    std::string Number;
    double Weight = 1.0;
    PointClosure Closure;
    std::optional<PlanePoint> Source;  // its position in the source system as read
};

// A transformation kept for later jobs: the solution of one method and
// where it came from. Texts are Latin-1.
struct SavedTransformation {
    TransformKind Method = TransformKind::None;
    // The method's parameters (FourParameter or SixParameter, Available);
    // the other figures of the solutions are not kept.
    TransformParameters Parameters;
    SavedSystem Source;
    SavedSystem Target;
    std::optional<CalendarDate> Created;  // the date of the job that saved it
    std::string THNumber, SPNumber, Comments;
    std::vector<SavedControlPoint> ControlPoints;
    double MeanClosureError = 0.0;
    std::optional<double> StandardErrorOfUnitWeight;
    int DegreesOfFreedom = 0;
    // The heights' model and its parameters (model None: heights as read).
    VerticalParameters Vertical;
    // The keys of a file that this version does not know, as the text of a
    // JSON object, so that a file written again keeps them; empty for none.
    std::string OtherKeys;
};

// The transformation the last Transform applied, with the job's date, units,
// header texts and the enabled control points; nothing before a Transform
// (or after a saved transformation was applied) and when the method chosen
// has no solution.
std::optional<SavedTransformation> SavedTransformationOf(const Surroundings& surroundings, const Options& options, const Session& session, const FitSetup& setup, const FitAnalysis& analysis);

// Why a saved transformation cannot carry the points loaded now, or "" when
// it can: it needs source points, no target points, and points not yet
// transformed.
std::string SavedTransformationRefusal(const Session& session);

// The saved method's parameters in the matrix form of both methods:
// X' = a0 + a1 x + a2 y, Y' = b0 + b1 x + b2 y (four parameters: a2 = -b1,
// b2 = a1).
struct AffineParameters {
    double a0 = 0.0, a1 = 0.0, a2 = 0.0;
    double b0 = 0.0, b1 = 0.0, b2 = 0.0;
};
AffineParameters AffineOf(const SavedTransformation& saved);

// The point (x, y) carried forward by the saved method, with the formula
// of a Transform.
PlanePoint ApplyForward(const SavedTransformation& saved, double x, double y);

// The units of the points a direction takes, and of the points it gives.
bool TakesEnglishUnits(const SavedTransformation& saved, ApplyDirection direction);
bool GivesEnglishUnits(const SavedTransformation& saved, ApplyDirection direction);

}  // namespace qv
