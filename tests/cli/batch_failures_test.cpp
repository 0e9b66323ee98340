// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: the Quorvel developers

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#ifndef _WIN32
#include <unistd.h>
#endif

#include "cli/batch_run.h"
#include "support/temp_dir.h"

namespace qv::test {
namespace {

// Runs the batch program on jobs that must fail and checks the exit status, the text on standard
// error and what is left on disk. A case pairs arguments with the expected status and message;
// ExpectFailure runs it through RunBatch, and Told rebuilds the program's prefix on each line.
// Status 2 stands for a refused command line, status 1 for a job that failed later, on its input,
// computation or output. Each test works in temporary folders of its own, while the fixtures
// Source and Target are shared by all of them.
struct FailureCase {
    std::string what;
    std::vector<std::string> arguments;
    int status;
    std::string message;  // standard error holds it; for status 2 it is followed by the usage text
};

// The message as the program tells it: each line after the program's name.
std::string Told(const std::string& message) {
    std::string told;
    // Takes one line a turn. A line break at the end closes the last line and starts no further
    // one, so "a\nb\n" and "a\nb" both give "quorvel-batch: a\nquorvel-batch: b\n"; an empty
    // message gives nothing.
    for (std::size_t start = 0; start < message.size();) {
        const std::size_t end = message.find('\n', start);
        // On a last line without a break, end is npos; npos - start is then at least as long as
        // the rest, and substr stops at the end of the message.
        told += "quorvel-batch: " + message.substr(start, end - start) + "\n";
        start = end == std::string::npos ? message.size() : end + 1;
    }
    return told;
}

// The cases below disable points 2 to 5 of this pair of files, so both must keep them as common
// control points; without one of them the program would complain of that point instead of the
// computation.
const std::string Source = CliData("fixtures/local.csv");
const std::string Target = CliData("fixtures/state.sdms");

// Every failure ends the job before anything is written: no report on
// standard output, no report file, no export file.
void ExpectFailure(const FailureCase& c, const TempDir& dir) {
    const std::string report = dir.Path() + "/report.txt";
    const std::string exported = dir.Path() + "/points.csv";
    std::vector<std::string> arguments = c.arguments;
    // Goes in front of the case's own arguments in every run, so the messages compared below are
    // those that --quiet lets through; the warning on elevation units is expected among them.
    arguments.insert(arguments.begin(), "--quiet");
    // Only the status 1 cases are asked for files. The usage cases are about such options
    // themselves: adding --export to "format without export", say, would remove the very error it
    // looks for.
    if (c.status == 1) arguments.insert(arguments.end(), {"--report", report, "--export", exported, "--format", "comma"});

    const BatchRun run = RunBatch(arguments);

    EXPECT_EQ(run.Status, c.status);
    EXPECT_EQ(run.Out, "");
    if (c.status == 2) {
        // rfind from position 0 can match only at the very start, so this tests for a prefix.
        EXPECT_EQ(run.Err.rfind("quorvel-batch: ", 0), 0u) << run.Err;
        EXPECT_NE(run.Err.find(c.message), std::string::npos) << run.Err;
        EXPECT_NE(run.Err.find("\nUsage: quorvel-batch --source FILE... --target FILE... [options]\n"),
                  std::string::npos)
            << run.Err;
    } else {
        EXPECT_EQ(run.Err, Told(c.message));
    }
    EXPECT_FALSE(std::filesystem::exists(report));
    EXPECT_FALSE(std::filesystem::exists(exported));
}

// The usage cases share one folder, since none of them is expected to write. Together they cover
// missing options, values out of range or not finite, options that exclude or require each other,
// and inputs or outputs that claim the same stream or file.
TEST(BatchFailures, UsageErrorsEndWithStatusTwoAndTheUsage) {
    const TempDir dir;
    const std::vector<FailureCase> cases{
        {"no method", {"-s", Source, "-t", Target}, 2, "--method"},
        {"no target", {"-s", Source, "-m", "4"}, 2, "--target"},
        {"method 5", {"-s", Source, "-t", Target, "-m", "5"}, 2, "--method"},
        {"report decimals 5", {"-s", Source, "-t", Target, "-m", "4", "--hdec", "5"}, 2, "--hdec"},
        {"report decimals 0", {"-s", Source, "-t", Target, "-m", "4", "--vdec", "0"}, 2, "--vdec"},
        {"export decimals 10", {"-s", Source, "-t", Target, "-m", "4", "--export-decimals", "10"}, 2,
         "--export-decimals"},
        {"weight of letters", {"-s", Source, "-t", Target, "-m", "4", "--weight", "2=abc"}, 2, "--weight"},
        {"empty weight", {"-s", Source, "-t", Target, "-m", "4", "--weight", "2="}, 2, "--weight"},
        {"weight nan", {"-s", Source, "-t", Target, "-m", "4", "--weight", "2=nan"}, 2, "--weight"},
        {"weight inf", {"-s", Source, "-t", Target, "-m", "4", "--weight", "2=inf"}, 2, "--weight"},
        {"weight 0", {"-s", Source, "-t", Target, "-m", "4", "--weight", "2=0"}, 2,
         "--weight: the weight of 2 must be greater than 0"},
        {"negative weight", {"-s", Source, "-t", Target, "-m", "4", "--weight", "3=-1.5"}, 2,
         "--weight: the weight of 3 must be greater than 0"},
        {"unknown format", {"-s", Source, "-t", Target, "-m", "4", "--export", "x", "--format", "dxf"}, 2, "--format"},
        {"export without format", {"-s", Source, "-t", Target, "-m", "4", "--export", dir.Path() + "/points.csv"}, 2,
         "--export"},
        {"unknown option", {"-s", Source, "-t", Target, "-m", "4", "--sort"}, 2, "--sort"},
        {"no source", {"-t", Target, "-m", "4"}, 2, "--source is required"},
        {"report and no report", {"-s", Source, "-t", Target, "-m", "4", "--report", "r.txt", "--no-report"}, 2,
         "--report does not go with --no-report"},
        {"format without export", {"-s", Source, "-t", Target, "-m", "4", "--format", "comma"}, 2,
         "--format needs --export"},
        {"append to standard output", {"-s", Source, "-t", Target, "-m", "4", "--append"}, 2,
         "--append does not go with the report on standard output"},
        {"list points with a job option", {"-s", Source, "-t", Target, "--list-points", "--disable", "3"}, 2,
         "--list-points does not go with --disable"},
        {"two weights for a point", {"-s", Source, "-t", Target, "-m", "4", "--weight", "2=2", "--weight", "2=3"}, 2,
         "--weight gives point 2 two weights"},
        {"comma order of no order", {"-s", Source, "-t", Target, "-m", "4", "--comma-order-of", Source + "=xy"}, 2,
         "--comma-order-of"},
        {"comma order without file", {"-s", Source, "-t", Target, "-m", "4", "--comma-order-of", "ne"}, 2,
         "--comma-order-of"},
        {"comma order of a file not loaded", {"-s", Source, "-t", Target, "-m", "4", "--comma-order-of", "x.csv=ne"},
         2, "--comma-order-of names x.csv, which no --source or --target names"},
        {"two comma orders for a file",
         {"-s", Source, "-t", Target, "-m", "4", "--comma-order-of", Source + "=ne", "--comma-order-of",
          Source + "=en"},
         2, "--comma-order-of gives " + Source + " two orders"},
        {"report and export on standard output",
         {"-s", Source, "-t", Target, "-m", "4", "--export", "-", "--format", "comma"}, 2,
         "only one of the report, --export and --results can go to standard output"},
        {"standard input twice", {"-s", "-", "-t", "-", "-m", "4"}, 2,
         "standard input ('-') can be only one of the --source and --target files"},
        {"negative closure limit", {"-s", Source, "-t", Target, "-m", "4", "--max-closure", "-1"}, 2,
         "--max-closure"},
        {"closure limit nan", {"-s", Source, "-t", Target, "-m", "4", "--max-closure", "nan"}, 2, "--max-closure"},
        {"closure limit inf", {"-s", Source, "-t", Target, "-m", "4", "--max-closure", "inf"}, 2, "--max-closure"},
        {"closure limit beyond a double", {"-s", Source, "-t", Target, "-m", "4", "--max-closure", "1e999"}, 2,
         "--max-closure"},
        {"closure limit of letters", {"-s", Source, "-t", Target, "-m", "4", "--max-closure", "abc"}, 2,
         "--max-closure"},
        {"sigma nan", {"-s", Source, "-t", Target, "-m", "4", "--sigma", "nan"}, 2, "--sigma"},
        {"sigma beyond a double", {"-s", Source, "-t", Target, "-m", "4", "--sigma", "1e999"}, 2, "--sigma"},
        {"alpha inf", {"-s", Source, "-t", Target, "-m", "4", "--alpha", "inf"}, 2, "--alpha"},
        {"weight beyond a double", {"-s", Source, "-t", Target, "-m", "4", "--weight", "2=1e999"}, 2, "--weight"},
        {"report decimals nan", {"-s", Source, "-t", Target, "-m", "4", "--hdec", "nan"}, 2, "--hdec"},
        {"report decimals inf", {"-s", Source, "-t", Target, "-m", "4", "--vdec", "inf"}, 2, "--vdec"},
        {"export decimals nan", {"-s", Source, "-t", Target, "-m", "4", "--export-decimals", "nan"}, 2,
         "--export-decimals"},
        {"sigma 0", {"-s", Source, "-t", Target, "-m", "4", "--sigma", "0"}, 2, "--sigma"},
        {"negative sigma", {"-s", Source, "-t", Target, "-m", "4", "--sigma", "-0.01"}, 2, "--sigma"},
        {"sigma of letters", {"-s", Source, "-t", Target, "-m", "4", "--sigma", "abc"}, 2, "--sigma"},
        {"sigma inf", {"-s", Source, "-t", Target, "-m", "4", "--sigma", "inf"}, 2, "--sigma"},
        {"alpha 0", {"-s", Source, "-t", Target, "-m", "4", "--alpha", "0"}, 2, "--alpha"},
        {"alpha 1", {"-s", Source, "-t", Target, "-m", "4", "--alpha", "1"}, 2, "--alpha"},
        {"alpha nan", {"-s", Source, "-t", Target, "-m", "4", "--alpha", "nan"}, 2, "--alpha"},
        {"list points with snooping", {"-s", Source, "-t", Target, "--list-points", "--snoop"}, 2,
         "--list-points does not go with --snoop"},
        {"apply with a target file", {"-s", Source, "-t", Target, "--apply", "site.qvtrf"}, 2,
         "--apply does not go with --target"},
        {"apply with a method", {"-s", Source, "--apply", "site.qvtrf", "-m", "4"}, 2,
         "--apply does not go with --method"},
        {"apply with a test of the control", {"-s", Source, "--apply", "site.qvtrf", "--sigma", "0.01"}, 2,
         "--apply does not go with --sigma"},
        {"inverse without apply", {"-s", Source, "-t", Target, "-m", "4", "--inverse"}, 2, "--inverse needs --apply"},
        {"save transformation without a method", {"-s", Source, "-t", Target, "--save-transformation", "a.qvtrf"}, 2,
         "--save-transformation needs --method"},
        {"save transformation of an applied one",
         {"-s", Source, "--apply", "site.qvtrf", "--save-transformation", "a.qvtrf"}, 2,
         "--save-transformation needs --method"},
        {"export over the transformation applied",
         {"-s", Source, "--apply", dir.Path() + "/site.qvtrf", "--export", dir.Path() + "/site.qvtrf", "--format",
          "comma"},
         2, "--export and --apply name the same file"},
        {"transformation and report on standard output",
         {"-s", Source, "-t", Target, "-m", "4", "--save-transformation", "-"}, 2,
         "--save-transformation to standard output needs the report, --export and --results elsewhere"},
        {"list points with apply", {"-s", Source, "--list-points", "--apply", "site.qvtrf"}, 2,
         "--list-points does not go with --apply"},
    };
    // A failed EXPECT does not stop the loop, so one run reports each failing case, labelled by
    // its trace.
    for (const FailureCase& c : cases) {
        SCOPED_TRACE(c.what);
        ExpectFailure(c, dir);
    }
}

// Files that fail at different stages are prepared first, then the cases compare the program's
// words in full. The paths are part of the expected messages, so they must be passed to the
// program exactly as they are quoted there.
TEST(BatchFailures, InputAndComputationFailuresEndWithStatusOneAndTheProgramsWords) {
    const TempDir dir;
    const std::string missing = dir.Path() + "/missing.csv";
    const std::string unrecognized = dir.Write("notes.txt", "survey notes - no coordinates here\r\n");
    const std::string empty = dir.Write("empty.txt", "");
    // Point 2 keeps a 5000 beside its zeros and is still expected not to count, so a file can be
    // without valid points before every coordinate in it is zero.
    const std::string noPoints = dir.Write("zeros.csv", "1,0,0,0,NOTHING\r\n2,0,5000,0\r\n");
    // Points 1 and 2 are to pair with the target file while 9 is not: the file has three points,
    // yet the count in the expected message is 2.
    const std::string twoCommon = dir.Write("two.csv", "1,5000,10000,852\r\n2,5600,10050,850\r\n9,5100,10100,851\r\n");
    const std::string missingSettings = dir.Path() + "/Quorvel.ini";
    // An unfinished piece of JSON: it stops after "b1":, and each use puts the format and version
    // in front and adds "0}}", that is the value 0 and the braces that close the parameters and
    // the document.
    const std::string transformation = R"("method": "four_parameter", "units": {"source": "english", "target": "english"},
        "parameters": {"a0": 2095000, "a1": 1, "b0": 715000, "b1": )";
    const std::string notJson = dir.Write("notes.qvtrf", "a0 = 2095000\r\n");
    const std::string otherFormat = dir.Write("other.qvtrf", R"({"format": "geojson", "version": 1})");
    // The same document as feet.qvtrf below but for its version, 2 in place of 1, so the version
    // is what the program has to refuse.
    const std::string newer =
        dir.Write("newer.qvtrf", R"({"format": "quorvel-transformation", "version": 2, )" + transformation + "0}}");
    // The two rows of factors are proportional, so the linear part has no inverse: a1 * b2 - a2 *
    // b1 = 2 * 2 - 4 * 1 = 0. Its case asks for --inverse, where this matters.
    const std::string singular = dir.Write(
        "singular.qvtrf", R"({"format": "quorvel-transformation", "version": 1, "method": "six_parameter",
        "units": {"source": "english", "target": "english"},
        "parameters": {"a0": 1, "a1": 2, "a2": 4, "b0": 0, "b1": 1, "b2": 2}})");
    // A valid file that takes english units; its case declares the source points metric, and the
    // mismatch must end the job instead of converting the points.
    const std::string feet =
        dir.Write("feet.qvtrf", R"({"format": "quorvel-transformation", "version": 1, )" + transformation + "0}}");
    // A point gives two equations, so six parameters need three points and four parameters need
    // two. The cases named for this disable points until one too few is left: two for six
    // parameters, one for four.
    const std::vector<FailureCase> cases{
        {"source cannot be opened", {"-s", missing, "-t", Target, "-m", "4"}, 1,
         "Unable To Open Specified File:\n" + missing + "\nNo such file or directory\n"},
        {"target cannot be opened", {"-s", Source, "-t", missing, "-m", "4"}, 1,
         "Unable To Open Specified File:\n" + missing + "\nNo such file or directory\n"},
        {"source is a folder", {"-s", dir.Path(), "-t", Target, "-m", "4"}, 1,
         "Unable To Open Specified File:\n" + dir.Path() + "\nIs a directory\n"},
        {"unrecognised", {"-s", unrecognized, "-t", Target, "-m", "4"}, 1,
         "Unrecognized File Format in\n" + unrecognized + "\n"},
        {"empty file", {"-s", Source, "-t", empty, "-m", "4"}, 1, "Unrecognized File Format in\n" + empty + "\n"},
        {"no valid points", {"-s", noPoints, "-t", Target, "-m", "4"}, 1,
         "No Valid Points Found in\n" + noPoints + "\n"},
        {"settings cannot be opened", {"-s", Source, "-t", Target, "-m", "4", "--settings", missingSettings}, 1,
         "Unable To Open Specified File:\n" + missingSettings + "\nNo such file or directory\n"},
        {"settings are a folder", {"-s", Source, "-t", Target, "-m", "4", "--settings", dir.Path()}, 1,
         "Unable To Open Specified File:\n" + dir.Path() + "\nIs a directory\n"},
        {"two common control points", {"-s", twoCommon, "-t", Target, "-m", "4"}, 1,
         "2 Common Control Points in Memory: at least 3 common control points are needed.\n"},
        {"disable names no control point", {"-s", Source, "-t", Target, "-m", "4", "--disable", "101"}, 1,
         "No common control point 101 to disable.\n"},
        {"weight names no control point", {"-s", Source, "-t", Target, "-m", "4", "--weight", "900=2"}, 1,
         "No common control point 900 to weight.\n"},
        {"six parameters from two points",
         {"-s", Source, "-t", Target, "-m", "6", "--disable", "3", "--disable", "4", "--disable", "5"}, 1,
         "The 6-parameter transformation cannot be computed from the enabled control points.\n"},
        {"transformation file not JSON", {"-s", Source, "--apply", notJson}, 1,
         "Unable To Read Transformation File:\n" + notJson + "\nIt is not a JSON document.\n"},
        {"transformation file of another format", {"-s", Source, "--apply", otherFormat}, 1,
         "Unable To Read Transformation File:\n" + otherFormat +
             "\nIt is not a transformation file: its format is \"geojson\".\n"},
        {"transformation file of a later version", {"-s", Source, "--apply", newer}, 1,
         "Unable To Read Transformation File:\n" + newer + "\nIt is of version 2; this program reads version 1.\n"},
        {"singular transformation", {"-s", Source, "--apply", singular, "--inverse"}, 1,
         "Unable To Read Transformation File:\n" + singular +
             "\nIts parameters give a singular transformation, which has no inverse.\n"},
        {"transformation file missing", {"-s", Source, "--apply", missing}, 1,
         "Unable To Read Transformation File:\n" + missing + "\nNo such file or directory\n"},
        {"points in other units than the transformation takes",
         {"-s", Source, "--apply", feet, "--source-units", "metric"}, 1,
         "Warning: the elevations in " + Source + " may not match the specified Metric units; read as is.\n" +
             "The transformation in " + feet + "\ntakes points in feet; the points are in meters and were not converted.\n"},
        {"four parameters from one point",
         {"-s", Source, "-t", Target, "-m", "4", "--disable", "2", "--disable", "3", "--disable", "4", "--disable",
          "5"},
         1, "The 4-parameter transformation cannot be computed from the enabled control points.\n"},
    };
    for (const FailureCase& c : cases) {
        SCOPED_TRACE(c.what);
        ExpectFailure(c, dir);
    }
}

// The report is written as it is built, before the transformation is
// refused: the report file, replaced or appended to, stays as it was, and
// no other file is left in its folder.
TEST(BatchFailures, ARefusedTransformationLeavesTheReportFileAsItWas) {
    const std::string oldReport = "an older report\r\n";
    for (const bool append : {false, true}) {
        SCOPED_TRACE(append ? "appending" : "replacing");
        // A new folder each time round, so that the count of its entries below starts from the old
        // report alone.
        const TempDir dir;
        const std::string report = dir.Write("report.txt", oldReport);
        std::vector<std::string> arguments{"-q", "-s", Source, "-t", Target, "-m", "6", "--disable", "3",
                                           "--disable", "4", "--disable", "5", "--report", report};
        if (append) arguments.push_back("--append");
        const BatchRun run = RunBatch(arguments);
        EXPECT_EQ(run.Status, 1);
        EXPECT_EQ(FileBytes(report), oldReport);
        // Counts the folder's entries without going into subfolders: 1 is report.txt itself, and a
        // temporary file left beside it would make 2.
        EXPECT_EQ(std::distance(std::filesystem::directory_iterator(dir.Path()), std::filesystem::directory_iterator()),
                  1);
    }
}

// Two options that lead to one file must be refused however the paths are spelled. kept.txt has
// contents to compare afterwards; out.txt and ahead.txt must not come into being. The run at the
// end checks the opposite, that outputs to different files go through.
TEST(BatchFailures, TwoOutputsToOneFileAreAUsageErrorBeforeAnythingIsWritten) {
    const TempDir dir;
    const std::string kept = dir.Write("kept.txt", "an earlier report");
    // Has to exist for "sub/../out.txt" to lead to out.txt where the system looks up each part of
    // a path; the last run also writes into it.
    std::filesystem::create_directory(dir.Path() + "/sub");
    const auto at = [&dir](const char* name) { return dir.Path() + "/" + name; };
    struct Case {
        const char* what;
        std::vector<std::string> outputs;
        std::string message;
    };
    std::vector<Case> cases = {
        {"report and export by name", {"--report", at("out.txt"), "--export", at("out.txt")},
         "--report and --export name the same file"},
        {"report and results by another path", {"--report", at("out.txt"), "--results", at("sub/../out.txt")},
         "--report and --results name the same file"},
        {"the report appended to the export file", {"--report", kept, "--append", "--export", kept},
         "--report and --export name the same file"},
    };
#ifndef _WIN32
    ASSERT_EQ(::symlink(kept.c_str(), at("link.txt").c_str()), 0);
    // The target is relative to the link's own folder and does not exist yet, so comparing
    // existing files cannot find the conflict; the link has to be followed to the name ahead.txt.
    ASSERT_EQ(::symlink("ahead.txt", at("to-ahead.txt").c_str()), 0);
    cases.push_back({"export and results, an existing file and a link to it",
                     {"--export", kept, "--results", at("link.txt")}, "--export and --results name the same file"});
    cases.push_back({"report and export, a link to a file not there yet",
                     {"--report", at("to-ahead.txt"), "--export", at("ahead.txt")},
                     "--report and --export name the same file"});
#endif
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        std::vector<std::string> arguments{"-s", Source, "-t", Target, "-m", "4"};
        arguments.insert(arguments.end(), c.outputs.begin(), c.outputs.end());
        // An export needs a format and a format needs an export, each being a usage error
        // otherwise, so --format goes in only beside --export and the shared file stays the one
        // error.
        if (std::find(arguments.begin(), arguments.end(), "--export") != arguments.end())
            arguments.insert(arguments.end(), {"--format", "comma"});
        const BatchRun run = RunBatch(arguments);
        EXPECT_EQ(run.Status, 2);
        EXPECT_EQ(run.Out, "");
        // Only the start is compared, as the usage text comes after the message of a status 2
        // failure.
        EXPECT_EQ(run.Err.rfind(Told(c.message), 0), 0u) << run.Err;
        EXPECT_EQ(FileBytes(kept), "an earlier report");
        EXPECT_FALSE(std::filesystem::exists(at("out.txt")));
        // Writing through the link to-ahead.txt would create this file.
        EXPECT_FALSE(std::filesystem::exists(at("ahead.txt")));
    }

