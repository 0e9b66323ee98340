// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: the Quorvel developers

#pragma once

#include <string>
#include <string_view>

#include "core/fit_setup.h"
#include "core/session.h"
#include "core/surroundings.h"
#include "core/transform_state.h"
#include "transform/control_points.h"

namespace qv {

// The transformation dialog's own state; everything else it shows lives in
// AppState. The window, or the batch program, keeps one for the whole run.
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

// Disable Suggested: the suspect of the shown method's fit becomes the pair
// shown and is disabled, and the transformation is solved again. False, with
// nothing changed, when the fit names no suspect.
bool DisableSuggestedPoint(Session& session, const FitSetup& setup, FitAnalysis& analysis, TransformDialogState& dialog);

// The two check boxes and the method options. None of them solves again:
// the figures follow at the next refresh, weight entry, switch or Transform.
void SetUseWeights(FitSetup& setup, bool checked);
void SetTransformControlPoints(FitSetup& setup, bool checked);
void ChooseMethod(FitSetup& setup, TransformKind method);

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
