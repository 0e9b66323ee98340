// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: the Quorvel developers

#include <cmath>
#include <exception>
#include <limits>
#include <string>
#include <vector>

#include "byte_reader.h"
#include "export/vertical_json.h"
#include "report/vertical_page.h"
#include "statistics_checks.h"
#include "targets.h"
#include "transform/vertical_sentence.h"
#include "view/vertical_texts.h"

namespace qv::fuzz {
namespace {

// What one input decodes to: the arguments of a single FitVertical call.
struct VerticalInput {
    VerticalModel model = VerticalModel::Shift;
    FitTestSettings tests;
    std::vector<VerticalControlPoint> points;
};

// Consumes the bytes in the order that targets.h gives; moving a read would change the meaning of
// existing corpus inputs. Sigma's bytes are taken even when bit 1 is clear, so the later fields
// stay in place.
VerticalInput InputOf(std::string_view input) {
    ByteReader bytes(input);
    VerticalInput v;
    const unsigned flags = bytes.Byte();
    v.model = (flags & 1u) ? VerticalModel::Plane : VerticalModel::Shift;
    const double sigma = bytes.Magnitude();
    if (flags & 2u) v.tests.Sigma = sigma;
    v.tests.Alpha = std::pow(std::numeric_limits<double>::denorm_min(), bytes.Fraction());
    while (!bytes.AtEnd()) {
        VerticalControlPoint& p = v.points.emplace_back();
        // The new point is already in the list, so the numbers start at 1.
        p.number = std::to_string(v.points.size());
        p.easting = bytes.Scaled();
        p.northing = bytes.Scaled();
        p.sourceHeight = bytes.Scaled();
        p.targetHeight = bytes.Scaled();
        p.weight = bytes.Magnitude();
        // A set bit 0 takes the point out of use: a byte of 2 keeps it, 3 switches it off.
        p.used = (bytes.Byte() & 1u) == 0;
    }
    return v;
}

// The point's own residual must always be finite, while the other figures may be absent. A point
// out of use must have neither a redundancy nor a residual if disabled, as it had no part in the
// fit.
std::string PointFault(const VerticalFit& fit, std::size_t i) {
    const VerticalPointFit& p = fit.points[i];
    if (!std::isfinite(p.residual)) return "a residual that is not finite";
    if (!Finite(p.residualIfDisabled)) return "a residual if disabled that is not finite";
    if (!p.used && (p.test.redundancy || p.residualIfDisabled)) return "test figures of a point out of use";
    return PointStatisticsFault(p.test);
}

// The count is compared first because the suspect check below bounds its index by count and then
// reads fit.points.
std::string FitFault(const VerticalFit& fit, std::size_t count) {
    if (fit.points.size() != count) return "not one result a point";
    const VerticalParameters& p = fit.parameters;
    if (!(std::isfinite(p.shift) && std::isfinite(p.slopeNorth) && std::isfinite(p.slopeEast) &&
          std::isfinite(p.originEasting) && std::isfinite(p.originNorthing) && std::isfinite(fit.rms)))
        return "a parameter or RMS that is not finite";
    // True in both bad cases: available with a reason given, and unavailable with none. A sound
    // fit has exactly one of the two.
    if (fit.available == !fit.unavailableReason.empty()) return "an availability that disagrees with its reason";
    if (!fit.available && p.model != VerticalModel::None) return "an unavailable model that changes the heights";
    for (std::size_t i = 0; i < fit.points.size(); ++i)
        if (std::string fault = PointFault(fit, i); !fault.empty()) return fault;
    // The statistics drawn from the fit go through the same checks as those of the statistics
    // target; the fit's own suspect is checked separately below.
    if (std::string fault = FitStatisticsFault(TestedVerticalStatistics(fit)); !fault.empty()) return fault;
    // The index is tested against count before it is used, so a suspect equal to count is reported
    // and not looked up.
    if (fit.suspect && (*fit.suspect >= count || !fit.points[*fit.suspect].test.significant))
        return "a suspect that is not a significant point";
    if (fit.largestResidual && !fit.points[*fit.largestResidual].used) return "a largest residual out of use";
    return {};
}

}  // namespace

std::string VerticalFault(std::string_view input) {
    const VerticalInput v = InputOf(input);
    try {
        // The fit is checked before any text is made from it, so a bad figure is reported as such
        // and not through what the page or JSON makes of it. The outputs below are dropped: they
        // are made only to see whether one throws, and dump() takes the JSON as far as its text.
        const VerticalFit fit = FitVertical(v.points, v.model, v.tests);
        if (std::string fault = FitFault(fit, v.points.size()); !fault.empty()) return fault;
        VerticalPageLines(fit, "m", 4);
        VerticalJson(fit).dump();
        for (std::size_t i = 0; i < fit.points.size(); ++i) VerticalPointJson(fit, i).dump();
        VerticalPointRows(fit);
        VerticalSummaryText(fit);
        VerticalSuggestionText(fit);
    } catch (const std::exception& e) {
        return std::string("an exception escaped: ") + e.what();
    }
    return {};
}

}  // namespace qv::fuzz
