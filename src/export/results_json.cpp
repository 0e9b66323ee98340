// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: the Quorvel developers

#include "export/results_json.h"

#include <cmath>
#include <cstddef>
#include <optional>
#include <string_view>
#include <utility>

#include "core/constants.h"
#include "core/latin1_utf8.h"
#include "core/source_positions.h"
#include "core/text.h"
#include "export/json_figures.h"
#include "export/vertical_json.h"
#include "transform/coverage.h"
#include "transform/parameter_covariance.h"
#include "transform/transform_points.h"

namespace qv {
namespace {

using Json = OrderedJson;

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
    rotation["degrees"] = JsonNumber(std::atan2(num, den) * DegreesPerRadian);
    return rotation;
}

// The standard error of unit weight; null without degrees of freedom.
Json StandardErrorOfUnitWeight(const MethodFit& fit) {
    return JsonNumber(fit.StandardErrorOfUnitWeight);
}

// The point number of control point n.
std::string ControlPointNumber(const Session& session, std::size_t n) {
    return Utf8OfLatin1(session.SourcePoints[session.ControlPoints[n].SourceIndex].PointNumber.view());
}

Json GlobalTestJson(const std::optional<GlobalTest>& test) {
    if (!test) return nullptr;
    Json global;
    global["statistic"] = JsonNumber(test->statistic);
    global["critical_value"] = JsonTailNumber(test->criticalValue);
    global["passed"] = test->passed;
    return global;
}

// The method's point tests, added after its solution's keys.
void AddTests(Json& method, const Session& session, const FitAnalysis& analysis, TransformKind kind) {
    const MethodFit& fit = analysis.Of(kind);
    const FitStatistics& statistics = fit.Statistics;
    method["degrees_of_freedom"] = fit.DegreesOfFreedom;
    method["sigma0_a_posteriori"] = JsonNumber(statistics.sigma0);
    method["alpha"] = JsonNumber(statistics.alpha);
    method["critical_value"] = JsonTailNumber(statistics.criticalValue);
    method["global_test"] = GlobalTestJson(statistics.globalTest);
    method["suspect"] = fit.Suspect ? Json(ControlPointNumber(session, *fit.Suspect)) : Json(nullptr);
    method["locatable"] = statistics.locatable;
    // The warnings on the files loaded concern both fits: each method lists them, first.
    Json warnings = Json::array();
    for (const std::string& warning : session.LoadWarnings) warnings.push_back(Utf8OfLatin1(warning));
    for (const std::string& warning : fit.Warnings) warnings.push_back(Utf8OfLatin1(warning));
    method["warnings"] = std::move(warnings);
}

// The standard errors of the method's parameters; null without a covariance.
Json ParameterErrorsJson(const FitAnalysis& analysis, TransformKind kind) {
    const std::optional<ParameterCovariance> covariance = CovarianceOf(analysis, kind);
    if (!covariance) return nullptr;
    const ParameterErrors e = ParameterStandardErrors(*covariance);
    Json errors;
    errors["a0"] = JsonNumber(e.a0);
    errors["a1"] = JsonNumber(e.a1);
    if (kind == TransformKind::Six) errors["a2"] = JsonNumber(e.a2);
    errors["b0"] = JsonNumber(e.b0);
    errors["b1"] = JsonNumber(e.b1);
    if (kind == TransformKind::Six) errors["b2"] = JsonNumber(e.b2);
    errors["scaled_by"] = analysis.Tests.Sigma ? "sigma" : "sigma0_a_posteriori";
    return errors;
}

Json FourParameterJson(const Session& session, const FitAnalysis& analysis) {
    const FitAnalysis& fit = analysis;
    const FourParameterSolution& p = fit.Parameters.FourParameter;
    Json four;
    four["a0"] = JsonNumber(p.a0);
    four["a1"] = JsonNumber(p.a1);
    four["b0"] = JsonNumber(p.b0);
    four["b1"] = JsonNumber(p.b1);
    four["scale_factor"] = JsonNumber(p.ScaleFactor);
    four["rotation"] = Rotation(p.RotationAngle, p.b1, p.a1);
    four["mean_closure_error"] = JsonNumber(p.MeanClosureError);
    four["standard_deviation"] = JsonNumber(p.StandardDeviation);
    four["standard_error_of_unit_weight"] = StandardErrorOfUnitWeight(fit.Four);
    AddTests(four, session, analysis, TransformKind::Four);
    four["parameter_standard_errors"] = ParameterErrorsJson(analysis, TransformKind::Four);
    return four;
}

Json SixParameterJson(const Session& session, const FitAnalysis& analysis) {
    const FitAnalysis& fit = analysis;
    const SixParameterSolution& p = fit.Parameters.SixParameter;
    Json six;
    six["a0"] = JsonNumber(p.a0);
    six["a1"] = JsonNumber(p.a1);
    six["a2"] = JsonNumber(p.a2);
    six["b0"] = JsonNumber(p.b0);
    six["b1"] = JsonNumber(p.b1);
    six["b2"] = JsonNumber(p.b2);
    six["scale_factor_x"] = JsonNumber(p.ScaleFactorX);
    six["scale_factor_y"] = JsonNumber(p.ScaleFactorY);
    six["rotation_x"] = Rotation(p.RotationAngleX, -p.b1, p.a1);
    six["rotation_y"] = Rotation(p.RotationAngleY, p.a2, p.b2);
    six["mean_closure_error"] = JsonNumber(p.MeanClosureError);
    six["standard_deviation"] = JsonNumber(p.StandardDeviation);
    six["standard_error_of_unit_weight"] = StandardErrorOfUnitWeight(fit.Six);
    AddTests(six, session, analysis, TransformKind::Six);
    six["parameter_standard_errors"] = ParameterErrorsJson(analysis, TransformKind::Six);
    return six;
}

Json ClosureVectorJson(const std::optional<ClosureVector>& c) {
    if (!c) return nullptr;
    Json closure;
    closure["dx"] = JsonNumber(c->dx);
    closure["dy"] = JsonNumber(c->dy);
    closure["length"] = JsonNumber(c->length);
    return closure;
}

// A point's test figures, added after its closure's keys.
void AddPointTest(Json& closure, const PointStatistics& test) {
    closure["redundancy"] = JsonNumber(test.redundancy);
    closure["closure_if_disabled"] = ClosureVectorJson(test.closureIfDisabled);
    closure["test_statistic"] = JsonNumber(test.testStatistic);
    closure["p_value"] = JsonTailNumber(test.pValue);
    closure["significant"] = JsonSignificant(test);
    closure["minimal_detectable_blunder"] = JsonNumber(test.minimalDetectableBlunder);
    closure["weakly_checked"] = JsonWeaklyChecked(test);
}

// The closure of a point under a method and its test; null when the
// method's solution is unavailable.
Json ClosureJson(const FitAnalysis& fit, const ControlPointFit& point, TransformKind method) {
    if (!fit.Available(method)) return nullptr;
    const PointClosure& c = point.Under(method);
    Json closure;
    closure["dx"] = JsonNumber(c.dX);
    closure["dy"] = JsonNumber(c.dY);
    closure["length"] = JsonNumber(c.Length);
    AddPointTest(closure, point.TestUnder(method));
    return closure;
}

// The position in the vertical fit of control point n, when it is a vertical
// control point of a fitted model.
std::optional<std::size_t> VerticalPairOf(const Session& session, const FitAnalysis& analysis, std::size_t n) {
    if (analysis.Vertical.model == VerticalModel::None) return std::nullopt;
    for (std::size_t i = 0; i < session.VerticalPairs.size() && i < analysis.Vertical.points.size(); ++i)
        if (session.VerticalPairs[i].SourceIndex == session.ControlPoints[n].SourceIndex) return i;
    return std::nullopt;
}

// The vertical object with every vertical control point's figures (those
// that are no horizontal control point, benchmarks, are only here).
Json VerticalDocumentJson(const VerticalFit& fit) {
    Json vertical = VerticalJson(fit);
    Json points = Json::array();
    for (std::size_t i = 0; i < fit.points.size(); ++i) {
        Json point;
        point["number"] = Utf8OfLatin1(fit.points[i].number);
        point.update(VerticalPointJson(fit, i));
        points.push_back(std::move(point));
    }
    vertical["points"] = std::move(points);
    return vertical;
}

// Every control point with its closures.
Json ControlPointsJson(const Session& session, const FitAnalysis& analysis) {
    Json points = Json::array();
    for (std::size_t n = 0; n < session.ControlPoints.size(); ++n) {
        const ControlPointFit& fit = analysis.Points[n];
        Json point;
        point["number"] = ControlPointNumber(session, n);
        point["enabled"] = fit.Enabled;
        point["weight"] = JsonNumber(fit.Weight);
        point["four_parameter"] = ClosureJson(analysis, fit, TransformKind::Four);
        point["six_parameter"] = ClosureJson(analysis, fit, TransformKind::Six);
        if (const std::optional<std::size_t> i = VerticalPairOf(session, analysis, n))
            point["vertical"] = VerticalPointJson(analysis.Vertical, *i);
        points.push_back(std::move(point));
    }
    return points;
}

// The points disabled in the search for blunders; null when there was none.
Json SnoopingJson(const std::optional<BlunderSearch>& search) {
    if (!search) return nullptr;
    Json steps = Json::array();
    for (const SnoopStep& step : search->Steps) {
        Json entry;
        entry["point"] = Utf8OfLatin1(step.PointNumber);
        entry["T"] = JsonNumber(step.TestStatistic);
        entry["critical_value"] = JsonTailNumber(step.CriticalValue);
        steps.push_back(std::move(entry));
    }
    return steps;
}

// The points the method applied carried, with their standard errors and
// whether they lie in the area of the enabled control points, as the
// elements of the document's last array: each written at its depth as the
// whole document's dump would write it, one after the other, so that a job
// of millions of points never holds them all as JSON values.
std::string TransformedPointElements(const Session& session, const FitSetup& setup, const FitAnalysis& analysis) {
    const std::optional<ParameterCovariance> covariance = CovarianceOf(analysis, setup.TransformMethod);
    const std::vector<bool> inside = InsideControlArea(session, analysis);
    std::string text;
    for (int i = 1; i <= session.SourcePoints.Count(); ++i) {
        const PointRecord& record = session.SourcePoints[i];
        if (!CarriedByTransformation(setup, record)) continue;
        Json point;
        point["number"] = Utf8OfLatin1(TrimBlanks(record.PointNumber));
        point["x"] = JsonNumber(record.X[0]);
        point["y"] = JsonNumber(record.Y[0]);
        point["standard_error"] = nullptr;
        if (covariance) {
            const PlanePoint asRead = SourcePositionAsRead(session, i);
            const PlanePoint error = PointStandardError(*covariance, asRead.X, asRead.Y);
            point["standard_error"] = {{"x", JsonNumber(error.X)}, {"y", JsonNumber(error.Y)}};
        }
        point["inside_control_area"] = static_cast<bool>(inside[static_cast<std::size_t>(i)]);
        std::string element = point.dump(2);
        text += text.empty() ? "\n    " : ",\n    ";
        for (const char c : element) {
            text += c;
            if (c == '\n') text += "    ";
        }
    }
    return text;
}

// Whether the document lists the transformed points: while they are
// transformed by the solve of the method applied, not by a saved transformation.
bool ListsTransformedPoints(const Session& session, const FitSetup& setup, const FitAnalysis& analysis) {
    return session.PointsTransformed && !session.SavedTransformationApplied && analysis.Available(setup.TransformMethod);
}

// How many transformed points lie outside the area of the enabled control
// points, the first few of them and the warning; null as for the points.
Json CoverageJson(const Session& session, const FitSetup& setup, const FitAnalysis& analysis) {
    if (!ListsTransformedPoints(session, setup, analysis)) return nullptr;
    const Coverage coverage = CoverageOf(session, setup, analysis);
    Json json;
    json["transformed_count"] = coverage.TransformedCount;
    json["outside_count"] = coverage.OutsideCount;
    Json first = Json::array();
    for (const std::string& number : coverage.FirstOutside) first.push_back(Utf8OfLatin1(number));
    json["first_outside"] = std::move(first);
    const std::string warning = CoverageWarning(coverage);
    json["warning"] = warning.empty() ? Json(nullptr) : Json(Utf8OfLatin1(warning));
    return json;
}

}  // namespace

