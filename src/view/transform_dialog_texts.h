// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: the Quorvel developers

#pragma once

#include <string>

#include "core/fit_setup.h"
#include "core/session.h"
#include "core/transform_state.h"
#include "transform/transform_dialog.h"

namespace qv {

// A method option of the lower frame: its caption and whether it can be chosen.
struct MethodOptionText {
    std::string Caption;
    bool Enabled = false;
};

// What the dialog shows of the last solve and of the settings (fields named
// after the dialog's controls).
struct SolutionSummaryTexts {
    bool chkTransformAll = false;   // checked
    bool chkEnableWeights = false;  // checked: txtWeight shown and lblNoWt hidden, else the reverse
    bool chkQualityAppendix = false;  // checked
    bool chkPointErrors = false;      // checked
    MethodOptionText btnFourParm;
    MethodOptionText btnSixParm;
    TransformKind SelectedMethod = TransformKind::None;  // the option shown selected; None: neither
    VerticalModel SelectedVertical = VerticalModel::None;  // the Vertical option selected
    // The vertical fit of the last solve on two lines: its summary
    // (VerticalSummaryText), then the height Disable Suggested would switch
    // off or, without a vertical suspect, the sentence on the height tests;
    // "" under model None.
    std::string lblVerticalFit;
};

// What the upper frame shows for the control point shown.
struct ControlPointTexts {
    std::string frameCtrlPts;  // " Control Point c of N "
    std::string lblPtNum;
    std::string lblPtName;
    bool btnEnable = false;  // selected; btnDisable is selected when false
    std::string txtWeight;   // the pair's weight, shown while UseWeights is set
    std::string lblCtlX;
    std::string lblCtlY;
    std::string lblX4P;  // "N/A" while the four-parameter solution is unavailable
    std::string lblY4P;
    std::string lblX6P;  // empty while the six-parameter solution is unavailable
    std::string lblY6P;
};

// The settings and the mean closure error and standard deviation of both
// methods and the vertical fit. A method whose solution the last solve could
// not compute (too few enabled pairs, or no solution from them) is offered
// disabled, without figures.
SolutionSummaryTexts MakeSolutionSummaryTexts(const FitSetup& setup, const FitAnalysis& analysis);

// The pair at the dialog's CurrentPoint with its closure errors under both
// methods of the last solve: for an enabled pair those of the solve, for a
// disabled one its target point minus its source point transformed.
ControlPointTexts MakeControlPointTexts(const Session& session, const FitAnalysis& analysis, const TransformDialogState& dialog);

}  // namespace qv
