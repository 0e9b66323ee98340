// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: the Quorvel developers

#pragma once

#include <string>

#include "transform/saved_transformation.h"

namespace qv {

// The PROJ step that applies the saved transformation, as PROJ's cct reads
// it ("cct -I" applies its inverse):
//   +proj=affine +xoff=a0 +yoff=b0 +s11=a1 +s12=a2 +s21=b1 +s22=b2
// in the matrix form of AffineOf (PROJ: X' = xoff + s11 x + s12 y,
// Y' = yoff + s21 x + s22 y), every value with 17 significant digits, which
// read back to the same double. A vertical model adds +zoff, +s31 and +s32
// (Z' = zoff + s31 x + s32 y + z); PROJ adds the height difference to every
// z, 0 too, which this program keeps as "no elevation".
std::string ProjPipeline(const SavedTransformation& saved);

}  // namespace qv
