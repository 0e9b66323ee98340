// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: the Quorvel developers

#include "export/results_json.h"

#include <cmath>
#include <cstddef>
#include <string_view>
#include <utility>

#include <nlohmann/json.hpp>

#include "core/constants.h"

namespace qv {
namespace {

// Keeps the keys in the order they are set.
using Json = nlohmann::ordered_json;

// The program's texts are 8-bit Latin-1; a JSON document is UTF-8.
std::string Utf8OfLatin1(std::string_view text) {
    std::string utf8;
    utf8.reserve(text.size());
    for (const char c : text) {
        const auto byte = static_cast<unsigned char>(c);
        if (byte < 0x80) {
            utf8 += c;
        } else {
            utf8 += static_cast<char>(0xC0 | (byte >> 6));
            utf8 += static_cast<char>(0x80 | (byte & 0x3F));
        }
    }
    return utf8;
}

Json Number(double value) {
    return std::isfinite(value) ? Json(value) : Json(nullptr);
}

// The key of the method's solution; null for no method.
Json MethodJson(TransformKind method) {
    switch (method) {
        case TransformKind::Four: return "four_parameter";
        case TransformKind::Six: return "six_parameter";
        case TransformKind::None: break;
    }
    return nullptr;
}

// The report's angle text and the angle num/den in degrees, its quadrant from the signs.
Json Rotation(const std::string& text, double num, double den) {
    Json rotation;
    rotation["text"] = Utf8OfLatin1(text);
    rotation["degrees"] = Number(std::atan2(num, den) * DegreesPerRadian);
    return rotation;
}

// The standard error of unit weight; null without degrees of freedom.
Json StandardErrorOfUnitWeight(const MethodFit& fit) {
    return fit.StandardErrorOfUnitWeight ? Number(*fit.StandardErrorOfUnitWeight) : Json(nullptr);
}

Json FourParameterJson(const FitAnalysis& fit) {
    const FourParameterSolution& p = fit.Parameters.FourParameter;
    Json four;
    four["a0"] = Number(p.a0);
    four["a1"] = Number(p.a1);
    four["b0"] = Number(p.b0);
    four["b1"] = Number(p.b1);
    four["scale_factor"] = Number(p.ScaleFactor);
    four["rotation"] = Rotation(p.RotationAngle, p.b1, p.a1);
    four["mean_closure_error"] = Number(p.MeanClosureError);
    four["standard_deviation"] = Number(p.StandardDeviation);
    four["standard_error_of_unit_weight"] = StandardErrorOfUnitWeight(fit.Four);
    return four;
}

Json SixParameterJson(const FitAnalysis& fit) {
    const SixParameterSolution& p = fit.Parameters.SixParameter;
    Json six;
    six["a0"] = Number(p.a0);
    six["a1"] = Number(p.a1);
    six["a2"] = Number(p.a2);
    six["b0"] = Number(p.b0);
    six["b1"] = Number(p.b1);
    six["b2"] = Number(p.b2);
    six["scale_factor_x"] = Number(p.ScaleFactorX);
    six["scale_factor_y"] = Number(p.ScaleFactorY);
    six["rotation_x"] = Rotation(p.RotationAngleX, -p.b1, p.a1);
    six["rotation_y"] = Rotation(p.RotationAngleY, p.a2, p.b2);
    six["mean_closure_error"] = Number(p.MeanClosureError);
    six["standard_deviation"] = Number(p.StandardDeviation);
    six["standard_error_of_unit_weight"] = StandardErrorOfUnitWeight(fit.Six);
    return six;
}

// The closure of a point under a method; null when the method's solution is unavailable.
Json ClosureJson(const FitAnalysis& fit, const ControlPointFit& point, TransformKind method) {
    if (!fit.Available(method)) return nullptr;
    const PointClosure& c = point.Under(method);
    Json closure;
    closure["dx"] = Number(c.dX);
    closure["dy"] = Number(c.dY);
    closure["length"] = Number(c.Length);
    return closure;
}

// Every control point with its closures.
Json ControlPointsJson(const AppState& state) {
    Json points = Json::array();
    for (std::size_t n = 0; n < state.ControlPoints.size(); ++n) {
        const ControlPointFit& fit = state.Fit.Points[n];
        Json point;
        point["number"] = Utf8OfLatin1(state.SourcePoints[state.ControlPoints[n].SourceIndex].PointNumber.view());
        point["enabled"] = fit.Enabled;
        point["weight"] = Number(fit.Weight);
        point["four_parameter"] = ClosureJson(state.Fit, fit, TransformKind::Four);
        point["six_parameter"] = ClosureJson(state.Fit, fit, TransformKind::Six);
        points.push_back(std::move(point));
    }
    return points;
}

}  // namespace

std::string ResultsJson(const AppState& state) {
    Json document;
    document["method"] = MethodJson(state.TransformMethod);
    document["weights_used"] = state.UseWeights;
    const FitAnalysis& fit = state.Fit;
    document["enabled_count"] = fit.Parameters.EnabledCount;
    document["four_parameter"] = fit.Available(TransformKind::Four) ? FourParameterJson(fit) : Json(nullptr);
    document["six_parameter"] = fit.Available(TransformKind::Six) ? SixParameterJson(fit) : Json(nullptr);
    document["control_points"] = ControlPointsJson(state);
    return document.dump(2) + '\n';
}

}  // namespace qv
