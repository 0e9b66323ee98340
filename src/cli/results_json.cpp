#include "cli/results_json.h"

#include <cmath>
#include <cstddef>
#include <string_view>
#include <utility>

#include <nlohmann/json.hpp>

#include "core/constants.h"
#include "transform/solver.h"

namespace qv::batch {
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

struct Closure {
    double dx = 0.0;
    double dy = 0.0;
};

Closure ClosureUnder(const ClosureErrors& e, TransformKind method) {
    return method == TransformKind::Four ? Closure{e.dX4, e.dY4} : Closure{e.dX6, e.dY6};
}

// sqrt(sum of w (dx^2 + dy^2) / (2k - n)) over the solver points, n the
// method's parameter count; null without degrees of freedom.
Json StandardErrorOfUnitWeight(const AppState& state, TransformKind method) {
    const int k = static_cast<int>(state.SolverPoints.size());
    const int freedom = 2 * k - static_cast<int>(method);
    if (freedom <= 0) return nullptr;
    double sum = 0.0;
    for (int j = 1; j <= k; ++j) {
        const Closure c = ClosureUnder(ComputeClosureErrors(state, j), method);
        sum = sum + state.SolverPoints[static_cast<std::size_t>(j - 1)].weight * (c.dx * c.dx + c.dy * c.dy);
    }
    return Number(std::sqrt(sum / freedom));
}

Json FourParameterJson(const AppState& state) {
    const FourParameterSolution& p = state.Parameters.FourParameter;
    Json four;
    four["a0"] = Number(p.a0);
    four["a1"] = Number(p.a1);
    four["b0"] = Number(p.b0);
    four["b1"] = Number(p.b1);
    four["scale_factor"] = Number(p.ScaleFactor);
    four["rotation"] = Rotation(p.RotationAngle, p.b1, p.a1);
    four["mean_closure_error"] = Number(p.MeanClosureError);
    four["standard_deviation"] = Number(p.StandardDeviation);
    four["standard_error_of_unit_weight"] = StandardErrorOfUnitWeight(state, TransformKind::Four);
    return four;
}

Json SixParameterJson(const AppState& state) {
    const SixParameterSolution& p = state.Parameters.SixParameter;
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
    six["standard_error_of_unit_weight"] = StandardErrorOfUnitWeight(state, TransformKind::Six);
    return six;
}

// The closure of a point under a method; null when the method's solution is unavailable.
Json ClosureJson(const AppState& state, const ClosureErrors& e, TransformKind method) {
    if (!MethodAvailable(state, method)) return nullptr;
    const Closure c = ClosureUnder(e, method);
    Json closure;
    closure["dx"] = Number(c.dx);
    closure["dy"] = Number(c.dy);
    closure["length"] = Number(std::sqrt(c.dy * c.dy + c.dx * c.dx));
    return closure;
}

// Every control point with its closures; an enabled one is the next solver
// point, a disabled one is carried from its source point.
Json ControlPointsJson(const AppState& state) {
    Json points = Json::array();
    int j = 0;
    for (const ControlPoint& pair : state.ControlPoints) {
        const PointRecord& source = state.SourcePoints[pair.SourceIndex];
        ClosureErrors e;
        if (pair.Enabled) {
            e = ComputeClosureErrors(state, ++j);
        } else {
            const PointRecord& target = state.TargetPoints[pair.TargetIndex];
            e = ClosureErrorsOf(state.Parameters, source.X[0], source.Y[0], target.X[0], target.Y[0]);
        }
        Json point;
        point["number"] = Utf8OfLatin1(source.PointNumber.view());
        point["enabled"] = pair.Enabled;
        point["weight"] = Number(state.UseWeights ? pair.Weight : 1.0);
        point["four_parameter"] = ClosureJson(state, e, TransformKind::Four);
        point["six_parameter"] = ClosureJson(state, e, TransformKind::Six);
        points.push_back(std::move(point));
    }
    return points;
}

}  // namespace

std::string ResultsJson(const AppState& state) {
    Json document;
    document["method"] = MethodJson(state.TransformMethod);
    document["weights_used"] = state.UseWeights;
    document["enabled_count"] = state.Parameters.EnabledCount;
    document["four_parameter"] =
        MethodAvailable(state, TransformKind::Four) ? FourParameterJson(state) : Json(nullptr);
    document["six_parameter"] =
        MethodAvailable(state, TransformKind::Six) ? SixParameterJson(state) : Json(nullptr);
    document["control_points"] = ControlPointsJson(state);
    return document.dump(2) + '\n';
}

}  // namespace qv::batch
