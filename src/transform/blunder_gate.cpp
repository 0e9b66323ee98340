// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: the Quorvel developers

#include "transform/blunder_gate.h"

#include <algorithm>
#include <array>

#include "transform/fit_statistics_texts.h"
#include "transform/snooping.h"

namespace qv {
namespace {

// A reason for the gate to fail the job: what holds, in words; empty when it
// does not hold.
struct GateInputs {
    const Session& session;
    const FitSetup& setup;
    const FitAnalysis& analysis;
    const std::optional<BlunderSearch>& search;
};
using GateReason = std::string (*)(const GateInputs& job, const MethodFit& fit);

std::string LikelyBlunder(const GateInputs& job, const MethodFit& fit) {
    if (!fit.Suspect) return {};
    const std::string number = job.session.SourcePoints[job.session.ControlPoints[*fit.Suspect].SourceIndex].PointNumber.str();
    const PointStatistics& test = job.analysis.Points[*fit.Suspect].TestUnder(job.setup.TransformMethod);
    return "Control point " + number + " is a likely blunder (" +
           SuspectTestText(test.testStatistic, fit.Statistics.criticalValue.value_or(0.0)) + ")";
}

// Detected: the global test fails, or a point test is significant while all
// of them are alike (too few degrees of freedom to tell the points apart).
std::string BlunderNotLocated(const GateInputs& job, const MethodFit& fit) {
    const FitStatistics& statistics = fit.Statistics;
    if (statistics.status != StatisticsStatus::Computed || statistics.locatable) return {};
    const bool significant = std::any_of(job.analysis.Points.begin(), job.analysis.Points.end(), [&job](const auto& point) {
        return point.Enabled && point.TestUnder(job.setup.TransformMethod).significant;
    });
    if (!significant && !GlobalTestFailure(statistics)) return {};
    return "A blunder is detected among " + std::to_string(statistics.pointCount) +
           " points but cannot be located (" + std::to_string(statistics.pointsToLocate) + " points are needed)";
}

std::string GlobalTestFails(const GateInputs&, const MethodFit& fit) {
    std::string failure = GlobalTestFailure(fit.Statistics).value_or("");
    if (!failure.empty()) failure[0] = 'T';  // it begins "the closures"
    return failure;
}

// The tests could not be made at all: the gate cannot vouch for the fit.
std::string Untested(const GateInputs&, const MethodFit& fit) {
    if (fit.Statistics.status == StatisticsStatus::Computed) return {};
    std::string sentence = StatisticsSentence(fit.Statistics, "", std::nullopt, 0);
    sentence.pop_back();  // its full stop
    return sentence;
}

std::string SearchFailed(const GateInputs& job, const MethodFit&) {
    if (!job.search) return {};
    std::string failure = SearchFailure(*job.search);
    if (!failure.empty()) failure.pop_back();  // its full stop
    return failure;
}

// A poorly determined fit, or a point no test can check (MethodFit::Doubts).
std::string Doubtful(const GateInputs&, const MethodFit& fit) {
    if (fit.Doubts.empty()) return {};
    return fit.Doubts.front() + " The result is doubtful";
}

constexpr std::array<GateReason, 6> Reasons = {LikelyBlunder, BlunderNotLocated, GlobalTestFails, Untested,
                                               SearchFailed,  Doubtful};

}  // namespace

std::vector<std::string> BlunderGateMessages(const Session& session, const FitSetup& setup, const FitAnalysis& analysis,
                                             const std::optional<BlunderSearch>& search) {
    const TransformKind method = setup.TransformMethod;
    if (!analysis.Available(method)) return {};
    const GateInputs job{session, setup, analysis, search};
    std::vector<std::string> messages;
    for (const GateReason reason : Reasons)
        if (std::string text = reason(job, analysis.Of(method)); !text.empty())
            messages.push_back(text + ", and --fail-on-suspect is given.");
    return messages;
}

}  // namespace qv
