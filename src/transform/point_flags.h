// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: the Quorvel developers

#pragma once

#include <cstddef>
#include <string>

#include "core/transform_state.h"

namespace qv {

// What a control point's test marks it with, by rising weight: significant
// (T above the critical value) or the likely blunder.
enum class PointMark { None, Significant, Suspect };

// The flags every view of the point tests shows for a control point.
struct PointFlags {
    PointMark Mark = PointMark::None;
    bool WeaklyChecked = false;  // an enabled point of redundancy below WeakRedundancy
};

// The flags of a point from its test in a fit of positions or of heights:
// the suspect of its fit, else significant when tested; weakly checked when
// in use with a redundancy.
PointFlags FlagsOfTest(const PointStatistics& test, bool suspect, bool enabled);

// The flags of control point n (its position in ControlPoints) under the method.
PointFlags FlagsOf(const FitAnalysis& fit, std::size_t n, TransformKind method);

// A p-value with four decimals, "<0.0001" for one that would read 0.0000.
std::string PValueText(double p);

// A point's T with the decimals given; "inf" for a point tested against
// others that fit exactly (a p-value without T); empty for an untested one.
std::string TestStatisticText(const PointStatistics& test, int decimals);

}  // namespace qv
