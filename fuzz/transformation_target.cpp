// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: the Quorvel developers

#include <cmath>
#include <string>

#include "targets.h"
#include "transform/inverse_transformation.h"
#include "transform/proj_pipeline.h"
#include "transform/transformation_file.h"

namespace qv::fuzz {
namespace {

bool SameParameters(const SavedTransformation& a, const SavedTransformation& b) {
    const AffineParameters p = AffineOf(a);
    const AffineParameters q = AffineOf(b);
    return p.a0 == q.a0 && p.a1 == q.a1 && p.a2 == q.a2 && p.b0 == q.b0 && p.b1 == q.b1 && p.b2 == q.b2;
}

}  // namespace

// A document is read or refused with a reason; one read has an inverse and
// a PROJ string, and is written and read back the same: method, parameters,
// units, the count of control points and the keys of a later version.
std::string TransformationFault(std::string_view input) {
    const TransformationRead read = ReadTransformationDocument(input);
    if (!read.Saved) return read.Refusal.empty() ? "a document refused without a reason" : "";
    const SavedTransformation& saved = *read.Saved;
    if (!InverseOf(saved)) return "a document read whose transformation has no inverse";
    if (ProjPipeline(saved).rfind("+proj=affine +xoff=", 0) != 0) return "a PROJ string of another form";
    const TransformationRead back = ReadTransformationDocument(TransformationDocument(saved));
    if (!back.Saved) return "a document written that reads back refused: " + back.Refusal;
    if (back.Saved->Method != saved.Method || !SameParameters(*back.Saved, saved))
        return "parameters that read back otherwise";
    if (back.Saved->Source.English != saved.Source.English || back.Saved->Target.English != saved.Target.English)
        return "units that read back otherwise";
    if (back.Saved->ControlPoints.size() != saved.ControlPoints.size()) return "control points lost in writing";
    if (back.Saved->OtherKeys != saved.OtherKeys) return "the keys of a later version lost in writing";
    return {};
}

}  // namespace qv::fuzz
