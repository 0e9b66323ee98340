// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: the Quorvel developers

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "cli/batch_run.h"
#include "cli/comma_points.h"
#include "support/temp_dir.h"

namespace qv::test {
namespace {

// The fixture's heights differ by -0.013 at every control point: a shift
// fits them exactly and carries every point's height by it.
TEST(BatchVertical, AShiftOnConstantDifferencesLeavesNoResiduals) {
    const TempDir dir;
    const std::string results = dir.Path() + "/results.json";
    const std::string exported = dir.Path() + "/points.csv";
    const BatchRun run = RunBatch({"-q", "-s", CliData("fixtures/local.csv"), "-t", CliData("fixtures/state.sdms"),
                                   "-m", "4", "--vertical", "shift", "--no-report", "--results", results, "--export",
                                   exported, "--format", "comma", "--export-decimals", "4"});
    ASSERT_EQ(run.Status, 0) << run.Err;
    const nlohmann::json vertical = nlohmann::json::parse(FileBytes(results))["vertical"];
    EXPECT_EQ(vertical["model"], "shift");
    EXPECT_NEAR(vertical["shift"].get<double>(), -0.013, 1e-9);
    EXPECT_EQ(vertical["points"].size(), 5u);
    for (const auto& point : vertical["points"]) EXPECT_NEAR(point["residual"].get<double>(), 0.0, 1e-9);
    // 101 and 102, read at 853.120 and 857.940.
    const auto points = CommaPoints(FileBytes(exported));
    EXPECT_NEAR(points.at("101").z, 853.107, 1e-9);
    EXPECT_NEAR(points.at("102").z, 857.927, 1e-9);
}

// A control height half a foot wrong is named as the vertical suspect, and
// taking it out of use leaves it its check residual.
TEST(BatchVertical, APlantedHeightBlunderIsNamed) {
    const TempDir dir;
    std::string target = FileBytes(CliData("fixtures/state.sdms"));
    target.replace(target.find("ZC:861.437"), 10, "ZC:861.937");
    const std::string blundered = dir.Write("state.sdms", target);
    const std::string results = dir.Path() + "/results.json";
    const std::vector<std::string> job{"-q", "-s", CliData("fixtures/local.csv"), "-t", blundered, "-m", "4",
                                       "--vertical", "shift", "--no-report", "--results", results};
    ASSERT_EQ(RunBatch(job).Status, 0);
    EXPECT_EQ(nlohmann::json::parse(FileBytes(results))["vertical"]["suspect"], "3");

    std::vector<std::string> without = job;
    without.insert(without.end(), {"--vdisable", "3"});
    ASSERT_EQ(RunBatch(without).Status, 0);
    const nlohmann::json vertical = nlohmann::json::parse(FileBytes(results))["vertical"];
    EXPECT_TRUE(vertical["suspect"].is_null());
    EXPECT_NEAR(vertical["shift"].get<double>(), -0.013, 1e-9);
    for (const auto& point : vertical["points"])
        if (point["number"] == "3") {
            EXPECT_FALSE(point["used"].get<bool>());
            EXPECT_NEAR(point["residual"].get<double>(), -0.5, 1e-9);
        }
}

// Without --vertical the document has no vertical key and the heights are
// carried as read; too few points leave the model unavailable, said so.
TEST(BatchVertical, NoneIsTheDefaultAndTooFewPointsAreTold) {
    const TempDir dir;
    const std::string results = dir.Path() + "/results.json";
    ASSERT_EQ(RunBatch({"-q", "-s", CliData("fixtures/local.csv"), "-t", CliData("fixtures/state.sdms"), "-m", "4",
                        "--no-report", "--results", results})
                  .Status,
              0);
    EXPECT_FALSE(nlohmann::json::parse(FileBytes(results)).contains("vertical"));

    const BatchRun plane = RunBatch({"-q", "-s", CliData("fixtures/local.csv"), "-t", CliData("fixtures/state.sdms"),
                                     "-m", "4", "--vertical", "plane", "--vdisable", "1", "--vdisable", "2",
                                     "--vdisable", "3", "--no-report", "--results", results});
    EXPECT_EQ(plane.Status, 0);
    EXPECT_NE(plane.Err.find("The vertical model is unavailable"), std::string::npos) << plane.Err;
    EXPECT_FALSE(nlohmann::json::parse(FileBytes(results))["vertical"]["unavailable_reason"].is_null());
}

}  // namespace
}  // namespace qv::test
