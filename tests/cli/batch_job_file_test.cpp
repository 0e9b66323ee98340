// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: the Quorvel developers

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "cli/batch_run.h"
#include "support/temp_dir.h"

namespace qv::test {
namespace {

namespace fs = std::filesystem;

// A job folder: the fixture's point files copied in, so that a job saved
// there can be moved with them.
class BatchJobFile : public ::testing::Test {
protected:
    BatchJobFile() { MakeJobFolder(Folder()); }

    std::string Folder() const { return dir.Path() + "/job"; }

    static void MakeJobFolder(const std::string& folder) {
        fs::create_directories(folder);
        fs::copy_file(CliData("fixtures/local.csv"), folder + "/local.csv");
        fs::copy_file(CliData("fixtures/state.sdms"), folder + "/state.sdms");
    }

    // Runs the fixture job in the folder with the options, saving it as job.qvjob.
    static BatchRun SaveJobIn(const std::string& folder, const std::vector<std::string>& options) {
        std::vector<std::string> arguments{"-q", "-s", folder + "/local.csv", "-t", folder + "/state.sdms",
                                           "--report", folder + "/report.txt", "--export", folder + "/points.csv",
                                           "--format", "comma", "--results", folder + "/results.json",
                                           "--save-job", folder + "/job.qvjob"};
        arguments.insert(arguments.end(), options.begin(), options.end());
        return RunBatch(arguments);
    }
    BatchRun SaveJob(const std::vector<std::string>& options) { return SaveJobIn(Folder(), options); }

