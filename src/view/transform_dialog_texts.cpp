// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: the Quorvel developers

#include "view/transform_dialog_texts.h"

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
    if (!available) return {std::string(digit) + "-Parameter Transformation", false};
    return {std::string(digit) + "-Parameter Transformation : MeanErr = " + FourDecimals(meanClosureError) +
                "   SDev = " + FourDecimals(standardDeviation),
            true};
}

}  // namespace

SolutionSummaryTexts MakeSolutionSummaryTexts(const AppState& state) {
    const FourParameterSolution& four = state.Fit.Parameters.FourParameter;
    const SixParameterSolution& six = state.Fit.Parameters.SixParameter;
    SolutionSummaryTexts texts;
    texts.chkTransformAll = state.TransformControlPoints;
    texts.chkEnableWeights = state.UseWeights;
    texts.chkQualityAppendix = state.QualityAppendix;
    texts.chkPointErrors = state.PointErrors;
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
    if (c < 1 || c > count) return texts;

    const ControlPoint& pair = state.ControlPoints[static_cast<std::size_t>(c - 1)];
    const PointRecord& source = state.SourcePoints[pair.SourceIndex];
    texts.lblPtNum = "Number : " + source.PointNumber.str();
    texts.lblPtName = "Name : " + source.Description.str();
    texts.btnEnable = pair.Enabled;
    texts.txtWeight = FourDecimals(pair.Weight);

    texts.lblCtlX = pair.Enabled ? "Control X - Transformed X = " : "(Target X - Transformed X) = ";
    texts.lblCtlY = pair.Enabled ? "Control Y - Transformed Y = " : "(Target Y - Transformed Y) = ";
    const ControlPointFit& fit = state.Fit.Points[static_cast<std::size_t>(c - 1)];
    if (MethodAvailable(state, TransformKind::Four)) {
        texts.lblX4P = FourDecimals(fit.Four.dX) + " (4-P)";
        texts.lblY4P = FourDecimals(fit.Four.dY) + " (4-P)";
    } else {
        texts.lblX4P = "N/A";
        texts.lblY4P = "N/A";
    }
    if (MethodAvailable(state, TransformKind::Six)) {
        texts.lblX6P = FourDecimals(fit.Six.dX) + " (6-P)";
        texts.lblY6P = FourDecimals(fit.Six.dY) + " (6-P)";
    }
    return texts;
}

}  // namespace qv
