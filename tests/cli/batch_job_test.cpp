// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: the Quorvel developers

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "cli/batch_run.h"
#include "support/temp_dir.h"

namespace qv::test {
namespace {

std::vector<std::string> With(std::vector<std::string> options, const std::vector<std::string>& more) {
    options.insert(options.end(), more.begin(), more.end());
    return options;
}

// The fixture job: seven local points in feet (control points 1 to 5 and
// two others), five state-plane control points and a benchmark 900; quiet,
// so that standard error holds only failures.
std::vector<std::string> Job(const std::vector<std::string>& options) {
    return With({"--quiet", "-s", CliData("fixtures/local.csv"), "-t", CliData("fixtures/state.sdms")}, options);
}

// Four-parameter job with every default: the report of two pages and the
// comma export of the two points that are not control points.
const std::vector<std::string> FourParameterOptions{"-m", "4"};
const std::string FourParameterReport = "expected/four_parameter_report.txt";

// Six-parameter job with weights (2 is 2, 3 is 0.5), control point 4
// disabled, the control points transformed and 2 horizontal report decimals;
// the tests add 1 vertical decimal and an 80-column export of every point
// with 2 decimals.
const std::vector<std::string> WeightedSixOptions{
    "-m", "6", "--disable", "4", "--weight", "2=2", "--weight", "3=0.5", "--transform-control", "--hdec", "2"};

// The disabled control point 4, transformed, lies 400 feet beyond the edge
// 1-3 of the enabled control, whose area is widened by 83 feet.
const std::string WeightedSixCoverage =
    "quorvel-batch: 1 of 7 transformed points lies outside the area of the enabled control points; the "
    "transformation is extrapolated there: 4.\n";

TEST(BatchJob, WritesTheReportAndTheExportOfAFourParameterJob) {
    const TempDir dir;
    const std::string report = dir.Path() + "/report.txt";
    const std::string exported = dir.Path() + "/points.csv";
    const BatchRun run = RunBatch(
        Job(With(FourParameterOptions, {"--report", report, "--export", exported, "--format", "comma"})));

    EXPECT_EQ(run.Status, 0);
    EXPECT_EQ(run.Out, "");
    EXPECT_EQ(run.Err, "");
    EXPECT_EQ(FileBytes(report), FileBytes(CliData(FourParameterReport)));
    EXPECT_EQ(FileBytes(exported), FileBytes(CliData("expected/four_parameter_export.csv")));
}

TEST(BatchJob, WritesTheReportAndTheExportOfAWeightedSixParameterJob) {
    const TempDir dir;
    const std::string report = dir.Path() + "/report.txt";
    const std::string exported = dir.Path() + "/points.txt";
    const BatchRun run = RunBatch(Job(With(WeightedSixOptions, {"--vdec", "1", "--report", report, "--export", exported,
                                                                "--format", "col80", "--export-decimals", "2",
                                                                "--include-control"})));

    EXPECT_EQ(run.Status, 0);
    EXPECT_EQ(run.Err, WeightedSixCoverage);
    EXPECT_EQ(FileBytes(report), FileBytes(CliData("expected/weighted_six_report.txt")));
    EXPECT_EQ(FileBytes(exported), FileBytes(CliData("expected/weighted_six_export.txt")));
}

TEST(BatchJob, ReportOnStandardOutputIsTheBytesOfTheReportFile) {
    const std::string expected = FileBytes(CliData(FourParameterReport));
    for (const std::vector<std::string>& reportOption : {std::vector<std::string>{},
                                                         std::vector<std::string>{"--report", "-"}}) {
        const BatchRun run = RunBatch(Job(With(FourParameterOptions, reportOption)));

        EXPECT_EQ(run.Status, 0);
        EXPECT_EQ(run.Err, "");
        EXPECT_EQ(run.Out, expected);
    }
}

// A report of many pages is written to its file as it is built; the file
// holds the same bytes as the report held whole for standard output, also
// when appended.
TEST(BatchJob, AReportWrittenAsItIsBuiltIsTheReportHeldWhole) {
    const TempDir dir;
    std::string points = FileBytes(CliData("fixtures/local.csv"));
    for (int n = 1000; n < 41000; ++n)
        points += std::to_string(n) + "," + std::to_string(5000 + n % 997) + ".125," +
                  std::to_string(10000 + n % 1009) + ".5,850.25,STAKE\r\n";
    const std::string source = dir.Write("many.csv", points);
    const std::string report = dir.Path() + "/report.txt";
    const auto job = [&](const std::vector<std::string>& options) {
        return With({"--quiet", "-s", source, "-t", CliData("fixtures/state.sdms"), "-m", "4"}, options);
    };
    const BatchRun whole = RunBatch(job({"--report", "-"}));
    ASSERT_EQ(whole.Status, 0);
    ASSERT_GT(whole.Out.size(), std::size_t{4} << 20);

    ASSERT_EQ(RunBatch(job({"--report", report})).Status, 0);
    EXPECT_TRUE(FileBytes(report) == whole.Out);
    ASSERT_EQ(RunBatch(job({"--report", report, "--append"})).Status, 0);
    EXPECT_TRUE(FileBytes(report) == whole.Out + "\f" + whole.Out);
}

TEST(BatchJob, AppendAddsAFormFeedAndTheReportToAnExistingFile) {
    const TempDir dir;
    const std::string report = dir.Path() + "/report.txt";
    const std::string single = FileBytes(CliData(FourParameterReport));
    const std::vector<std::string> appending = Job(With(FourParameterOptions, {"--report", report, "--append"}));
    const std::vector<std::string> replacing = Job(With(FourParameterOptions, {"--report", report}));

    // No file yet: created as a new one, without a form feed.
    ASSERT_EQ(RunBatch(appending).Status, 0);
    EXPECT_EQ(FileBytes(report), single);

    ASSERT_EQ(RunBatch(appending).Status, 0);
    EXPECT_EQ(FileBytes(report), single + "\f" + single);

    ASSERT_EQ(RunBatch(replacing).Status, 0);
    EXPECT_EQ(FileBytes(report), single);
}

TEST(BatchJob, NoReportWritesOnlyTheExport) {
    const TempDir dir;
    const std::string exported = dir.Path() + "/points.csv";
    const BatchRun run =
        RunBatch(Job(With(FourParameterOptions, {"--no-report", "--export", exported, "--format", "comma"})));

    EXPECT_EQ(run.Status, 0);
    EXPECT_EQ(run.Out, "");
    EXPECT_EQ(run.Err, "");
    EXPECT_EQ(FileBytes(exported), FileBytes(CliData("expected/four_parameter_export.csv")));
}

// The settings file gives the vertical decimals, the export format and the
// export of control points; it would make the source metric with 4
// horizontal decimals, but the command line says english and 2.
TEST(BatchJob, SettingsFileFillsInWhatTheCommandLineLeavesOpen) {
    const TempDir dir;
    const std::string settings = dir.Write("Quorvel.ini",
                                           "[OPTION]\r\n  SrcUnits=METRIC\r\n  UnitConv=NEVER\r\n"
                                           "[REPORT]\r\n  ModifyDP=YES\r\n  HDecimal=4\r\n  VDecimal=1\r\n"
                                           "[EXPORT]\r\n  ExpCntrl=YES\r\n  ExpFType=64\r\n");
    const std::string report = dir.Path() + "/report.txt";
    const std::string exported = dir.Path() + "/points.txt";
    const BatchRun run = RunBatch(Job(With(WeightedSixOptions, {"--settings", settings, "--source-units", "english",
                                                                "--report", report, "--export", exported,
                                                                "--export-decimals", "2"})));

    EXPECT_EQ(run.Status, 0);
    EXPECT_EQ(run.Err, WeightedSixCoverage);
    EXPECT_EQ(FileBytes(report), FileBytes(CliData("expected/weighted_six_report.txt")));
    EXPECT_EQ(FileBytes(exported), FileBytes(CliData("expected/weighted_six_export.txt")));
}

TEST(BatchJob, VersionAndHelpEndWithStatusZero) {
    const BatchRun version = RunBatch({"--version"});
    EXPECT_EQ(version.Status, 0);
    EXPECT_NE(version.Out.find("1.1.2"), std::string::npos) << version.Out;
    EXPECT_EQ(version.Err, "");

    const BatchRun help = RunBatch({"--help"});
    EXPECT_EQ(help.Status, 0);
    EXPECT_EQ(help.Err, "");
    for (const char* option : {"--source", "--target", "--method", "--list-points", "--settings", "--report",
                               "--no-report", "--export", "--format", "--export-decimals", "--include-control",
                               "--results", "--max-closure", "--comma-order", "--quiet"})
        EXPECT_NE(help.Out.find(option), std::string::npos) << option;
    // The five input formats, the exit statuses and the examples follow the options.
    for (const char* text : {"comma delimited ", "Geopak delimited ", "Geopak print points ", "SDMS ", "80-column ",
                             "Exit status:", "  3  an enabled control point", "Examples:"})
        EXPECT_NE(help.Out.find(text), std::string::npos) << text;
}

}  // namespace
}  // namespace qv::test