std::string ResultsJson(const Session& session, const FitSetup& setup, const FitAnalysis& analysis, const std::optional<BlunderSearch>& search) {
    Json document;
    document["method"] = MethodJson(setup.TransformMethod);
    document["weights_used"] = setup.UseWeights;
    const FitAnalysis& fit = analysis;
    document["enabled_count"] = fit.Parameters.EnabledCount;
    document["four_parameter"] = fit.Available(TransformKind::Four) ? FourParameterJson(session, analysis) : Json(nullptr);
    document["six_parameter"] = fit.Available(TransformKind::Six) ? SixParameterJson(session, analysis) : Json(nullptr);
    document["control_points"] = ControlPointsJson(session, analysis);
    document["snooping"] = SnoopingJson(search);
    document["coverage"] = CoverageJson(session, setup, analysis);
    if (analysis.Vertical.model != VerticalModel::None) document["vertical"] = VerticalDocumentJson(analysis.Vertical);
    // The points' array is written after the rest: its elements go where the
    // array would close.
    const std::string elements = ListsTransformedPoints(session, setup, analysis) ? TransformedPointElements(session, setup, analysis) : std::string();
    document["transformed_points"] = ListsTransformedPoints(session, setup, analysis) && elements.empty() ? Json::array() : Json(nullptr);
    std::string text = document.dump(2);
    if (!elements.empty()) {
        text.erase(text.size() - std::string_view("null\n}").size());
        text += '[';
        text += elements;
        text += "\n  ]\n}";
    }
    text += '\n';
    return text;
}

}  // namespace qv
