// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: the Quorvel developers

#include "transform/snooping.h"

#include <algorithm>

#include "transform/control_points.h"
#include "transform/fit_statistics_texts.h"
#include "transform/solver.h"

namespace qv {
namespace {

// Removes suspected blunders from one method's fit by solving, judging and disabling in turn, and
// words the outcome. SnoopBlunders runs the loop: each solve renews the analysis, and EndOf reads
// it to stop the search or let it go on. The limit on removals is measured against the count
// enabled at the start, not the shrinking one.
int EnabledCount(const Session& session) {
    return static_cast<int>(std::count_if(session.ControlPoints.begin(), session.ControlPoints.end(),
                                          [](const ControlPoint& pair) { return pair.Enabled; }));
}

// The most points a search may disable: a fifth of those enabled, at least one.
int RemovalLimit(int enabled) {
    // The division drops the remainder: 14 enabled allow 2 removals, while 4 give 0, which is
    // raised to 1.
    return std::max(1, enabled / 5);
}

// Why the search stops at the state's last solve; none while it goes on.
std::optional<SearchEnd> EndOf(const Session& session, const FitAnalysis& analysis, TransformKind method, const BlunderSearch& search) {
    const MethodFit& fit = analysis.Of(method);
    // The order of these tests picks the reason reported. A passed global test ends the search
    // even while a suspect stands out, and the removal limit comes last, so a search whose last
    // permitted removal left no suspect does not count as stopped by the limit.
    if (fit.Statistics.globalTest && fit.Statistics.globalTest->passed) return SearchEnd::GlobalTestPassed;
    if (!fit.Suspect) return SearchEnd::NoSuspect;
    // Counts the points left after one more removal: if 4 are needed, 5 enabled go on and 4 stop.
    if (EnabledCount(session) - 1 < fit.Statistics.pointsToLocate) return SearchEnd::FewestPoints;
    if (static_cast<int>(search.Steps.size()) >= RemovalLimit(search.EnabledBefore)) return SearchEnd::RemovalLimit;
    return std::nullopt;
}

std::string Points(int count) {
    return std::to_string(count) + (count == 1 ? " point" : " points");
}

}  // namespace

BlunderSearch SnoopBlunders(Session& session, const FitSetup& setup, FitAnalysis& analysis, TransformKind method) {
    BlunderSearch search;
    SolveTransformation(session, setup, analysis);
    search.EnabledBefore = EnabledCount(session);
    while (true) {
        if (const std::optional<SearchEnd> end = EndOf(session, analysis, method, search)) {
            search.End = *end;
            break;
        }
        // Holds a value here, since EndOf ends the search when there is no suspect.
        const std::size_t suspect = *analysis.Of(method).Suspect;
        const ControlPoint& pair = session.ControlPoints[suspect];
        // Recorded before the point is disabled, because the next solve replaces the analysis
        // these figures come from.
        search.Steps.push_back({suspect, session.SourcePoints[pair.SourceIndex].PointNumber.str(),
                                analysis.Points[suspect].TestUnder(method).testStatistic,
                                analysis.Of(method).Statistics.criticalValue.value_or(0.0)});
        DisableControlPoint(session, static_cast<int>(suspect + 1));
        SolveTransformation(session, setup, analysis);
    }
    search.GlobalTestFailed = GlobalTestFailure(analysis.Of(method).Statistics).has_value();
    return search;
}

std::string SnoopStepText(const SnoopStep& step) {
    return "Disabled point " + step.PointNumber + " (" + SuspectTestText(step.TestStatistic, step.CriticalValue) +
           ").";
}

std::string SearchFailure(const BlunderSearch& search) {
    const bool atLimit = search.End == SearchEnd::RemovalLimit;
    if (!atLimit && !search.GlobalTestFailed) return {};
    std::string text = "The search for blunders disabled " + std::to_string(search.Steps.size()) + " of " +
                       Points(search.EnabledBefore);
    text += atLimit ? ", as many as it may (a fifth), and stopped" : " and stopped";
    // The second wording is reached only at the limit; any other end with no failing global test
    // has returned above.
    text += search.GlobalTestFailed ? " with the global test failing: the closures are larger than sigma for most "
                                      "points: sigma may be too small, or the files do not belong together."
                                    : " with points still standing out: more points disagree than a search can "
                                      "remove; the files may not belong together.";
    return text;
}

}  // namespace qv
