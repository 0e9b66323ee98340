// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: the Quorvel developers

#include "transform/point_flags.h"

#include "core/number_format.h"

namespace qv {

// Turns a point's stored test into the mark and the short texts shown for it. FlagsOf looks up the
// test and the suspect of one method and leaves the choice of flags to FlagsOfTest.
PointFlags FlagsOfTest(const PointStatistics& test, bool suspect, bool enabled) {
    PointFlags flags;
    if (suspect) {
        flags.Mark = PointMark::Suspect;
    } else if (test.pValue && test.significant) {
        flags.Mark = PointMark::Significant;
    }
    // Independent of the mark, so a suspect can be weakly checked too.
    flags.WeaklyChecked = enabled && test.redundancy && test.weaklyChecked;
    return flags;
}

PointFlags FlagsOf(const FitAnalysis& fit, std::size_t n, TransformKind method) {
    const ControlPointFit& point = fit.Points[n];
    // An empty Suspect equals no n, so without one no point is marked.
    return FlagsOfTest(point.TestUnder(method), fit.Of(method).Suspect == n, point.Enabled);
}

std::string PValueText(double p) {
    // Half a unit of the fourth decimal: 0.00004 would round to 0.0000, 0.00006 to 0.0001.
    if (p < 0.00005) return "<0.0001";
    return FormatCoordinate(p, 4, false);
}

std::string TestStatisticText(const PointStatistics& test, int decimals) {
    if (test.testStatistic) return FormatCoordinate(*test.testStatistic, decimals, false);
    if (test.pValue) return "inf";
    return {};
}

}  // namespace qv
