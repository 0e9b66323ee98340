// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: the Quorvel developers

#pragma once

#include <string>
#include <vector>

#include "core/fit_setup.h"
#include "core/options.h"
#include "core/plane_point.h"
#include "core/session.h"
#include "core/transform_state.h"
#include "transform/transform_dialog.h"

namespace qv {

// One control point on the closure plot, in panel pixels (x to the right,
// y downwards).
struct PlotPoint {
    int Pair = 0;  // position in ControlPoints, 1 to its count
    std::string Number;
    double X = 0.0;
    double Y = 0.0;
    bool Enabled = false;
    bool Current = false;
    bool Suspect = false;  // the likely blunder of the method's fit
    // The end of the point's closure arrow; at the point when there is none.
    double ArrowX = 0.0;
    double ArrowY = 0.0;
    // An arrow that would leave the panel stops at its edge, with the
    // closure's length written beside its end; otherwise ArrowText is empty.
    std::string ArrowText;
};

// The drawing of the transformation dialog's closure plot: every control
// point at its source position, scaled to fit a square panel with a margin,
// with an arrow of its closure error (target minus transformed) under the
// shown method (ShownMethod), exaggerated so that the longest arrow of an
// enabled point is about a fifth of the panel (of any point when the enabled
// points' closures are too small to draw).
struct ClosurePlot {
    std::vector<PlotPoint> Points;
    bool Arrows = false;        // the arrows are drawn; otherwise Note says why
    double Exaggeration = 0.0;  // arrow length on the panel / closure length at the plot's scale
    double BarLength = 0.0;     // a round closure length, in the target system's units
    double BarPixels = 0.0;     // the scale bar: BarLength drawn as an arrow
    std::string BarText;        // "arrows x 2000, bar 0.02 ft"
    std::string Note;           // why there are no arrows
    // The other points the transformation carries, at their source positions
    // as read, drawn faintly behind the control: one per pixel of the panel
    // they fall on, those off the panel left out.
    std::vector<PlanePoint> Carried;
};

// The plot for a panel of side pixels. Disabled points' arrows are their
// errors against the current solution, as the dialog's labels give them.
ClosurePlot MakeClosurePlot(const Options& options, const Session& session, const FitSetup& setup, const FitAnalysis& analysis, const TransformDialogState& dialog, double side);

// What the plot and the residual table say while the method has no solution.
std::string NoSolutionNote(TransformKind method);

// The pair whose point lies within radius pixels of (x, y), the nearest one;
// 0 when none does.
int PlotPointAt(const ClosurePlot& plot, double x, double y, double radius);

// The largest of 1, 2 and 5 times a power of ten that is not above value (> 0).
double RoundDown125(double value);

}  // namespace qv
