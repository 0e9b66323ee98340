// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: the Quorvel developers

#pragma once

#include <optional>
#include <string>
#include <vector>

#include "core/fit_setup.h"
#include "core/report_build.h"
#include "transform/saved_transformation.h"

namespace qv {

// A saved transformation as a job applies it: the file it was read from and
// the direction.
struct AppliedTransformation {
    SavedTransformation Saved;
    std::string FileName;
    ApplyDirection Direction = ApplyDirection::Forward;
};

// Appends the section of an applied transformation from a new page: the
// method and direction, the file and where the transformation came from
// (date, control points, mean closure error, the systems), the parameters
// and the formulas, and, when the points were converted on the way in, the
// units they were converted from (convertedFromEnglish). Every non-empty
// line is 80 characters unless a value is longer than its field.
void WriteAppliedTransformation(const FitSetup& setup, ReportBuild& report, const AppliedTransformation& applied,
                                std::optional<bool> convertedFromEnglish);

// The saved transformation as the report and the dialog that applies one
// show it, one text a line: where it came from (date, control points, mean
// closure error, the job's texts, the systems with their units), the
// parameters and the formulas.
std::vector<std::string> SavedTransformationLines(const SavedTransformation& saved);

// The headings of the lists of the points as read and as transformed.
std::string ReadListHeading(ApplyDirection direction);
std::string TransformedListHeading(ApplyDirection direction);

}  // namespace qv
