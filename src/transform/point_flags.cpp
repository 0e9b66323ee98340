// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: the Quorvel developers

#include "transform/point_flags.h"

#include "core/number_format.h"

namespace qv {

PointFlags FlagsOf(const FitAnalysis& fit, std::size_t n, TransformKind method) {
    PointFlags flags;
    const ControlPointFit& point = fit.Points[n];
    const PointStatistics& test = point.TestUnder(method);
    if (fit.Of(method).Suspect == n) {
        flags.Mark = PointMark::Suspect;
    } else if (test.pValue && test.significant) {
        flags.Mark = PointMark::Significant;
    }
    flags.WeaklyChecked = point.Enabled && test.redundancy && test.weaklyChecked;
    return flags;
}

std::string PValueText(double p) {
    if (p < 0.00005) return "<0.0001";
    return FormatCoordinate(p, 4, false);
}

}  // namespace qv
