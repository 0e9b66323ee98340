// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: the Quorvel developers

#include <cmath>
#include <cstdint>
#include <exception>
#include <limits>
#include <optional>
#include <string>
#include <vector>

#include "targets.h"
#include "transform/fit_statistics.h"
#include "transform/fit_statistics_texts.h"

namespace qv::fuzz {
namespace {

// Reads the input's bytes in order; 0 once they run out.
class ByteReader {
public:
    explicit ByteReader(std::string_view input) : input_(input) {}
    bool AtEnd() const { return position_ >= input_.size(); }
    unsigned Byte() { return AtEnd() ? 0u : static_cast<unsigned char>(input_[position_++]); }
    // A fraction in [0, 1] from two bytes.
    double Fraction() {
        const unsigned high = Byte();
        return (high * 256u + Byte()) / 65535.0;
    }
    // A value in (-10^e, 10^e), e from -100 to 155: two bytes of the
    // mantissa, one of the scale.
    double Scaled() {
        const double mantissa = 2.0 * Fraction() - 1.0;
        return mantissa * std::pow(10.0, static_cast<double>(Byte()) - 100.0);
    }
    // 10^e, e from -300 to 300.
    double Magnitude() { return std::pow(10.0, -300.0 + 600.0 * Fraction()); }

private:
    std::string_view input_;
    std::size_t position_ = 0;
};

StatisticsOptions OptionsOf(ByteReader& bytes) {
    StatisticsOptions options;
    const unsigned flags = bytes.Byte();
    options.parameters = (flags & 1u) ? 6 : 4;
    const double sigma = bytes.Magnitude();
    if (flags & 2u) options.sigma = sigma;
    options.alpha = std::pow(std::numeric_limits<double>::denorm_min(), bytes.Fraction());
    return options;
}

std::vector<StatisticsPoint> PointsOf(ByteReader& bytes) {
    std::vector<StatisticsPoint> points;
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

bool Finite(const std::optional<double>& value) {
    return !value || std::isfinite(*value);
}

bool Probability(const std::optional<double>& value) {
    return !value || (*value >= 0.0 && *value <= 1.0);
}

std::string PointFault(const PointStatistics& p) {
    if (!Finite(p.redundancy)) return "a redundancy that is not finite";
    if (!Finite(p.sigma0Without)) return "an s0 without the point that is not finite";
    if (!Finite(p.testStatistic) || !Finite(p.pValue)) return "a point test that is not finite";
    if (!Finite(p.minimalDetectableBlunder)) return "a minimal detectable blunder that is not finite";
    if (p.closureIfDisabled && !(std::isfinite(p.closureIfDisabled->dx) && std::isfinite(p.closureIfDisabled->dy) &&
                                 std::isfinite(p.closureIfDisabled->length)))
        return "a closure if disabled that is not finite";
    if (!Probability(p.redundancy) || !Probability(p.pValue)) return "a redundancy or p-value outside 0 to 1";
    if (p.testStatistic && *p.testStatistic < 0.0) return "a negative test statistic";
    if (p.significant && !p.pValue) return "a significant point without a test";
    return {};
}

std::string FitFault(const FitStatistics& fit) {
    if (!std::isfinite(fit.weightedSquareSum) || !Finite(fit.sigma0) || !Finite(fit.pointAlpha) ||
        !Finite(fit.criticalValue) || !Finite(fit.blunderNoncentrality))
        return "a statistic of the fit that is not finite";
    if (fit.globalTest && !(std::isfinite(fit.globalTest->statistic) &&
                            std::isfinite(fit.globalTest->criticalValue) && std::isfinite(fit.globalTest->pValue)))
        return "a global test that is not finite";
    for (const PointStatistics& p : fit.points)
        if (std::string fault = PointFault(p); !fault.empty()) return fault;
    if (fit.suspect && (*fit.suspect >= fit.points.size() || !fit.points[*fit.suspect].significant))
        return "a suspect that is not a significant point";
    return {};
}

}  // namespace

std::string StatisticsFault(std::string_view input) {
    ByteReader bytes(input);
    const StatisticsOptions options = OptionsOf(bytes);
    const std::vector<StatisticsPoint> points = PointsOf(bytes);
    try {
        const FitStatistics fit = AnalyseStatistics(points, options);
        if (fit.points.size() != points.size()) return "not one result a point";
        if (std::string fault = FitFault(fit); !fault.empty()) return fault;
        StatisticsSentence(fit, "1", std::nullopt, 4);
    } catch (const std::exception& e) {
        return std::string("an exception escaped: ") + e.what();
    }
    return {};
}

}  // namespace qv::fuzz
