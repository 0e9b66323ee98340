// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: the Quorvel developers

#include "view/transform_dialog_texts.h"

#include "core/number_format.h"
#include "transform/solver.h"
#include "transform/vertical_sentence.h"
#include "view/vertical_texts.h"

namespace qv {
namespace {

// The "0.0000" picture: at least one integer digit, exactly four decimals.
std::string FourDecimals(double value) {
    return FormatCoordinate(value, 4, false);
}

// An unavailable method gets its bare name, and its two numbers are not looked at. An available
// one given "4", 0.0123 and 0.015 reads "4-Parameter Transformation : MeanErr = 0.0123   SDev =
// 0.0150".
MethodOptionText MethodOption(const char* digit, bool available, double meanClosureError,
                              double standardDeviation) {
    if (!available) return {std::string(digit) + "-Parameter Transformation", false};
    return {std::string(digit) + "-Parameter Transformation : MeanErr = " + FourDecimals(meanClosureError) +
                "   SDev = " + FourDecimals(standardDeviation),
            true};
}

// The suggestion takes the second line when there is one, the sentence otherwise. The line break
// goes in only before a non-empty second line, so the summary is not followed by an empty one.
std::string VerticalFitText(const VerticalFit& fit) {
    const std::string summary = VerticalSummaryText(fit);
    const std::string below = VerticalSuggestionText(fit).value_or(VerticalSentence(fit));
    return below.empty() ? summary : summary + "\n" + below;
}

}  // namespace

SolutionSummaryTexts MakeSolutionSummaryTexts(const FitSetup& setup, const FitAnalysis& analysis) {
    const FourParameterSolution& four = analysis.Parameters.FourParameter;
    const SixParameterSolution& six = analysis.Parameters.SixParameter;
    SolutionSummaryTexts texts;
    texts.chkTransformAll = setup.TransformControlPoints;
    texts.chkEnableWeights = setup.UseWeights;
    texts.chkQualityAppendix = setup.QualityAppendix;
    texts.chkPointErrors = setup.PointErrors;
    // Availability is asked of the analysis and not read from the figures, so what a solution
    // holds for a method that failed does not reach its caption.
    texts.btnFourParm = MethodOption("4", MethodAvailable(analysis, TransformKind::Four), four.MeanClosureError,
                                     four.StandardDeviation);
    texts.btnSixParm = MethodOption("6", MethodAvailable(analysis, TransformKind::Six), six.MeanClosureError,
                                    six.StandardDeviation);
    texts.SelectedMethod = setup.TransformMethod;
    texts.SelectedVertical = setup.Vertical;
    texts.lblVerticalFit = VerticalFitText(analysis.Vertical);
    return texts;
}

ControlPointTexts MakeControlPointTexts(const Session& session, const FitAnalysis& analysis, const TransformDialogState& dialog) {
    const int c = dialog.CurrentPoint;
    const int count = static_cast<int>(session.ControlPoints.size());
    ControlPointTexts texts;
    texts.frameCtrlPts = " Control Point " + std::to_string(c) + " of " + std::to_string(count) + " ";
    // Outside 1 to count there is no pair to read, so only the heading is filled: an empty list
    // with CurrentPoint 0 gives " Control Point 0 of 0 " and leaves the rest at its defaults. The
    // return also keeps c - 1 within the list.
    if (c < 1 || c > count) return texts;

    const ControlPoint& pair = session.ControlPoints[static_cast<std::size_t>(c - 1)];
    const PointRecord& source = session.SourcePoints[pair.SourceIndex];
    texts.lblPtNum = "Number : " + source.PointNumber.str();
    texts.lblPtName = "Name : " + source.Description.str();
    texts.btnEnable = pair.Enabled;
    texts.txtWeight = FourDecimals(pair.Weight);

    // The wording follows the switch, the figures do not: for either kind of pair dX and dY come
    // from the same fields of the fit below.
    texts.lblCtlX = pair.Enabled ? "Control X - Transformed X = " : "(Target X - Transformed X) = ";
    texts.lblCtlY = pair.Enabled ? "Control Y - Transformed Y = " : "(Target Y - Transformed Y) = ";
    // Read at the pair's own position, so the analysis must hold an entry for each control point,
    // in the order of the session's list.
    const ControlPointFit& fit = analysis.Points[static_cast<std::size_t>(c - 1)];
    if (MethodAvailable(analysis, TransformKind::Four)) {
        texts.lblX4P = FourDecimals(fit.Four.dX) + " (4-P)";
        texts.lblY4P = FourDecimals(fit.Four.dY) + " (4-P)";
    } else {
        texts.lblX4P = "N/A";
        texts.lblY4P = "N/A";
    }
    if (MethodAvailable(analysis, TransformKind::Six)) {
        texts.lblX6P = FourDecimals(fit.Six.dX) + " (6-P)";
        texts.lblY6P = FourDecimals(fit.Six.dY) + " (6-P)";
    }
    return texts;
}

}  // namespace qv