    // Three files of their own are written.
    const BatchRun run = RunBatch({"-q", "-s", Source, "-t", Target, "-m", "4", "--report", at("out.txt"), "--export",
                                   at("sub/out.txt"), "--format", "comma", "--results", at("out.json")});
    // out.txt and sub/out.txt share their last part but not their folder, which is no conflict.
    // Success here also shows that the refusals above did not come from using these options
    // together.
    EXPECT_EQ(run.Status, 0) << run.Err;
    for (const char* name : {"out.txt", "sub/out.txt", "out.json"})
        EXPECT_TRUE(std::filesystem::exists(at(name))) << name;
}

// The files the job reads, the settings file among them, are never written:
// by their own name, another path or a link to them.
TEST(BatchFailures, NoOutputReplacesAFileTheJobReads) {
    const TempDir dir;
    const std::string settingsText = "[OPTION]\r\nSrcUnits=ENGLISH\r\n";
    const std::string settings = dir.Write("job.ini", settingsText);
    // The source is copied, so a run that did write over its input would spoil the copy in the
    // temporary folder and not the shared fixture.
    const std::string source = dir.Write("local.csv", FileBytes(Source));
    // The same file under a second spelling, which a plain comparison of the two strings would
    // take for another file.
    std::vector<std::string> settingsNames = {settings, dir.Path() + "/./job.ini"};
#ifndef _WIN32
    ASSERT_EQ(::symlink(settings.c_str(), (dir.Path() + "/link.ini").c_str()), 0);
    settingsNames.push_back(dir.Path() + "/link.ini");
#endif
    struct Case {
        std::string output;  // the option
        std::string name;
        std::string failure;  // the first line of the message
    };
    std::vector<Case> cases;
    for (const std::string& name : settingsNames) {
        cases.push_back({"--report", name, "Unable To Write Report File:"});
        cases.push_back({"--export", name, "Unable To Write Export File:"});
        cases.push_back({"--results", name, "Unable To Write Results File:"});
    }
    cases.push_back({"--report", source, "Unable To Write Report File:"});
    for (const Case& c : cases) {
        SCOPED_TRACE(c.output + " " + c.name);
        std::vector<std::string> arguments{"-q", "-s", source, "-t", Target, "-m", "4", "--settings", settings,
                                           c.output, c.name};
        // The export needs its format, and --no-report leaves it as the only output; a --report
        // case cannot have that option, as the two exclude each other.
        if (c.output == "--export") arguments.insert(arguments.end(), {"--format", "comma", "--no-report"});
        if (c.output == "--results") arguments.push_back("--no-report");
        const BatchRun run = RunBatch(arguments);
        EXPECT_EQ(run.Status, 1);
        // The message repeats the path as it was given, so the link is named and not the file it
        // leads to.
        EXPECT_EQ(run.Err, Told(c.failure + "\n" + c.name + "\nIt is one of the input files."));
        // Both inputs are compared after every case, not only the one named as output, so a
        // damaged file is caught in the case that damaged it.
        EXPECT_EQ(FileBytes(settings), settingsText);
        EXPECT_EQ(FileBytes(source), FileBytes(Source));
    }
}

