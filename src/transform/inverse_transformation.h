// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: the Quorvel developers

#pragma once

#include <optional>

#include "transform/saved_transformation.h"
#include "transform/solver.h"

namespace qv {

// The exact inverse of a saved transformation, in closed form:
// x = m11 (X' - a0) + m12 (Y' - b0), y = m21 (X' - a0) + m22 (Y' - b0),
// where m is the inverse of the matrix [a1 a2; b1 b2].
struct InverseTransformation {
    double a0 = 0.0, b0 = 0.0;
    double m11 = 0.0, m12 = 0.0, m21 = 0.0, m22 = 0.0;
};

// The inverse; nothing when the transformation has none: a parameter that
// is not finite, or a determinant a1 b2 - a2 b1 that is 0 or lost in the
// rounding of its products (below 1e-12 of the larger).
std::optional<InverseTransformation> InverseOf(const SavedTransformation& saved);

// The point (X', Y') carried back.
PlanePoint ApplyInverse(const InverseTransformation& inverse, double x, double y);

}  // namespace qv
