// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: the Quorvel developers

#include "transform/transform_dialog.h"

#include "transform/control_points.h"
#include "transform/solver.h"

namespace qv {

void OpenTransformDialog(TransformDialogState& dialog) {
    dialog.CurrentPoint = 1;
}

void ShowPreviousPoint(TransformDialogState& dialog) {
    if (dialog.CurrentPoint > 1) --dialog.CurrentPoint;
}

void ShowNextPoint(TransformDialogState& dialog, const AppState& state) {
    if (dialog.CurrentPoint < static_cast<int>(state.ControlPoints.size())) ++dialog.CurrentPoint;
}

void ShowPoint(TransformDialogState& dialog, const AppState& state, int n) {
    if (n >= 1 && n <= static_cast<int>(state.ControlPoints.size())) dialog.CurrentPoint = n;
}

bool EnableCurrentPoint(AppState& state, const TransformDialogState& dialog) {
    if (!EnableControlPoint(state, dialog.CurrentPoint)) return false;
    SolveTransformation(state);
    return true;
}

bool DisableCurrentPoint(AppState& state, const TransformDialogState& dialog) {
    if (!DisableControlPoint(state, dialog.CurrentPoint)) return false;
    SolveTransformation(state);
    return true;
}

TransformKind ShownMethod(const AppState& state) {
    return state.TransformMethod == TransformKind::Six ? TransformKind::Six : TransformKind::Four;
}

bool DisableSuggestedPoint(AppState& state, TransformDialogState& dialog) {
    const TransformKind method = ShownMethod(state);
    const std::optional<std::size_t> suspect = state.Fit.Of(method).Suspect;
    if (!state.Fit.Available(method) || !suspect) return false;
    ShowPoint(dialog, state, static_cast<int>(*suspect) + 1);
    return DisableCurrentPoint(state, dialog);
}

WeightEntry EnterWeight(AppState& state, const TransformDialogState& dialog, std::string_view text) {
    const WeightEntry entry = SetControlPointWeight(state, dialog.CurrentPoint, text);
    if (entry == WeightEntry::Stored) SolveTransformation(state);
    return entry;
}

void SetUseWeights(AppState& state, bool checked) {
    state.UseWeights = checked;
}

void SetTransformControlPoints(AppState& state, bool checked) {
    state.TransformControlPoints = checked;
}

void ChooseMethod(AppState& state, TransformKind method) {
    state.TransformMethod = method;
}

void SetQualityAppendix(AppState& state, bool checked) {
    state.QualityAppendix = checked;
}

void SetPointErrors(AppState& state, bool checked) {
    state.PointErrors = checked;
}

std::string TransformRefusal(const AppState& state) {
    const TransformKind method = state.TransformMethod;
    if (method != TransformKind::Four && method != TransformKind::Six) return NoMethodMessage;
    if (MethodAvailable(state, method)) return {};
    return "The " + std::to_string(static_cast<int>(method)) +
           "-parameter transformation cannot be computed from the enabled control points.";
}

}  // namespace qv
