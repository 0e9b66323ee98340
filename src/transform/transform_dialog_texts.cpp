/*
 * Turns the state and the dialog's current position into the texts and switch settings of the
 * transformation dialog, without changing either. One function covers the two solutions and the
 * options, the other the control point shown with its closure errors. Both take their figures from
 * the last solve, so they have to be called again after a solve or a change of the pair shown.
 * Figures of a solution are formatted only when it is available.
 */
#include "transform/transform_dialog_texts.h"

#include "core/number_format.h"
#include "transform/solver.h"

namespace qv {
namespace {

// The "0.0000" picture: at least one integer digit, exactly four decimals.
std::string FourDecimals(double value) {
    return FormatCoordinate(value, 4, false);
}

MethodOptionText MethodOption(const char* digit, bool available, double meanClosureError,
                              double standardDeviation) {
    // The figures are left out here because an unavailable solution still holds those of an
    // earlier solve. An available one reads like "4-Parameter Transformation : MeanErr = 0.0123
    // SDev = 0.0150".
    if (!available) return {std::string(digit) + "-Parameter Transformation", false};
    return {std::string(digit) + "-Parameter Transformation : MeanErr = " + FourDecimals(meanClosureError) +
                "   SDev = " + FourDecimals(standardDeviation),
            true};
}

// The number of enabled pairs among pairs 1 to n: the solver point of pair n when it is enabled.
int SolverPointOf(const AppState& state, int n) {
    // Solver points are made from enabled pairs only, so the two numberings drift apart after a
    // disabled pair. With pairs 1 and 3 enabled and 2 disabled, n = 3 gives j = 2. The n must not
    // exceed the count of pairs.
    int j = 0;
    for (int i = 0; i < n; ++i)
        if (state.ControlPoints[static_cast<std::size_t>(i)].Enabled) ++j;
    return j;
}

}  // namespace

SolutionSummaryTexts MakeSolutionSummaryTexts(const AppState& state) {
    const FourParameterSolution& four = state.Parameters.FourParameter;
    const SixParameterSolution& six = state.Parameters.SixParameter;
    SolutionSummaryTexts texts;
    texts.chkTransformAll = state.TransformControlPoints;
    texts.chkEnableWeights = state.UseWeights;
    texts.btnFourParm = MethodOption("4", MethodAvailable(state, TransformKind::Four), four.MeanClosureError,
                                     four.StandardDeviation);
    texts.btnSixParm = MethodOption("6", MethodAvailable(state, TransformKind::Six), six.MeanClosureError,
                                    six.StandardDeviation);
    texts.SelectedMethod = state.TransformMethod;
    return texts;
}

ControlPointTexts MakeControlPointTexts(const AppState& state, const TransformDialogState& dialog) {
    const int c = dialog.CurrentPoint;
    const int count = static_cast<int>(state.ControlPoints.size());
    ControlPointTexts texts;
    texts.frameCtrlPts = " Control Point " + std::to_string(c) + " of " + std::to_string(count) + " ";
    // With no pair to show, only the frame's heading is filled, for example " Control Point 1 of 0
    // ", and the other texts keep their defaults.
    if (c < 1 || c > count) return texts;

    const ControlPoint& pair = state.ControlPoints[static_cast<std::size_t>(c - 1)];
    const PointRecord& source = state.SourcePoints[pair.SourceIndex];
    texts.lblPtNum = "Number : " + source.PointNumber.str();
    texts.lblPtName = "Name : " + source.Description.str();
    texts.btnEnable = pair.Enabled;
    texts.txtWeight = FourDecimals(pair.Weight);

    ClosureErrors e;
    if (pair.Enabled) {
        texts.lblCtlX = "Control X - Transformed X = ";
        texts.lblCtlY = "Control Y - Transformed Y = ";
        // The closures come from the solver points of the last solve, so the pairs must not have
        // been switched since. Otherwise the count of enabled pairs would lead to another point.
        e = ComputeClosureErrors(state, SolverPointOf(state, c));
    } else {
        texts.lblCtlX = "(Target X - Transformed X) = ";
        texts.lblCtlY = "(Target Y - Transformed Y) = ";
        const PointRecord& target = state.TargetPoints[pair.TargetIndex];
        // A disabled pair has no solver point, so its closure is worked out from its own
        // coordinates in slot 0. It shows how well the pair fits a solution it had no part in.
        e = ClosureErrorsOf(state.Parameters, source.X[0], source.Y[0], target.X[0], target.Y[0]);
    }
    if (MethodAvailable(state, TransformKind::Four)) {
        texts.lblX4P = FourDecimals(e.dX4) + " (4-P)";
        texts.lblY4P = FourDecimals(e.dY4) + " (4-P)";
    } else {
        texts.lblX4P = "N/A";
        texts.lblY4P = "N/A";
    }
    if (MethodAvailable(state, TransformKind::Six)) {
        texts.lblX6P = FourDecimals(e.dX6) + " (6-P)";
        texts.lblY6P = FourDecimals(e.dY6) + " (6-P)";
    }
    return texts;
}

}  // namespace qv
