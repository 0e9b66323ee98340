// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: the Quorvel developers

#include "view/vertical_texts.h"

#include "core/number_format.h"
#include "transform/fit_statistics_texts.h"
#include "transform/point_flags.h"
#include "view/residual_figures.h"

namespace qv {
namespace {

// Turns a vertical fit into the dialog's wording: a row of texts for each point, a one-line
// summary and the suggestion to switch off the suspect's height. The first two give nothing under
// model None, while the third needs an available fit with a suspect. They format what the fit
// holds and change nothing in it; weights, residuals and the shift share the decimals set here.
std::string Figure(double value) {
    return FormatCoordinate(value, ResidualDecimals, false);
}

// "Shift" or "Plane": the model's name with a capital.
std::string Title(VerticalModel model) {
    std::string name(VerticalModelName(model));
    // Moves the letter by the distance from 'a' to 'A', so the name must start with a lower-case
    // ASCII letter: 's' - 'a' + 'A' is 'S'.
    if (!name.empty()) name[0] = static_cast<char>(name[0] - 'a' + 'A');
    return name;
}

std::string Points(int count) {
    return std::to_string(count) + (count == 1 ? " point" : " points");
}

}  // namespace

std::vector<VerticalPointTexts> VerticalPointRows(const VerticalFit& fit) {
    std::vector<VerticalPointTexts> rows;
    if (fit.model == VerticalModel::None) return rows;
    for (std::size_t i = 0; i < fit.points.size(); ++i) {
        const VerticalPointFit& point = fit.points[i];
        const PointStatistics& test = point.test;
        VerticalPointTexts& row = rows.emplace_back();
        row.Number = point.number;
        row.Used = point.used ? "Yes" : "No";
        row.Weight = Figure(point.weight);
        if (fit.available) row.Residual = Figure(point.residual);
        row.Redundancy = DecimalsText(test.redundancy, RedundancyDecimals);
        row.IfDisabled = DecimalsText(point.residualIfDisabled, ResidualDecimals);
        row.Test = TestStatisticText(test, TestDecimals);
        if (test.pValue) row.PValue = PValueText(*test.pValue);
        // An empty suspect compares unequal to every index, so without one no row is passed as the
        // suspect.
        row.Flag = FlagWords(FlagsOfTest(test, fit.suspect == i, point.used));
    }
    return rows;
}

std::string VerticalSummaryText(const VerticalFit& fit) {
    if (fit.model == VerticalModel::None) return {};
    if (!fit.available) return Title(fit.model) + " unavailable: " + fit.unavailableReason;
    const VerticalParameters& p = fit.parameters;
    std::string text = Title(fit.model) + ": c = " + Figure(p.shift);
    if (fit.model == VerticalModel::Plane) text += ", sN = " + SlopePpmText(p.slopeNorth) + ", sE = " + SlopePpmText(p.slopeEast);
    return text + ", RMS " + Figure(fit.rms) + " (" + Points(fit.usedCount) + ")";
}

std::optional<std::string> VerticalSuggestionText(const VerticalFit& fit) {
    // Must come first: the suspect is dereferenced below and used as an index into points.
    if (!fit.available || !fit.suspect) return std::nullopt;
    const VerticalPointFit& point = fit.points[*fit.suspect];
    return "Point " + point.number + ": switch off its height (vertical residual " + Figure(point.residual) + "; " +
           SuspectTestText(point.test.testStatistic, fit.statistics.criticalValue.value_or(0.0)) + ")";
}

}  // namespace qv
