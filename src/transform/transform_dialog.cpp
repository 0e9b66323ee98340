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

void ShowNextPoint(TransformDialogState& dialog, const Session& session) {
    if (dialog.CurrentPoint < static_cast<int>(session.ControlPoints.size())) ++dialog.CurrentPoint;
}

void ShowPoint(TransformDialogState& dialog, const Session& session, int n) {
    if (n >= 1 && n <= static_cast<int>(session.ControlPoints.size())) dialog.CurrentPoint = n;
}

bool EnableCurrentPoint(Session& session, const FitSetup& setup, FitAnalysis& analysis, const TransformDialogState& dialog) {
    if (!EnableControlPoint(session, dialog.CurrentPoint)) return false;
    SolveTransformation(session, setup, analysis);
    return true;
}

bool DisableCurrentPoint(Session& session, const FitSetup& setup, FitAnalysis& analysis, const TransformDialogState& dialog) {
    if (!DisableControlPoint(session, dialog.CurrentPoint)) return false;
    SolveTransformation(session, setup, analysis);
    return true;
}

TransformKind ShownMethod(const FitSetup& setup) {
    return setup.TransformMethod == TransformKind::Six ? TransformKind::Six : TransformKind::Four;
}

bool DisableSuggestedPoint(Session& session, const FitSetup& setup, FitAnalysis& analysis, TransformDialogState& dialog) {
    const TransformKind method = ShownMethod(setup);
    const std::optional<std::size_t> suspect = analysis.Of(method).Suspect;
    if (!analysis.Available(method) || !suspect) return false;
    ShowPoint(dialog, session, static_cast<int>(*suspect) + 1);
    return DisableCurrentPoint(session, setup, analysis, dialog);
}

WeightEntry EnterWeight(const Surroundings& surroundings, Session& session, const FitSetup& setup, FitAnalysis& analysis, const TransformDialogState& dialog, std::string_view text) {
    const WeightEntry entry = SetControlPointWeight(session, surroundings.DecimalSeparator, dialog.CurrentPoint, text);
    if (entry == WeightEntry::Stored) SolveTransformation(session, setup, analysis);
    return entry;
}

void SetUseWeights(FitSetup& setup, bool checked) {
    setup.UseWeights = checked;
}

void SetTransformControlPoints(FitSetup& setup, bool checked) {
    setup.TransformControlPoints = checked;
}

void ChooseMethod(FitSetup& setup, TransformKind method) {
    setup.TransformMethod = method;
}

void SetQualityAppendix(FitSetup& setup, bool checked) {
    setup.QualityAppendix = checked;
}

void SetPointErrors(FitSetup& setup, bool checked) {
    setup.PointErrors = checked;
}

std::string TransformRefusal(const FitSetup& setup, const FitAnalysis& analysis) {
    const TransformKind method = setup.TransformMethod;
    if (method != TransformKind::Four && method != TransformKind::Six) return NoMethodMessage;
    if (MethodAvailable(analysis, method)) return {};
    return "The " + std::to_string(static_cast<int>(method)) +
           "-parameter transformation cannot be computed from the enabled control points.";
}

}  // namespace qv
