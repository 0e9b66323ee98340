// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: the Quorvel developers

#include "transform/vertical_sentence.h"

#include <optional>

#include "transform/fit_statistics_texts.h"

namespace qv {

// Words a fit's test results as a sentence, first regathering the per-point tests into one list of
// the points in use.
FitStatistics TestedVerticalStatistics(const VerticalFit& fit) {
    FitStatistics statistics = fit.statistics;
    statistics.points.clear();
    statistics.suspect.reset();
    for (std::size_t i = 0; i < fit.points.size(); ++i) {
        if (!fit.points[i].used) continue;
        // Size before the push is this point's new index: with point 1 unused, suspect 2 becomes
        // 1.
        if (fit.suspect == i) statistics.suspect = statistics.points.size();
        statistics.points.push_back(fit.points[i].test);
    }
    return statistics;
}

std::string VerticalSentence(const VerticalFit& fit) {
    if (!fit.available) return {};
    // fit.suspect counts unused points too, so it indexes fit.points, not the regathered list.
    const std::string number = fit.suspect ? fit.points[*fit.suspect].number : std::string();
    return StatisticsSentence(TestedVerticalStatistics(fit), number, std::nullopt, SentenceHeightDecimals);
}

}  // namespace qv
