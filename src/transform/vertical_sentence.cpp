// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: the Quorvel developers

#include "transform/vertical_sentence.h"

#include <optional>

#include "transform/fit_statistics_texts.h"

namespace qv {

std::string VerticalSentence(const VerticalFit& fit) {
    if (!fit.available) return {};
    // The statistics with the test figures of the points in use gathered back
    // in, in the order of the points (the order the suspect is counted in).
    FitStatistics statistics = fit.statistics;
    statistics.points.clear();
    std::optional<std::size_t> suspect;
    for (std::size_t i = 0; i < fit.points.size(); ++i) {
        if (!fit.points[i].used) continue;
        if (fit.suspect == i) suspect = statistics.points.size();
        statistics.points.push_back(fit.points[i].test);
    }
    statistics.suspect = suspect;
    const std::string number = fit.suspect ? fit.points[*fit.suspect].number : std::string();
    return StatisticsSentence(statistics, number, std::nullopt, SentenceHeightDecimals);
}

}  // namespace qv
