// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: the Quorvel developers

#include <cmath>
#include <cstdint>
#include <exception>
#include <limits>
#include <optional>
#include <string>
#include <vector>

#include "byte_reader.h"
#include "statistics_checks.h"
#include "targets.h"
#include "transform/fit_statistics.h"
#include "transform/fit_statistics_texts.h"

namespace qv::fuzz {
namespace {

// Reads the head of the input in a fixed order: flags, sigma, alpha. Sigma is read even when bit 1
// leaves it unused, so that alpha and the points start at the same bytes either way.
StatisticsOptions OptionsOf(ByteReader& bytes) {
    StatisticsOptions options;
    const unsigned flags = bytes.Byte();
    options.parameters = (flags & 1u) ? 6 : 4;
    const double sigma = bytes.Magnitude();
    if (flags & 2u) options.sigma = sigma;
    // The smallest double is 2^-1074, so a fraction f gives 2^(-1074 f): 0 gives 1, 0.5 gives
    // 2^-537 and 1 gives the smallest double itself.
    options.alpha = std::pow(std::numeric_limits<double>::denorm_min(), bytes.Fraction());
    return options;
}

std::vector<StatisticsPoint> PointsOf(ByteReader& bytes) {
    std::vector<StatisticsPoint> points;
    // The end is tested only between points, so a short remainder still adds a last point.
    while (!bytes.AtEnd()) {
        StatisticsPoint& p = points.emplace_back();
        p.xSource = bytes.Scaled();
        p.ySource = bytes.Scaled();
        p.weight = bytes.Magnitude();
        p.dx = bytes.Scaled();
        p.dy = bytes.Scaled();
    }
    return points;
}

}  // namespace

std::string StatisticsFault(std::string_view input) {
    ByteReader bytes(input);
    const StatisticsOptions options = OptionsOf(bytes);
    const std::vector<StatisticsPoint> points = PointsOf(bytes);
    try {
        const FitStatistics fit = AnalyseStatistics(points, options);
        if (fit.points.size() != points.size()) return "not one result a point";
        if (std::string fault = FitStatisticsFault(fit); !fault.empty()) return fault;
        // The sentence itself is dropped; the call is made to find out whether wording these
        // statistics throws.
        StatisticsSentence(fit, "1", std::nullopt, 4);
    } catch (const std::exception& e) {
        return std::string("an exception escaped: ") + e.what();
    }
    return {};
}

}  // namespace qv::fuzz
