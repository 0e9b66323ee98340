// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: the Quorvel developers

#include "transform/inverse_transformation.h"

#include <algorithm>
#include <cmath>

namespace qv {

// The smallest determinant, as a part of its larger product, that the
// rounding of a double leaves meaningful.
static constexpr double SingularRatio = 1e-12;

std::optional<InverseTransformation> InverseOf(const SavedTransformation& saved) {
    const AffineParameters p = AffineOf(saved);
    for (const double value : {p.a0, p.a1, p.a2, p.b0, p.b1, p.b2})
        if (!std::isfinite(value)) return std::nullopt;
    const double diagonal = p.a1 * p.b2;
    const double cross = p.a2 * p.b1;
    const double determinant = diagonal - cross;
    const double larger = std::max(std::fabs(diagonal), std::fabs(cross));
    if (determinant == 0.0 || !std::isfinite(determinant) || std::fabs(determinant) <= SingularRatio * larger)
        return std::nullopt;
    return InverseTransformation{p.a0, p.b0, p.b2 / determinant, -p.a2 / determinant, -p.b1 / determinant,
                                 p.a1 / determinant};
}

PlanePoint ApplyInverse(const InverseTransformation& inverse, double x, double y) {
    const double dx = x - inverse.a0;
    const double dy = y - inverse.b0;
    return {inverse.m11 * dx + inverse.m12 * dy, inverse.m21 * dx + inverse.m22 * dy};
}

}  // namespace qv
