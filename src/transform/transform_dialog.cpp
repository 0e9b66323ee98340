// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: the Quorvel developers

#include "transform/transform_dialog.h"

#include "transform/control_points.h"
#include "transform/solver.h"

namespace qv {

// Puts the dialog back at the first pair and changes nothing else, so no solve is needed. The
// position is 1 even when the session has no control points.
void OpenTransformDialog(TransformDialogState& dialog) {
    dialog.CurrentPoint = 1;
}

void ShowPreviousPoint(TransformDialogState& dialog) {
    if (dialog.CurrentPoint > 1) --dialog.CurrentPoint;
}

void ShowNextPoint(TransformDialogState& dialog, const Session& session) {
    // The size is cast to int so that the comparison is signed. With no control points the test is
    // 1 < 0 and the position stays at 1, a pair that does not exist, so readers of CurrentPoint
    // check it against the count.
    if (dialog.CurrentPoint < static_cast<int>(session.ControlPoints.size())) ++dialog.CurrentPoint;
}

void ShowPoint(TransformDialogState& dialog, const Session& session, int n) {
    // An n out of range leaves the pair shown as it was. Callers holding an index from 0 have to
    // add 1 first.
    if (n >= 1 && n <= static_cast<int>(session.ControlPoints.size())) dialog.CurrentPoint = n;
}

bool EnableCurrentPoint(Session& session, const FitSetup& setup, FitAnalysis& analysis, const TransformDialogState& dialog) {
    // The outcome of EnableControlPoint decides whether to solve: on false the analysis still
    // matches the session and is left alone.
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
    // Every value but Six gives Four, so callers can look up a fit with the result even while no
    // method is chosen.
    return setup.TransformMethod == TransformKind::Six ? TransformKind::Six : TransformKind::Four;
}

std::optional<SuggestedDisable> SuggestedDisableOf(const FitSetup& setup, const FitAnalysis& analysis) {
    const TransformKind method = ShownMethod(setup);
    // Availability counts as well as the suspect, because a solution that could not be computed
    // keeps values of an earlier solve.
    if (const std::optional<std::size_t> suspect = analysis.Of(method).Suspect; analysis.Available(method) && suspect)
        return SuggestedDisable{PointComponent::Position, *suspect};
    const VerticalFit& vertical = analysis.Vertical;
    if (vertical.available && vertical.suspect) return SuggestedDisable{PointComponent::Height, *vertical.suspect};
    return std::nullopt;
}

bool DisableSuggestedPoint(Session& session, const FitSetup& setup, FitAnalysis& analysis, TransformDialogState& dialog) {
    // The suggestion is held by value, since the solve at the end changes the analysis it was
    // taken from.
    const std::optional<SuggestedDisable> suggested = SuggestedDisableOf(setup, analysis);
    if (!suggested) return false;
    if (suggested->Component == PointComponent::Position) {
        // DisableCurrentPoint works on the pair shown, so the suspect has to be shown first.
        // Position counts from 0 and CurrentPoint from 1: a suspect at position 4 is shown as
        // point 5.
        ShowPoint(dialog, session, static_cast<int>(suggested->Position) + 1);
        return DisableCurrentPoint(session, setup, analysis, dialog);
    }
    // The list has an entry for each vertical pair and is indexed without a range check, so the
    // analysis must belong to the present session. An entry without a value leaves the pair shown
    // unchanged.
    if (const std::optional<std::size_t> pair = ControlPointsOfVerticalPairs(session)[suggested->Position])
        ShowPoint(dialog, session, static_cast<int>(*pair) + 1);
    return SwitchVerticalUse(session, setup, analysis, static_cast<int>(suggested->Position) + 1, false);
}

bool SwitchVerticalUse(Session& session, const FitSetup& setup, FitAnalysis& analysis, int n, bool used) {
    if (n < 1 || n > static_cast<int>(session.VerticalPairs.size())) return false;
    // A switch already in the wanted position returns before the solve. The range test above must
    // come first, because n - 1 is used as an index here.
    if (session.VerticalPairs[static_cast<std::size_t>(n - 1)].Used == used) return false;
    SetVerticalUse(session, n, used);
    SolveTransformation(session, setup, analysis);
    return true;
}

WeightEntry EnterVerticalWeight(const Surroundings& surroundings, Session& session, const FitSetup& setup, FitAnalysis& analysis, int n, std::string_view text) {
    const WeightEntry entry = SetVerticalWeight(session, surroundings.DecimalSeparator, n, text);
    // Only a stored weight changes the session, so any other outcome skips the solve and is passed
    // on for the caller to report.
    if (entry == WeightEntry::Stored) SolveTransformation(session, setup, analysis);
    return entry;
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

void ChooseVerticalModel(FitSetup& setup, VerticalModel model) {
    setup.Vertical = model;
}

void SetQualityAppendix(FitSetup& setup, bool checked) {
    setup.QualityAppendix = checked;
}

void SetPointErrors(FitSetup& setup, bool checked) {
    setup.PointErrors = checked;
}

std::string TransformRefusal(const FitSetup& setup, const FitAnalysis& analysis) {
    // The setup is read directly and not through ShownMethod, which would turn a missing choice
    // into the four-parameter method and let Transform go ahead.
    const TransformKind method = setup.TransformMethod;
    if (method != TransformKind::Four && method != TransformKind::Six) return NoMethodMessage;
    if (MethodAvailable(analysis, method)) return {};
    // The enumerator's own value is printed as the number of parameters, so the values of
    // TransformKind are part of this message.
    return "The " + std::to_string(static_cast<int>(method)) +
           "-parameter transformation cannot be computed from the enabled control points.";
}

}  // namespace qv