// An output that cannot be written must not stop the other: the job ends with status 1, tells of
// each failure and still writes what it can. With both lost, the report's message comes before the
// export's, in the order they are joined below.
TEST(BatchFailures, WriteFailuresAreToldReportFirstAndTheOtherFileIsStillWritten) {
    const TempDir dir;
    const std::string report = dir.Path() + "/report.txt";
    const std::string exported = dir.Path() + "/points.csv";
    // This folder is never created, so opening either file in it fails with "No such file or
    // directory".
    const std::string lostReport = dir.Path() + "/no folder/report.txt";
    const std::string lostExport = dir.Path() + "/no folder/points.csv";
    const std::string reportMessage = Told("Unable To Write Report File:\n" + lostReport + "\nNo such file or directory");
    const std::string exportMessage = Told("Unable To Write Export File:\n" + lostExport + "\nNo such file or directory");
    struct Case {
        std::string what;
        std::string report;
        std::string exported;
        std::string message;
    } const cases[] = {
        {"report", lostReport, exported, reportMessage},
        {"export", report, lostExport, exportMessage},
        {"both", lostReport, lostExport, reportMessage + exportMessage},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The cases share the folder. Without this, points.csv from the first case would still be
        // there in the second, which expects it missing; remove does nothing when there is no such
        // file.
        std::filesystem::remove(report);
        std::filesystem::remove(exported);
        const BatchRun run = RunBatch({"-q", "-s", Source, "-t", Target, "-m", "4", "--report", c.report, "--export",
                                       c.exported, "--format", "comma"});
        EXPECT_EQ(run.Status, 1);
        EXPECT_EQ(run.Err, c.message);
        // Compares the case's path with the writable one: the file must exist exactly when that
        // was the path given, so in "both" neither may.
        EXPECT_EQ(std::filesystem::exists(report), c.report == report);
        EXPECT_EQ(std::filesystem::exists(exported), c.exported == exported);
    }
}

}  // namespace
}  // namespace qv::test
