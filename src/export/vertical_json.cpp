// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: the Quorvel developers

#include "export/vertical_json.h"

#include <string>

#include "core/latin1_utf8.h"

namespace qv {
namespace {

using Json = OrderedJson;

// Turns a finished vertical fit into two JSON objects, one for the whole fit and one for a single
// point. Keys are assigned in the order the document promises. Nulls come by two routes: some
// values are gated here on the fit's available flag, while the others are passed to the shared
// number helpers, which decide from the stored value alone.
Json Text(const std::string& latin1) {
    return Utf8OfLatin1(latin1);
}

// An index that is set must lie within fit.points, as it is not checked here.
Json PointNumber(const VerticalFit& fit, const std::optional<std::size_t>& i) {
    return i ? Text(fit.points[*i].number) : Json(nullptr);
}

Json MaxResidual(const VerticalFit& fit) {
    if (!fit.largestResidual) return nullptr;
    Json largest;
    largest["number"] = PointNumber(fit, fit.largestResidual);
    largest["value"] = JsonNumber(fit.points[*fit.largestResidual].residual);
    return largest;
}

}  // namespace

OrderedJson VerticalJson(const VerticalFit& fit) {
    if (fit.model == VerticalModel::None) return nullptr;
    const VerticalParameters& p = fit.parameters;
    const bool available = fit.available;
    // Keeps parameters stored in an unavailable fit out of the document, where they would read as
    // results.
    const auto figure = [available](double value) { return available ? JsonNumber(value) : Json(nullptr); };
    Json vertical;
    vertical["model"] = std::string(VerticalModelName(fit.model));
    vertical["shift"] = figure(p.shift);
    vertical["slope_north_ppm"] = figure(SlopePpm(p.slopeNorth));
    vertical["slope_east_ppm"] = figure(SlopePpm(p.slopeEast));
    vertical["origin"] = available ? Json{{"x", JsonNumber(p.originEasting)}, {"y", JsonNumber(p.originNorthing)}}
                                   : Json(nullptr);
    vertical["rms"] = figure(fit.rms);
    vertical["max_residual"] = MaxResidual(fit);
    // Zero is a real count and is written as 0: a plane through three points has 3 - 3 = 0 degrees
    // of freedom, while null means no fit.
    vertical["degrees_of_freedom"] = available ? Json(fit.statistics.degreesOfFreedom) : Json(nullptr);
    vertical["sigma0_a_posteriori"] = JsonNumber(fit.statistics.sigma0);
    vertical["suspect"] = PointNumber(fit, fit.suspect);
    vertical["unavailable_reason"] = available ? Json(nullptr) : Text(fit.unavailableReason);
    Json warnings = Json::array();
    for (const std::string& warning : fit.warnings) warnings.push_back(Text(warning));
    vertical["warnings"] = std::move(warnings);
    return vertical;
}

// The caller keeps i below the size of fit.points. Of the figures, only the residual is gated on
// availability here.
OrderedJson VerticalPointJson(const VerticalFit& fit, std::size_t i) {
    const VerticalPointFit& point = fit.points[i];
    const PointStatistics& test = point.test;
    Json json;
    json["used"] = point.used;
    json["residual"] = fit.available ? JsonNumber(point.residual) : Json(nullptr);
    json["redundancy"] = JsonNumber(test.redundancy);
    json["residual_if_disabled"] = JsonNumber(point.residualIfDisabled);
    json["test_statistic"] = JsonNumber(test.testStatistic);
    json["p_value"] = JsonTailNumber(test.pValue);
    json["significant"] = JsonSignificant(test);
    json["minimal_detectable_blunder"] = JsonNumber(test.minimalDetectableBlunder);
    json["weakly_checked"] = JsonWeaklyChecked(test);
    return json;
}

}  // namespace qv
