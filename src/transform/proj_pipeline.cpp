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

std::string ProjPipeline(const SavedTransformation& saved) {
    const AffineParameters p = AffineOf(saved);
    return "+proj=affine" + ProjValue("xoff", p.a0) + ProjValue("yoff", p.b0) + ProjValue("s11", p.a1) +
           ProjValue("s12", p.a2) + ProjValue("s21", p.b1) + ProjValue("s22", p.b2);
}

}  // namespace qv
