// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: the Quorvel developers

#pragma once

#include <string>

#include "core/fit_setup.h"
#include "core/interaction.h"
#include "core/options.h"
#include "core/report_build.h"
#include "core/session.h"
#include "core/surroundings.h"
#include "report/applied_report.h"

namespace qv {

// A job whose transformation is given: carries the source points (the
// points loaded, in SrcUnits) with the saved transformation in the
// direction applied, in place, as a Transform does. No target points, no
// solve.
//
// Points in other units than the direction takes are converted or refused
// as the unit question of a load decides (UnitConv: Always converts, Never
// refuses, Ask asks: Yes converts, No and Cancel refuse); SrcUnits then
// become the units taken and TgtUnits the units given. When a report is
// wanted it is built anew: header, the applied transformation, the points
// as read and the points transformed. The report counts as computed and the
// points as transformed, for the export, and SavedTransformationApplied is set.
//
// Returns the refusal (SavedTransformationRefusal, units refused, a
// transformation without inverse applied inversely) and then changes nothing.
std::string ApplySavedTransformation(const Surroundings& surroundings, Options& options, Session& session, const FitSetup& setup, ReportBuild& report, const AppliedTransformation& applied, Interaction& ui);

}  // namespace qv
