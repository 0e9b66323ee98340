// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: the Quorvel developers

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "cli/batch_run.h"
#include "cli/comma_points.h"
#include "support/temp_dir.h"

namespace qv::test {
namespace {

// Solves the fixture job, saves its transformation to a file and applies that file in later runs,
// to show that it can stand in for the job that made it. SaveFixtureTransformation returns the
// file's path, ApplyAndExport runs it over a set of points and returns the exported bytes, and
// CommaPoints turns those into points by number. Round trips feed one run's export to the next as
// its source, so their runs must keep their order.
const std::string LocalPoints = CliData("fixtures/local.csv");
const std::string StatePoints = CliData("fixtures/state.sdms");

// Solves the fixture job with the method and saves its transformation.
std::string SaveFixtureTransformation(const TempDir& dir, const std::string& method) {
    // The method is part of the name, so files of both methods can lie in one folder; the report
    // test looks for site6.qvtrf.
    const std::string saved = dir.Path() + "/site" + method + ".qvtrf";
    const BatchRun run = RunBatch({"-q", "-s", LocalPoints, "-t", StatePoints, "-m", method, "--no-report",
                                   "--save-transformation", saved});
    EXPECT_EQ(run.Status, 0) << run.Err;
    return saved;
}

// Applies the transformation to the points and returns the comma export with nine decimals.
std::string ApplyAndExport(const TempDir& dir, const std::vector<std::string>& options, const std::string& name) {
    const std::string exported = dir.Path() + "/" + name;
    // The caller's options follow these and bring --apply and the source. Nine decimals keep the
    // rounding of the export, at most 5e-10, well below the tolerances used on its values.
    std::vector<std::string> arguments{"-q", "--no-report", "--export", exported, "--format", "comma",
                                       "--export-decimals", "9"};
    arguments.insert(arguments.end(), options.begin(), options.end());
    const BatchRun run = RunBatch(arguments);
    EXPECT_EQ(run.Status, 0) << run.Err;
    EXPECT_EQ(run.Err, "");
    return FileBytes(exported);
}

TEST(BatchTransformationFile, ApplyingTheSavedTransformationGivesTheExportOfTheJob) {
    const TempDir dir;
    for (const std::string method : {"4", "6"}) {
        SCOPED_TRACE(method);
        const std::string saved = SaveFixtureTransformation(dir, method);
        const std::string job = dir.Path() + "/job.csv";
        // Solves again without saving, so this export comes straight from the solution and not by
        // way of the file.
        ASSERT_EQ(RunBatch({"-q", "-s", LocalPoints, "-t", StatePoints, "-m", method, "--no-report", "--export", job,
                            "--format", "comma", "--export-decimals", "9"})
                      .Status,
                  0);
        const auto solved = CommaPoints(FileBytes(job));
        const auto applied = CommaPoints(ApplyAndExport(dir, {"--apply", saved, "-s", LocalPoints}, "applied.csv"));
        // The job exports the points that are not control points; the
        // applied transformation carries every point.
        EXPECT_EQ(applied.size(), 7u);
        // These two are points 101 and 102.
        ASSERT_EQ(solved.size(), 2u);
        for (const auto& [number, point] : solved) {
            // Exact equality: both values are read from text of nine decimals, so the saved
            // transformation must reproduce the job to the last one.
            EXPECT_EQ(applied.at(number).x, point.x) << number;
            EXPECT_EQ(applied.at(number).y, point.y) << number;
            EXPECT_EQ(applied.at(number).z, point.z) << number;
        }
    }
}

TEST(BatchTransformationFile, ApplyThenInverseReturnsEveryPoint) {
    const TempDir dir;
    const auto original = CommaPoints(FileBytes(LocalPoints));
    for (const std::string method : {"4", "6"}) {
        SCOPED_TRACE(method);
        const std::string saved = SaveFixtureTransformation(dir, method);
        ApplyAndExport(dir, {"--apply", saved, "-s", LocalPoints}, "grid.csv");
        // With --inverse the source file holds points of the target system, here the grid.csv the
        // run before has just written.
        const auto back = CommaPoints(
            ApplyAndExport(dir, {"--apply", saved, "--inverse", "-s", dir.Path() + "/grid.csv"}, "back.csv"));
        ASSERT_EQ(back.size(), original.size());
        for (const auto& [number, point] : original) {
            // The tolerance grows with the coordinates, as floating-point error does: near 10000
            // it is 0.00001.
            const double magnitude = std::max(std::fabs(point.x), std::fabs(point.y));
            EXPECT_NEAR(back.at(number).x, point.x, 1e-9 * magnitude) << number;
            EXPECT_NEAR(back.at(number).y, point.y, 1e-9 * magnitude) << number;
            // No vertical model was asked for, so heights pass both ways unchanged and must match
            // exactly.
            EXPECT_EQ(back.at(number).z, point.z) << number;
        }
    }
}

// A transformation saved with a vertical model carries the heights as the
// job did, and back again when applied inversely.
TEST(BatchTransformationFile, TheVerticalPartIsAppliedForwardAndInversely) {
    const TempDir dir;
    const std::string saved = dir.Path() + "/heights.qvtrf";
    const std::string job = dir.Path() + "/job.csv";
    // One run writes both the export and the transformation, so the two come from the same
    // solution.
    ASSERT_EQ(RunBatch({"-q", "-s", LocalPoints, "-t", StatePoints, "-m", "4", "--vertical", "plane", "--no-report",
                        "--export", job, "--format", "comma", "--export-decimals", "9", "--save-transformation", saved})
                  .Status,
              0);
    const nlohmann::json document = nlohmann::json::parse(FileBytes(saved));
    EXPECT_EQ(document["vertical"]["model"], "plane");
    const auto solved = CommaPoints(FileBytes(job));
    const auto applied = CommaPoints(ApplyAndExport(dir, {"--apply", saved, "-s", LocalPoints}, "applied.csv"));
    for (const auto& [number, point] : solved) EXPECT_NEAR(applied.at(number).z, point.z, 1e-8) << number;
    // Starts from heights that already carry the plane's part, so the inverse must take it out
    // again, for control points as well as for the others.
    const auto back = CommaPoints(ApplyAndExport(dir, {"--apply", saved, "--inverse", "-s", dir.Path() + "/applied.csv"}, "back.csv"));
    const auto read = CommaPoints(FileBytes(LocalPoints));
    for (const auto& [number, point] : read) EXPECT_NEAR(back.at(number).z, point.z, 1e-8) << number;
}

TEST(BatchTransformationFile, MetricPointsAreConvertedWhenTheCommandLineSaysSo) {
    const TempDir dir;
    const std::string saved = SaveFixtureTransformation(dir, "4");
    // With the US survey foot, 3937/1200 feet to the metre, 260.03150 gives 853.12001 against the
    // fixture's 853.120. The international foot would give about 853.1217 and miss the tolerance
    // below.
    const std::string metric = dir.Write("metric.csv", "101,1588.13310,3106.16205,260.03150\r\n");
    const auto inFeet = CommaPoints(ApplyAndExport(dir, {"--apply", saved, "-s", LocalPoints}, "feet.csv"));
    const auto converted = CommaPoints(ApplyAndExport(
        dir, {"--apply", saved, "-s", metric, "--source-units", "metric", "--convert-units", "always"}, "m.csv"));
    // 101 of the fixture, in metres to five decimals: within a millimetre's worth of feet.
    EXPECT_NEAR(converted.at("101").x, inFeet.at("101").x, 3e-5);
    EXPECT_NEAR(converted.at("101").y, inFeet.at("101").y, 3e-5);
    EXPECT_NEAR(converted.at("101").z, inFeet.at("101").z, 3e-5);
}

TEST(BatchTransformationFile, ReportOfAnAppliedTransformationTellsWhereItCameFrom) {
    const TempDir dir;
    const std::string saved = SaveFixtureTransformation(dir, "6");
    // Without --no-report the report goes to standard output. Under --inverse, -s takes points of
    // the target system, hence the TARGET POINTS heading over them.
    const BatchRun run = RunBatch({"-q", "--apply", saved, "--inverse", "-s", StatePoints});
    EXPECT_EQ(run.Status, 0) << run.Err;
    // The saved file is named without its folder. The creation date is a fixed text, so the test
    // needs runs that take a fixed date.
    for (const char* part : {"APPLIED SIX-PARAMETER TRANSFORMATION, INVERSE: TARGET TO SOURCE",
                             "Saved Transformation:  site6.qvtrf", "Created: 03/14/2026   Control Points: 5",
                             "TARGET POINTS COORDINATE LIST", "INVERSELY TRANSFORMED POINTS COORDINATE LIST"})
        EXPECT_NE(run.Out.find(part), std::string::npos) << part;
}

TEST(BatchTransformationFile, SavesToStandardOutputAndNotAfterAFailedGate) {
    const TempDir dir;
    // --no-report leaves standard output to the document alone; a report in the same stream would
    // keep it from parsing.
    const BatchRun out = RunBatch(
        {"-q", "-s", LocalPoints, "-t", StatePoints, "-m", "4", "--no-report", "--save-transformation", "-"});
    EXPECT_EQ(out.Status, 0);
    const nlohmann::json document = nlohmann::json::parse(out.Out);
    EXPECT_EQ(document["format"], "quorvel-transformation");
    EXPECT_EQ(document["created"], "2026-03-14");
    EXPECT_EQ(document["control_points"].size(), 5u);

    const std::string saved = dir.Path() + "/gated.qvtrf";
    // A limit of 0.001 lies far below the fixture's worst closure, 0.0223, so the gate fails. No
    // earlier run used this file name, so its absence shows that this one did not save.
    const BatchRun gated = RunBatch({"-q", "-s", LocalPoints, "-t", StatePoints, "-m", "4", "--no-report",
                                     "--max-closure", "0.001", "--save-transformation", saved});
    EXPECT_EQ(gated.Status, 3);
    EXPECT_FALSE(std::filesystem::exists(saved));
}

}  // namespace
}  // namespace qv::test
