// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: the Quorvel developers

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "transform/fit_statistics.h"
#include "transform/fit_statistics_texts.h"

namespace qv {
namespace {

// Ten points of a fit tested without sigma, critical value 9.41; point 3
// (index 2) has T = 45.12 and point 5 (index 4) T = 2.3.
FitStatistics TenPointFit() {
    FitStatistics fit;
    fit.pointCount = 10;
    // Each point gives two equations, so 10 points less the 4 parameters of a similarity leave 2 *
    // 10 - 4 = 16.
    fit.degreesOfFreedom = 16;
    fit.locatable = true;
    fit.criticalValue = 9.41;
    fit.points.resize(10);
    // Every point needs a statistic, and 0.4 keeps the rest below the 2.3 of index 4, which
    // becomes the largest once a test lowers index 2.
    for (PointStatistics& p : fit.points) p.testStatistic = 0.4;
    fit.points[2].testStatistic = 45.12;
    fit.points[2].significant = true;
    fit.points[4].testStatistic = 2.3;
    // A zero-based index into points. The sentence takes the point's name from a separate
    // argument, which is why the same fit can speak of point 7 or A12.
    fit.suspect = 2;
    return fit;
}

TEST(StatisticsSentence, NamesTheSuspectWithItsTestAndTheMeanClosureWithoutIt) {
    const FitStatistics fit = TenPointFit();
    // The last argument sets the decimals of the mean closure only: 0.011372 reads 0.0114 with 4
    // and 0.011 with 3, while T and the critical value keep one decimal.
    EXPECT_EQ(StatisticsSentence(fit, "7", 0.011372, 4),
              "Point 7 is the likely blunder (T = 45.1, critical 9.4); disabling it leaves a mean closure of 0.0114.");
    EXPECT_EQ(StatisticsSentence(fit, "A12", std::nullopt, 4),
              "Point A12 is the likely blunder (T = 45.1, critical 9.4).");
    EXPECT_EQ(StatisticsSentence(fit, "7", 0.011372, 3),
              "Point 7 is the likely blunder (T = 45.1, critical 9.4); disabling it leaves a mean closure of 0.011.");

    FitStatistics exact = fit;
    // A suspect without a T has no figure to print, so the brackets give the exact fit of the
    // others as the reason instead.
    exact.points[2].testStatistic.reset();
    exact.points[2].pValue = 0.0;
    EXPECT_EQ(StatisticsSentence(exact, "7", std::nullopt, 4),
              "Point 7 is the likely blunder (the other points fit exactly).");
}

TEST(StatisticsSentence, SaysWhenNoPointStandsOut) {
    FitStatistics fit = TenPointFit();
    // With index 2 down to 1.7, the largest T is the 2.3 of index 4. Nothing recomputes the flag
    // or the suspect here, so both are cleared by hand to keep the fit consistent.
    fit.points[2].testStatistic = 1.7;
    fit.points[2].significant = false;
    fit.suspect.reset();
    EXPECT_EQ(StatisticsSentence(fit, "", std::nullopt, 4),
              "No point stands out as a blunder (largest T = 2.3, critical 9.4).");

    // 31.24 exceeds the critical 26.296, so the sentence must report the closures as too large
    // even though no single point is suspected.
    fit.globalTest = GlobalTest{31.24, 26.296, 0.0125, false};
    EXPECT_EQ(StatisticsSentence(fit, "", std::nullopt, 4),
              "No point stands out as a blunder (largest T = 2.3, critical 9.4), but the closures are too large for "
              "the standard deviation given (chi-square 31.2, critical 26.3).");
}

// Unlike the hand-filled fits above, these inputs go through AnalyseStatistics, so a case fails if
// either the analysis or the wording changes.
struct SentenceCase {
    const char* what;
    std::vector<StatisticsPoint> points;
    StatisticsOptions options;
    std::string sentence;
};

TEST(StatisticsSentence, SaysWhyABlunderCannotBeLocated) {
    // The values are x, y, weight and the two closures. With sigma 0.001, the squared closures of
    // a, b and c sum to 0.0012, and 0.0012 / 0.000001 gives the chi-square of 1200.0 expected
    // below.
    const StatisticsPoint a{0, 0, 1, 0.01, -0.02};
    const StatisticsPoint b{100, 0, 1, -0.02, 0.01};
    const StatisticsPoint c{0, 100, 1, 0.01, 0.01};
    const StatisticsPoint d{100, 100, 1, 0.0, 0.0};
    // The options are the parameter count, sigma and the test level. Detecting a blunder takes a
    // spare equation: 3 points give 6 for 4 parameters, but 2 points give 4 and leave none.
    // Locating it takes a spare one even after a point is dropped, hence 4 points for 4 parameters
    // and 5 for 6. The cases at one place and on one line have enough points by count, so they
    // show that the layout is judged too.
    const std::vector<SentenceCase> cases = {
        {"3 points, 4 parameters", {a, b, c}, {4, {}, 0.05},
         "With 3 points a blunder can be detected but not located; 4 points are needed to locate it."},
        {"4 points, 6 parameters", {a, b, c, d}, {6, {}, 0.05},
         "With 4 points a blunder can be detected but not located; 5 points are needed to locate it."},
        {"3 points, closures far above sigma", {a, b, c}, {4, 0.001, 0.05},
         "With 3 points the closures are too large for the standard deviation given (chi-square 1200.0, critical "
         "6.0), but a blunder cannot be located; 4 points are needed to locate it."},
        {"2 points, 4 parameters", {a, b}, {4, {}, 0.05},
         "With 2 points the fit has no check: a blunder can be neither detected nor located; 4 points are needed "
         "to locate it."},
        {"3 points, 6 parameters", {a, b, c}, {6, {}, 0.05},
         "With 3 points the fit has no check: a blunder can be neither detected nor located; 5 points are needed "
         "to locate it."},
        {"1 point", {a}, {4, {}, 0.05},
         "With 1 point there is no fit to check; 4 points are needed to locate a blunder."},
        {"at one place", {a, a, a}, {4, {}, 0.05}, "The source points lie at one place: the fit cannot be checked."},
        {"on one line", {a, b, b, a}, {6, {}, 0.05}, "The source points lie on one line: the fit cannot be checked."},
        {"weight 0", {a, b, {0, 100, 0, 0, 0}}, {4, {}, 0.05},
         "The points can be tested only when every weight is above 0."},
        {"alpha 0", {a, b, c}, {4, {}, 0.0}, "The points cannot be tested with this level or standard deviation."},
    };
    for (const SentenceCase& s : cases)
        EXPECT_EQ(StatisticsSentence(AnalyseStatistics(s.points, s.options), "", std::nullopt, 4), s.sentence)
            << s.what;
}

}  // namespace
}  // namespace qv
