// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: the Quorvel developers

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "cli/batch_run.h"
#include "support/control_pairs.h"
#include "support/temp_dir.h"

namespace qv::test {
namespace {

// Comma files of a grid of twenty control points, point 7 off by a blunder
// of about 13 cm in the target, and the common options of a job on them.
struct GridJob {
    TempDir dir;
    std::string source;
    std::string target;
    std::string report = dir.Path() + "/report.txt";
    std::string exported = dir.Path() + "/points.csv";

    explicit GridJob(const std::vector<PlantedBlunder>& blunders = {{6, 0.10, -0.08}}) {
        std::string sourceText, targetText;
        const std::vector<PairCoordinates> pairs = NoisyGrid(5, 4, blunders);
        for (std::size_t n = 0; n < pairs.size(); ++n) {
            char line[120];
            const int number = static_cast<int>(n + 1);
            std::snprintf(line, sizeof line, "%d,%.4f,%.4f,850.0\r\n", number, pairs[n].xSource, pairs[n].ySource);
            sourceText += line;
            std::snprintf(line, sizeof line, "%d,%.4f,%.4f,850.0\r\n", number, pairs[n].xTarget, pairs[n].yTarget);
            targetText += line;
        }
        // A point to carry over.
        sourceText += "100,1110.0,3070.0,851.0\r\n";
        source = dir.Write("local.csv", sourceText);
        target = dir.Write("grid.csv", targetText);
    }

