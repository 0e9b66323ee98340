// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: the Quorvel developers

#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/write_steps.h"
#include "transform/saved_transformation.h"

namespace qv {

// The transformation file (".qvtrf"): a UTF-8 JSON document that later jobs,
// later versions of the program and other programs read. Keys in order:
//
//   "format"         "quorvel-transformation"
//   "version"        1; a file of a later version is refused
//   "method"         "four_parameter" or "six_parameter"
//   "parameters"     {"a0", "a1", "b0", "b1"}, and "a2", "b2" for six
//                    parameters, named and meant as in the report:
//                    X' = a0 + a1 x - b1 y, Y' = b0 + b1 x + a1 y (four);
//                    X' = a0 + a1 x + a2 y, Y' = b0 + b1 x + b2 y (six)
//   "units"          {"source", "target"}: "english" (US survey feet) or "metric"
//   "created"        the date of the job, "yyyy-mm-dd"
//   "header"         {"th_number", "sp_number", "description", "source" and
//                    "target": {"horizontal_datum", "vertical_datum",
//                    "coordinate_system"}}
//   "control_points" the enabled control points of the solve: {"number",
//                    "weight", "dx", "dy", "length"}, closures target minus
//                    transformed
//   "mean_closure_error", "standard_error_of_unit_weight" (null without
//                    degrees of freedom), "degrees_of_freedom"
//   "proj_pipeline"  the same transformation as a PROJ step (proj_pipeline.h)
//
// followed by the keys of OtherKeys. Numbers read back to the same double.
// Reading needs the format, version, method, parameters and units; the
// rest describes the origin and is taken as far as it is there.
inline constexpr const char* TransformationFormat = "quorvel-transformation";
inline constexpr int TransformationVersion = 1;
inline constexpr const char* TransformationFileSuffix = ".qvtrf";

// The name with the suffix TransformationFileSuffix when its file name has
// no suffix of its own.
std::string WithTransformationSuffix(const std::string& path);

// The document, ending with a newline.
std::string TransformationDocument(const SavedTransformation& saved);

// A transformation read, or why it is refused.
struct TransformationRead {
    std::optional<SavedTransformation> Saved;
    std::string Refusal;  // one sentence; empty when read
};

// Reads a document. Refused: not JSON, not of this format, of a later
// version, a method or units of other words, a parameter missing or not a
// number, and parameters that give a singular transformation (no inverse).
TransformationRead ReadTransformationDocument(std::string_view bytes);

// Reads the file; a refusal names the file and gives the reason.
TransformationRead LoadTransformationFile(const std::string& path);

// Writes the document to the file through the safe write (a failed write
// leaves the file that was there). An existing transformation file that is
// written again keeps the keys this version does not know. Never writes over
// one of the input files. "" on success, else the message for the user,
// errno then holding the system's reason (0 for the program's own refusal).
std::string SaveTransformationFile(const std::string& path, const SavedTransformation& saved,
                                   const std::vector<std::string>& inputFiles,
                                   const WriteSteps& steps = SystemWriteSteps());

}  // namespace qv