    TempDir dir;
};

// A job saved by the batch program and run again, from the folder moved with
// its files, gives the same report, export and results, byte for byte.
TEST_F(BatchJobFile, ASavedJobRunAgainFromAMovedFolderGivesTheSameOutputs) {
    const std::vector<std::vector<std::string>> jobs = {
        {"-m", "4"},
        {"-m", "6", "--disable", "4", "--weight", "2=2", "--weight", "3=0.5", "--sigma", "0.02", "--quality-appendix",
         "--export-decimals", "4", "--comma-order", "ne"},
        {"-m", "4", "--vertical", "plane", "--vweight", "3=2", "--vsigma", "0.01"},
        {"-m", "4", "--vertical", "shift", "--vdisable", "2", "--transform-control"},
    };
    for (std::size_t n = 0; n < jobs.size(); ++n) {
        SCOPED_TRACE(::testing::PrintToString(jobs[n]));
        // A folder of its own for each job, saved and moved.
        const std::string saved = dir.Path() + "/saved" + std::to_string(n);
        const std::string moved = dir.Path() + "/moved" + std::to_string(n);
        MakeJobFolder(saved);
        const BatchRun first = SaveJobIn(saved, jobs[n]);
        ASSERT_EQ(first.Status, 0) << first.Err;
        fs::create_directories(moved);
        for (const char* name : {"local.csv", "state.sdms", "job.qvjob"})
            fs::copy_file(saved + "/" + name, moved + "/" + name);
        const BatchRun again = RunBatch({"-q", "--job", moved + "/job.qvjob"});
        ASSERT_EQ(again.Status, 0) << again.Err;
        for (const char* output : {"report.txt", "points.csv", "results.json"})
            EXPECT_EQ(FileBytes(moved + "/" + output), FileBytes(saved + "/" + output)) << output;
    }
}

// The job file holds the paths relative to its folder and what the loads
// and the choices were, as a program of its own would read them.
TEST_F(BatchJobFile, TheJobFileHoldsRelativePathsAndTheChoices) {
    ASSERT_EQ(SaveJob({"-m", "6", "--disable", "4", "--weight", "2=2", "--vertical", "plane"}).Status, 0);
    const nlohmann::json job = nlohmann::json::parse(FileBytes(Folder() + "/job.qvjob"));
    EXPECT_EQ(job["format"], "quorvel-job");
    EXPECT_EQ(job["version"], 1);
    EXPECT_EQ(job["files"][0]["path"], "local.csv");
    EXPECT_EQ(job["files"][0]["kind"], "source");
    EXPECT_EQ(job["files"][1]["path"], "state.sdms");
    EXPECT_EQ(job["files"][1]["kind"], "target");
    EXPECT_EQ(job["files"][0]["size"], fs::file_size(Folder() + "/local.csv"));
    EXPECT_EQ(job["files"][0]["sha256"].get<std::string>().size(), 64u);
    EXPECT_EQ(job["fit"]["method"], "six_parameter");
    EXPECT_EQ(job["fit"]["use_weights"], true);
    EXPECT_EQ(job["fit"]["vertical"], "plane");
    EXPECT_EQ(job["outputs"]["report"], "report.txt");
    EXPECT_EQ(job["outputs"]["export_format"], "comma");
    bool fourDisabled = false;
    for (const auto& point : job["control_points"])
        if (point["number"] == "4") fourDisabled = !point["enabled"].get<bool>();
    EXPECT_TRUE(fourDisabled);
}

// Options on the command line win over the job's: the method, an export
// elsewhere, a point disabled.
TEST_F(BatchJobFile, CommandLineOptionsWinOverTheJob) {
    ASSERT_EQ(SaveJob({"-m", "4"}).Status, 0);
    const std::string direct = dir.Path() + "/direct.csv";
    ASSERT_EQ(RunBatch({"-q", "-s", Folder() + "/local.csv", "-t", Folder() + "/state.sdms", "-m", "6", "--disable",
                        "3", "--no-report", "--export", direct, "--format", "comma"})
                  .Status,
              0);
    const std::string fromJob = dir.Path() + "/from_job.csv";
    const BatchRun run = RunBatch({"-q", "--job", Folder() + "/job.qvjob", "-m", "6", "--disable", "3", "--no-report",
                                   "--export", fromJob});
    ASSERT_EQ(run.Status, 0) << run.Err;
    EXPECT_EQ(FileBytes(fromJob), FileBytes(direct));
}

// A job file that cannot be run is refused with status 1, naming the file
// and what is wrong, before anything is written.
TEST_F(BatchJobFile, BadJobFilesAreRefusedNamingTheFileAndTheKey) {
    ASSERT_EQ(SaveJob({"-m", "4"}).Status, 0);
    const nlohmann::ordered_json good = nlohmann::ordered_json::parse(FileBytes(Folder() + "/job.qvjob"));
    const auto with = [&good](const std::function<void(nlohmann::ordered_json&)>& change) {
        nlohmann::ordered_json job = good;
        change(job);
        return job.dump(2);
    };
    const struct {
        const char* name;
        std::string text;
        std::string told;
    } cases[] = {
        {"not JSON", "{\"format\": \"quorvel-job\", ", "It is not JSON"},
        {"no format", with([](auto& j) { j.erase("format"); }), "\"format\" is missing"},
        {"another format", with([](auto& j) { j["format"] = "quorvel-transformation"; }), "is not \"quorvel-job\""},
        {"a later version", with([](auto& j) { j["version"] = 2; }), "version 2; this version of Quorvel reads job files up to version 1"},
        {"a flag of the wrong type", with([](auto& j) { j["fit"]["use_weights"] = "yes"; }), "\"fit.use_weights\" must be true or false"},
        {"a kind of the wrong type", with([](auto& j) { j["files"][1]["kind"] = 2; }), "\"files[2].kind\" must be \"target\" or \"source\""},
        {"a weight of 0", with([](auto& j) { j["control_points"][0]["weight"] = 0; }), "\"control_points[1].weight\" must be a number greater than 0"},
        {"an unknown method", with([](auto& j) { j["fit"]["method"] = "eight_parameter"; }), "\"fit.method\" must be"},
        {"a file named twice", with([](auto& j) { j["files"][1]["path"] = "./local.csv"; }),
         "\"files[2].path\" names the same file as \"files[1].path\""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const std::string job = dir.Write(std::string("bad ") + c.name + ".qvjob", c.text);
        const std::string report = dir.Path() + "/bad report.txt";
        const BatchRun run = RunBatch({"-q", "--job", job, "--report", report});
        EXPECT_EQ(run.Status, 1);
        EXPECT_NE(run.Err.find(job), std::string::npos) << run.Err;
        EXPECT_NE(run.Err.find(c.told), std::string::npos) << run.Err;
        EXPECT_FALSE(fs::exists(report));
    }
}

// A missing input is named with the path tried; a changed one is warned of
// by name and still run.
TEST_F(BatchJobFile, AMissingFileFailsAndAChangedFileIsWarnedOf) {
    ASSERT_EQ(SaveJob({"-m", "4"}).Status, 0);
    std::string local = FileBytes(Folder() + "/local.csv");
    dir.Write("job/local.csv", local + "9,5100.000,10100.000,850.000,EXTRA,X\n");
    const BatchRun changed = RunBatch({"--job", Folder() + "/job.qvjob", "--no-report"});
    EXPECT_EQ(changed.Status, 0) << changed.Err;
    // The file is named as resolved, with "/" between folders on every system.
    EXPECT_NE(changed.Err.find("/job/local.csv has changed since the job was saved"), std::string::npos) << changed.Err;

    fs::remove(Folder() + "/state.sdms");
    const BatchRun missing = RunBatch({"-q", "--job", Folder() + "/job.qvjob", "--no-report"});
    EXPECT_EQ(missing.Status, 1);
    EXPECT_NE(missing.Err.find("The job's file state.sdms cannot be found"), std::string::npos) << missing.Err;
    EXPECT_NE(missing.Err.find("/job/state.sdms does not exist"), std::string::npos) << missing.Err;
}

// Keys this version does not know stay when the job is saved again.
TEST_F(BatchJobFile, UnknownKeysAreKeptWhenTheJobIsSavedAgain) {
    ASSERT_EQ(SaveJob({"-m", "4"}).Status, 0);
    nlohmann::ordered_json job = nlohmann::ordered_json::parse(FileBytes(Folder() + "/job.qvjob"));
    job["surveyor"] = "J. Doe";
    job["fit"]["note"] = "checked in the field";
    dir.Write("job/job.qvjob", job.dump(2));
    const BatchRun run =
        RunBatch({"-q", "--job", Folder() + "/job.qvjob", "--no-report", "--save-job", Folder() + "/job.qvjob"});
    ASSERT_EQ(run.Status, 0) << run.Err;
    const nlohmann::json again = nlohmann::json::parse(FileBytes(Folder() + "/job.qvjob"));
    EXPECT_EQ(again["surveyor"], "J. Doe");
    EXPECT_EQ(again["fit"]["note"], "checked in the field");
}

// A job file never replaces an input of its job, and --job brings its own
// files: usage errors (status 2).
TEST_F(BatchJobFile, UsageErrors) {
    ASSERT_EQ(SaveJob({"-m", "4"}).Status, 0);
    const struct {
        std::vector<std::string> arguments;
        std::string told;
    } cases[] = {
        {{"-s", Folder() + "/local.csv", "-t", Folder() + "/state.sdms", "-m", "4", "--save-job", Folder() + "/state.sdms"},
         "--save-job names one of the input files"},
        {{"--job", Folder() + "/job.qvjob", "--save-job", Folder() + "/local.csv"}, "--save-job names one of the input files"},
        {{"--job", Folder() + "/job.qvjob", "-s", Folder() + "/local.csv"}, "--job does not go with --source"},
        {{"--job", Folder() + "/job.qvjob", "--save-job", "-"}, "--save-job needs a file"},
        {{"-s", Folder() + "/local.csv", "-t", Folder() + "/state.sdms", "-m", "4", "--vsigma", "0.01"},
         "--vsigma needs --vertical shift or plane"},
        {{"-s", Folder() + "/local.csv", "-t", Folder() + "/state.sdms", "-m", "4", "--vertical", "none", "--vdisable", "2"},
         "--vdisable needs --vertical shift or plane"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.told);
        const std::string before = FileBytes(Folder() + "/local.csv") + FileBytes(Folder() + "/state.sdms");
        const BatchRun run = RunBatch(c.arguments);
        EXPECT_EQ(run.Status, 2);
        EXPECT_NE(run.Err.find(c.told), std::string::npos) << run.Err;
        EXPECT_EQ(FileBytes(Folder() + "/local.csv") + FileBytes(Folder() + "/state.sdms"), before);
    }
}

}  // namespace
}  // namespace qv::test
