// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: the Quorvel developers

#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

#include "core/fit_setup.h"
#include "core/session.h"
#include "core/surroundings.h"
#include "core/transform_state.h"
#include "transform/control_points.h"

namespace qv {

// The transformation dialog's own state; everything else it shows lives in
// the session, the fit setup and the analysis. The window, or the batch
// program, keeps one for the whole run.
struct TransformDialogState {
    int CurrentPoint = 1;  // position of the control point shown, 1 to the count of ControlPoints
};

// Each showing of the dialog starts at control point 1.
void OpenTransformDialog(TransformDialogState& dialog);

// Previous and Next: one pair back or on, staying put at the first or last.
void ShowPreviousPoint(TransformDialogState& dialog);
void ShowNextPoint(TransformDialogState& dialog, const Session& session);

// A point picked on the closure plot: pair n (1 to the count) becomes the one shown.
void ShowPoint(TransformDialogState& dialog, const Session& session, int n);

// Enable and Disable for the pair shown. When the pair changed, the
// transformation is solved again and true is returned; a pair already in
// that state changes nothing and nothing is solved.
bool EnableCurrentPoint(Session& session, const FitSetup& setup, FitAnalysis& analysis, const TransformDialogState& dialog);
bool DisableCurrentPoint(Session& session, const FitSetup& setup, FitAnalysis& analysis, const TransformDialogState& dialog);

// The weight box losing the focus with text: a number above 0 is stored as
// the weight of the pair shown and the transformation is solved again.
// Anything else changes nothing, so that the window shows the stored weight
// again, and is refused (WeightRefused): the window tells WeightRefusal.
WeightEntry EnterWeight(const Surroundings& surroundings, Session& session, const FitSetup& setup, FitAnalysis& analysis, const TransformDialogState& dialog, std::string_view text);

// The method whose closures and point tests the closure plot and the
// residual table show: the one chosen, the four-parameter one while none is.
TransformKind ShownMethod(const FitSetup& setup);

// The part of a control point Disable Suggested switches off: its position
// (the pair is disabled) or its height (its vertical use is switched off).
enum class PointComponent { Position, Height };

// What Disable Suggested switches off now: the suspect of the shown method's
// fit, else the suspect of the vertical fit. The horizontal suspect comes
// first: the vertical fit places its points by the horizontal solution, so a
// wrong position is settled before the heights are judged.
struct SuggestedDisable {
    PointComponent Component = PointComponent::Position;
    std::size_t Position = 0;  // in ControlPoints for a position, in VerticalPairs for a height
};
std::optional<SuggestedDisable> SuggestedDisableOf(const FitSetup& setup, const FitAnalysis& analysis);

// Disable Suggested: the suspect SuggestedDisableOf names is switched off
// (a height: its vertical use only) and the transformation is solved again;
// the suspect's pair becomes the pair shown, when it has one. False, with
// nothing changed, when neither fit names a suspect.
bool DisableSuggestedPoint(Session& session, const FitSetup& setup, FitAnalysis& analysis, TransformDialogState& dialog);

// The residual table's vertical use switch of vertical control point n
// (1-based position in VerticalPairs): when it changed, the transformation is
// solved again and true is returned.
bool SwitchVerticalUse(Session& session, const FitSetup& setup, FitAnalysis& analysis, int n, bool used);

// A vertical weight typed in the residual table for vertical control point
// n: read by the rule of the pairs' weights (ReadWeight), stored and solved
// again, or refused with nothing changed (WeightRefused: the window tells
// WeightRefusal).
WeightEntry EnterVerticalWeight(const Surroundings& surroundings, Session& session, const FitSetup& setup, FitAnalysis& analysis, int n, std::string_view text);

// The two check boxes and the method options. None of them solves again:
// the figures follow at the next refresh, weight entry, switch or Transform.
void SetUseWeights(FitSetup& setup, bool checked);
void SetTransformControlPoints(FitSetup& setup, bool checked);
void ChooseMethod(FitSetup& setup, TransformKind method);

// The Vertical choice; the window solves again (Refresh) so that the figures follow.
void ChooseVerticalModel(FitSetup& setup, VerticalModel model);

// The check box that adds the quality appendix to the report; nothing is solved.
void SetQualityAppendix(FitSetup& setup, bool checked);

// The check box that adds the standard errors of the transformed points to the report; nothing is solved.
void SetPointErrors(FitSetup& setup, bool checked);

inline constexpr const char* NoMethodMessage = "Specify either a 4- or 6-parameter transformation.";

// Why Transform may not go ahead with the last solve, or "" when it may: no
// method chosen, or the chosen method's solution could not be computed from
// the enabled control points.
std::string TransformRefusal(const FitSetup& setup, const FitAnalysis& analysis);

}  // namespace qv