    std::vector<std::string> Options(const std::vector<std::string>& more) const {
        std::vector<std::string> options{"-s", source, "-t", target, "-m", "4", "--report", report};
        options.insert(options.end(), more.begin(), more.end());
        return options;
    }
};

// Standard error without the load summaries, which the runs share.
std::string WithoutSummaries(const std::string& err) {
    std::string kept;
    for (std::size_t start = 0; start < err.size();) {
        const std::size_t end = err.find('\n', start);
        const std::string line = err.substr(start, end - start + 1);
        if (line.find(" points added, ") == std::string::npos) kept += line;
        start = end == std::string::npos ? err.size() : end + 1;
    }
    return kept;
}

TEST(BatchPointTests, TheSentenceIsToldOnlyWhenTheTestsAreAskedAbout) {
    const GridJob job;
    const BatchRun plain = RunBatch(job.Options({}));
    ASSERT_EQ(plain.Status, 0) << plain.Err;
    EXPECT_EQ(WithoutSummaries(plain.Err), "");
    for (const std::vector<std::string>& asking :
         {std::vector<std::string>{"--alpha", "0.05"}, {"--sigma", "0.003"}, {"--quality-appendix"}}) {
        SCOPED_TRACE(asking[0]);
        const BatchRun run = RunBatch(job.Options(asking));
        ASSERT_EQ(run.Status, 0) << run.Err;
        const std::string told = WithoutSummaries(run.Err);
        EXPECT_TRUE(told.starts_with("quorvel-batch: Point 7 is the likely blunder (T = ")) << told;
        EXPECT_EQ(std::count(told.begin(), told.end(), '\n'), 1) << told;
        EXPECT_EQ(RunBatch(job.Options(asking)).Err, run.Err);
    }
    EXPECT_EQ(RunBatch(job.Options({"--quiet", "--alpha", "0.05"})).Err, "");
}

TEST(BatchPointTests, SnoopDisablesTheBlundersTellsThemAndListsThemInTheResults) {
    const GridJob job({{6, 0.10, -0.08}, {13, -0.06, 0.09}});
    const std::string results = job.dir.Path() + "/results.json";
    const BatchRun run = RunBatch(job.Options({"--snoop", "--results", results}));
    ASSERT_EQ(run.Status, 0) << run.Err;
    const std::string told = WithoutSummaries(run.Err);
    const nlohmann::json document = nlohmann::json::parse(FileBytes(results));
    const nlohmann::json& steps = document.at("snooping");
    ASSERT_EQ(steps.size(), 2u) << told;
    std::string expected;
    for (const nlohmann::json& step : steps) {
        const std::string point = step.at("point");
        EXPECT_TRUE(point == "7" || point == "14") << point;
        EXPECT_GT(step.at("T").get<double>(), step.at("critical_value").get<double>());
        char figures[80];
        std::snprintf(figures, sizeof figures, "(T = %.1f, critical %.1f).", step.at("T").get<double>(),
                      step.at("critical_value").get<double>());
        expected += "quorvel-batch: Disabled point " + point + " " + figures + "\n";
        const nlohmann::json& pair = document.at("control_points").at(std::stoi(point) - 1);
        EXPECT_EQ(pair.at("enabled"), false);
    }
    EXPECT_NE(steps[0].at("point"), steps[1].at("point"));
    EXPECT_EQ(told.substr(0, expected.size()), expected);
    EXPECT_TRUE(told.substr(expected.size()).starts_with("quorvel-batch: No point stands out as a blunder")) << told;
    EXPECT_TRUE(document.at("/four_parameter/suspect"_json_pointer).is_null());
    // The report is made without them.
    EXPECT_EQ(document.at("enabled_count"), 18);
}

// Like the closure gate: the report is written, the export is not, status 3.
TEST(BatchPointTests, FailOnSuspectFailsAfterTheReportWhileASuspectRemains) {
    for (const bool blunder : {true, false}) {
        SCOPED_TRACE(blunder);
        const GridJob job(blunder ? std::vector<PlantedBlunder>{{6, 0.10, -0.08}} : std::vector<PlantedBlunder>{});
        const BatchRun run =
            RunBatch(job.Options({"-q", "--fail-on-suspect", "--export", job.exported, "--format", "comma"}));
        EXPECT_TRUE(std::filesystem::exists(job.report));
        EXPECT_EQ(std::filesystem::exists(job.exported), !blunder);
        if (!blunder) {
            EXPECT_EQ(run.Status, 0) << run.Err;
            EXPECT_EQ(run.Err, "");
            continue;
        }
        EXPECT_EQ(run.Status, 3);
        EXPECT_TRUE(run.Err.starts_with("quorvel-batch: Control point 7 is a likely blunder (T = ")) << run.Err;
        EXPECT_TRUE(run.Err.ends_with("), and --fail-on-suspect is given.\n")) << run.Err;
        // Snooping first leaves no suspect.
        EXPECT_EQ(RunBatch(job.Options({"-q", "--fail-on-suspect", "--snoop"})).Status, 0);
    }
}

// With sigma a tenth of the grid's noise every point disagrees with it: the
// search disables a fifth of the twenty points and stops. Each step and the
// failure are warnings (told even when quiet) and go into the report: the
// appendix when it is on, else a block of their own; --fail-on-suspect
// fails on the failed search and on the global test.
TEST(BatchPointTests, ASearchThatStopsAtItsLimitIsToldAndFailsTheGate) {
    const GridJob job(std::vector<PlantedBlunder>{});
    const std::string warning = "quorvel-batch: The search for blunders disabled 4 of 20 points, as many as it may (a "
                                "fifth), and stopped with the global test failing: the closures are larger than sigma "
                                "for most points: sigma may be too small, or the files do not belong together.\n";
    struct Case {
        std::vector<std::string> more;
        int status;
        bool appendix;
    } const cases[] = {
        {{}, 0, false},
        {{"--quality-appendix"}, 0, true},
        {{"--fail-on-suspect"}, 3, false},
    };
    for (const Case& c : cases) {
        std::vector<std::string> options = {"-q", "--snoop", "--sigma", "0.0002"};
        options.insert(options.end(), c.more.begin(), c.more.end());
        const BatchRun run = RunBatch(job.Options(options));
        SCOPED_TRACE(run.Err);
        EXPECT_EQ(run.Status, c.status);
        std::vector<std::string> lines;
        for (std::size_t start = 0; start < run.Err.size();) {
            const std::size_t end = run.Err.find('\n', start);
            lines.push_back(run.Err.substr(start, end - start + 1));
            start = end + 1;
        }
        ASSERT_GE(lines.size(), 5u);
        for (std::size_t i = 0; i < 4; ++i) EXPECT_TRUE(lines[i].starts_with("quorvel-batch: Disabled point ")) << i;
        EXPECT_EQ(lines[4], warning);
        if (c.status == 3) {
            EXPECT_NE(run.Err.find("quorvel-batch: The closures are too large for the standard deviation given "
                                   "(chi-square "),
                      std::string::npos);
            EXPECT_TRUE(run.Err.ends_with("the files do not belong together, and --fail-on-suspect is given.\n"));
        }
        const std::string report = FileBytes(job.report);
        EXPECT_EQ(report.find("POINTS DISABLED BY THE SEARCH FOR BLUNDERS") != std::string::npos, !c.appendix);
        EXPECT_EQ(report.find("Points disabled by the search for blunders:") != std::string::npos, c.appendix);
        EXPECT_NE(report.find(lines[0].substr(std::string("quorvel-batch: ").size(), lines[0].size() - 16)),
                  std::string::npos);
        EXPECT_NE(report.find("Warning: The search for blunders disabled 4 of 20 points"), std::string::npos);
    }
    // Without --snoop the report has no such block.
    ASSERT_EQ(RunBatch(job.Options({"-q"})).Status, 0);
    EXPECT_EQ(FileBytes(job.report).find("SEARCH FOR BLUNDERS"), std::string::npos);
}

// The sample survey's ten control points under a sigma far below their
// closures, and with the axes of the comma file swapped: the search stops
// after two points (a fifth) instead of stripping seven, and says why.
TEST(BatchPointTests, TheSampleSurveyKeepsFourFifthsOfItsControl) {
    const std::string samples = QUORVEL_SAMPLES;
    const struct {
        const char* what;
        std::vector<std::string> more;
        const char* disabled;  // the steps told, in order
    } cases[] = {
        {"sigma 0.002", {"--sigma", "0.002"}, "78"},
        {"axes swapped, sigma 0.015", {"--comma-order", "ne", "--sigma", "0.015"}, "18"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        for (const bool gate : {false, true}) {
            std::vector<std::string> options = {"-q", "-s", samples + "/riverside_local.csv", "-t",
                                                samples + "/riverside_stateplane.sdms", "-m", "4", "--no-report",
                                                "--snoop"};
            options.insert(options.end(), c.more.begin(), c.more.end());
            if (gate) options.push_back("--fail-on-suspect");
            const BatchRun run = RunBatch(options);
            EXPECT_EQ(run.Status, gate ? 3 : 0) << run.Err;
            std::string told;
            for (std::size_t at = run.Err.find("Disabled point "); at != std::string::npos;
                 at = run.Err.find("Disabled point ", at + 1))
                told += run.Err[at + 15];
            EXPECT_EQ(told, c.disabled) << run.Err;
            EXPECT_NE(run.Err.find("The search for blunders disabled 2 of 10 points, as many as it may (a fifth), and "
                                   "stopped with the global test failing: the closures are larger than sigma for "
                                   "most points"),
                      std::string::npos)
                << run.Err;
        }
    }
}

// A sigma whose square underflows, or a typed coordinate whose square
// overflows, ends the job with the tests left out, never an abort; the
// results hold no NaN or infinity.
TEST(BatchPointTests, StatisticsBeyondTheRangeOfTheNumbersEndTheJob) {
    const GridJob job;
    const std::string results = job.dir.Path() + "/results.json";
    const BatchRun run = RunBatch(job.Options({"--sigma", "1e-160", "--quality-appendix", "--results", results}));
    EXPECT_EQ(run.Status, 0) << run.Err;
    const std::string told = WithoutSummaries(run.Err);
    EXPECT_EQ(told, "quorvel-batch: The points cannot be tested: the closures or weights are too large, or the "
                    "standard deviation too small, for the range of the numbers.\n");
    const std::string document = FileBytes(results);
    EXPECT_TRUE(nlohmann::json::accept(document));
    for (const char* word : {"NaN", "nan", "Infinity", "inf"}) EXPECT_EQ(document.find(word), std::string::npos);
    // The gate cannot vouch for a fit it could not test.
    const BatchRun gated = RunBatch(job.Options({"-q", "--sigma", "1e-300", "--snoop", "--fail-on-suspect"}));
    EXPECT_EQ(gated.Status, 3);
    EXPECT_EQ(gated.Err, "quorvel-batch: The points cannot be tested: the closures or weights are too large, or the "
                         "standard deviation too small, for the range of the numbers, and --fail-on-suspect is "
                         "given.\n");
}

// --fail-on-suspect fails when a blunder is detected but cannot be located:
// three points of a 4-parameter fit whose closures far exceed sigma.
TEST(BatchPointTests, FailOnSuspectFailsOnABlunderThatCannotBeLocated) {
    const TempDir dir;
    const std::string source = dir.Write("s.csv", "1,1000,3000\r\n2,1300,3000\r\n3,1100,3400\r\n");
    const std::string target = dir.Write("t.csv", "1,6000,9000\r\n2,6300,9000\r\n3,6100.5,9400\r\n");
    const BatchRun run =
        RunBatch({"-q", "-s", source, "-t", target, "-m", "4", "--no-report", "--sigma", "0.01", "--fail-on-suspect"});
    EXPECT_EQ(run.Status, 3);
    EXPECT_NE(run.Err.find("quorvel-batch: A blunder is detected among 3 points but cannot be located (4 points are "
                           "needed), and --fail-on-suspect is given.\n"),
              std::string::npos)
        << run.Err;
}

TEST(BatchPointTests, QualityAppendixEndsTheSummary) {
    const GridJob job;
    for (const bool asked : {false, true}) {
        SCOPED_TRACE(asked);
        const BatchRun run = RunBatch(job.Options(asked ? std::vector<std::string>{"-q", "--quality-appendix"}
                                                        : std::vector<std::string>{"-q"}));
        ASSERT_EQ(run.Status, 0) << run.Err;
        const std::string report = FileBytes(job.report);
        const std::size_t appendix = report.find("QUALITY OF THE FOUR-PARAMETER TRANSFORMATION");
        EXPECT_EQ(appendix != std::string::npos, asked);
        if (asked) {
            EXPECT_LT(report.find("DETAILED SUMMARY OF THE FOUR-PARAMETER TRANSFORMATION"), appendix);
            EXPECT_GT(report.find("TRANSFORMED POINTS COORDINATE LIST"), appendix);
        }
    }
}

// --point-errors ends the report with the standard errors of the transformed
// points (here point 100, inside the grid); it is a usage error without a solve.
TEST(BatchPointTests, PointErrorsEndTheReportWhenAsked) {
    const GridJob job;
    for (const bool asked : {false, true}) {
        SCOPED_TRACE(asked);
        const BatchRun run = RunBatch(job.Options(asked ? std::vector<std::string>{"-q", "--point-errors"}
                                                        : std::vector<std::string>{"-q"}));
        ASSERT_EQ(run.Status, 0) << run.Err;
        EXPECT_EQ(run.Err, "");
        const std::string report = FileBytes(job.report);
        const std::size_t table = report.find("STANDARD ERRORS OF THE TRANSFORMED POINTS");
        EXPECT_EQ(table != std::string::npos, asked);
        if (asked) {
            EXPECT_NE(report.find("\r\n        100      ", table), std::string::npos);
            EXPECT_GT(report.find("TRANSFORMED POINTS COORDINATE LIST"), table);
        }
    }
    const std::string saved = job.dir.Write("saved.qvtrf", "{}");
    EXPECT_EQ(RunBatch({"-s", job.source, "--apply", saved, "--point-errors"}).Status, 2);
}

// A source in feet against a target in metres fits with a scale of 0.3048:
// the warning is told without any option, quiet or not.
TEST(BatchPointTests, APlausibilityWarningIsToldAlways) {
    const TempDir dir;
    std::string sourceText, targetText;
    const double corners[][2] = {{1000, 3000}, {1300, 3000}, {1300, 3400}, {1000, 3400}, {1150, 3200}};
    for (int n = 0; n < 5; ++n) {
        char line[120];
        std::snprintf(line, sizeof line, "%d,%.4f,%.4f,850.0\r\n", n + 1, corners[n][0], corners[n][1]);
        sourceText += line;
        std::snprintf(line, sizeof line, "%d,%.4f,%.4f,850.0\r\n", n + 1, 52000 + 0.3048 * corners[n][0],
                      71000 + 0.3048 * corners[n][1] + 0.001 * n);
        targetText += line;
    }
    const std::vector<std::string> options{"-s", dir.Write("feet.csv", sourceText), "-t",
                                           dir.Write("metres.csv", targetText), "-m", "4", "--no-report"};
    const BatchRun run = RunBatch(options);
    ASSERT_EQ(run.Status, 0) << run.Err;
    const std::string told = WithoutSummaries(run.Err);
    EXPECT_TRUE(told.starts_with("quorvel-batch: The scale factor 0.3048")) << told;
    EXPECT_TRUE(told.ends_with(" is close to 0.3048, the metres in a foot: the source may be in feet and the target "
                               "in metres.\n"))
        << told;
    EXPECT_EQ(std::count(told.begin(), told.end(), '\n'), 1) << told;
    std::vector<std::string> quiet = options;
    quiet.push_back("-q");
    EXPECT_EQ(RunBatch(quiet).Err, told);
}

// Five control points along a 450 ft line and one 200 ft off it with a
// target 5.6 ft wrong, which the 6-parameter fit absorbs; and the sample
// fixture with the source's X and Y swapped, or with a weight of 1e12 on
// point 2. A fit's warnings are told under either method; --fail-on-suspect
// fails on a poorly determined 6-parameter fit (the 4-parameter fit of the
// same points finds point 6 a blunder) and on a point that cannot be checked.
TEST(BatchPointTests, AFitsWarningsAreToldUnderEitherMethodAndADoubtfulResultFails) {
    const TempDir dir;
    std::string lineSource, lineTarget;
    const std::vector<PairCoordinates> pairs = LineAndOneOff(0.02);
    for (std::size_t n = 0; n < pairs.size(); ++n) {
        char text[120];
        std::snprintf(text, sizeof text, "%zu,%.4f,%.4f,850.0\r\n", n + 1, pairs[n].xSource, pairs[n].ySource);
        lineSource += text;
        std::snprintf(text, sizeof text, "%zu,%.4f,%.4f,850.0\r\n", n + 1, pairs[n].xTarget, pairs[n].yTarget);
        lineTarget += text;
    }
    const std::vector<std::string> line{"-s", dir.Write("line.csv", lineSource), "-t", dir.Write("line_grid.csv", lineTarget)};
    const std::vector<std::string> swapped{"-s", CliData("fixtures/local.csv"), "-t", CliData("fixtures/state.sdms"),
                                           "--comma-order", "ne"};
    const std::vector<std::string> heavy{"-s", CliData("fixtures/local.csv"), "-t", CliData("fixtures/state.sdms"),
                                         "--weight", "2=1e12"};
    const std::string poorly = "The control points lie almost on one line: the 6-parameter fit is poorly determined "
                               "across it.";
    const std::string mirror = "The 6-parameter fit is a mirror image (a1 b2 - a2 b1 is negative): X and Y of one "
                               "system are probably swapped.";
    struct Case {
        const char* what;
        std::vector<std::string> job;
        const char* method;
        int status;
        std::string told;  // a warning told
    } const cases[] = {
        {"weak geometry, 6 parameters", line, "6", 3, poorly},
        {"weak geometry, 4 parameters", line, "4", 0, poorly},
        {"swapped axes, 4 parameters", swapped, "4", 0, mirror},
        {"swapped axes, 6 parameters", swapped, "6", 0, mirror},
        {"a point of nearly all the weight", heavy, "4", 3,
         "Point 2 carries nearly all the weight and cannot be checked: the fit follows it wherever its target lies."},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.what);
        std::vector<std::string> options = k.job;
        for (const char* more : {"-m", k.method, "--no-report"}) options.push_back(more);
        if (k.status == 3) options.push_back("--fail-on-suspect");
        const BatchRun run = RunBatch(options);
        EXPECT_EQ(run.Status, k.status) << run.Err;
        EXPECT_NE(run.Err.find("quorvel-batch: " + k.told + "\n"), std::string::npos) << run.Err;
        if (k.status == 3) {
            EXPECT_TRUE(run.Err.ends_with(" The result is doubtful, and --fail-on-suspect is given.\n")) << run.Err;
        }
    }
}

}  // namespace
}  // namespace qv::test
