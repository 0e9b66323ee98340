// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: the Quorvel developers

#pragma once

#include "core/fit_setup.h"
#include "core/session.h"
#include "core/transform_state.h"

namespace qv {

// Fits the vertical model of the setup to the vertical control points, each
// placed at its source position as read carried by the method in use (the
// 4-parameter solution while none is chosen): analysis.Vertical. Under model
// None, or without a horizontal solution, the heights are carried as read.
void SolveVertical(const Session& session, const FitSetup& setup, FitAnalysis& analysis);

// Every source point with an elevation takes its elevation as read adjusted
// by the vertical model at its position now (after the transformation); under
// a plane, a point without a position keeps its elevation as read (the fit
// warns of them).
void AdjustElevations(Session& session, const VerticalParameters& parameters);

// The elevations of points of the target system carried back into the
// source system (a saved transformation applied inversely): H - dH(E, N) at
// their position now, before the inverse transformation carries them; the
// points a plane cannot place keep theirs.
void RemoveElevationAdjustment(Session& session, const VerticalParameters& parameters);

}  // namespace qv
