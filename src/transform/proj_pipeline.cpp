// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: the Quorvel developers

#include "transform/proj_pipeline.h"

#include <charconv>

namespace qv {

// " +name=value" with 17 significant digits, whatever the locale.
static std::string ProjValue(const char* name, double value) {
    char digits[40];
    const auto written = std::to_chars(digits, digits + sizeof digits, value, std::chars_format::general, 17);
    return std::string(" +") + name + "=" + std::string(digits, written.ptr);
}

// The heights' model in source coordinates: z' = z + c + sN (N - N0) + sE (E - E0)
// with E = xoff + s11 x + s12 y and N = yoff + s21 x + s22 y gives
// z' = zoff + s31 x + s32 y + z.
static std::string ProjHeights(const VerticalParameters& v, const AffineParameters& p) {
    if (v.model == VerticalModel::None) return {};
    const double zoff = v.shift - v.slopeEast * v.originEasting - v.slopeNorth * v.originNorthing +
                        v.slopeEast * p.a0 + v.slopeNorth * p.b0;
    const double s31 = v.slopeEast * p.a1 + v.slopeNorth * p.b1;
    const double s32 = v.slopeEast * p.a2 + v.slopeNorth * p.b2;
    return ProjValue("zoff", zoff) + ProjValue("s31", s31) + ProjValue("s32", s32);
}

std::string ProjPipeline(const SavedTransformation& saved) {
    const AffineParameters p = AffineOf(saved);
    return "+proj=affine" + ProjValue("xoff", p.a0) + ProjValue("yoff", p.b0) + ProjValue("s11", p.a1) +
           ProjValue("s12", p.a2) + ProjValue("s21", p.b1) + ProjValue("s22", p.b2) + ProjHeights(saved.Vertical, p);
}

}  // namespace qv
